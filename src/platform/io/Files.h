#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>

#include <optional>

// Whatever writes or moves a file creates the missing folders on its way, and tells whether it succeeded.
namespace tendrel {

/// Joins a root and a path of the app's own making. A path that holds outside input goes through resolveInside.
QString joinPath(const QDir& root, const QString& relative);
/// The place of `relative` below `root`, or nothing if it names the root itself or takes any step upwards.
/// Leading and doubled separators count as one, and a backslash is a separator.
std::optional<QString> resolveInside(const QDir& root, const QString& relative);
/// Whether resolveInside would find a place for `relative` below any root.
bool staysInside(const QString& relative);

/// True for files and folders alike.
bool pathExists(const QString& path);
bool isFolder(const QString& path);
/// 0 for a missing file.
qint64 fileSize(const QString& path);

std::optional<QByteArray> readFile(const QString& path);
/// Replaces the file in one step: a crash leaves the old content or the new, never a part.
bool writeFile(const QString& path, QByteArrayView content);
bool appendToFile(const QString& path, QByteArrayView content);

/// Both replace an existing target in one step. A failed copy puts what went wrong into `failure`, where given.
bool copyFile(const QString& from, const QString& to, QString* failure = nullptr);
bool moveFile(const QString& from, const QString& to);
/// Keeps a damaged file for inspection as "<name>.bad".
bool setAside(const QString& path);
/// Deletes a file, or a folder with its contents. A link is deleted, never followed.
bool removePath(const QString& path);

/// The full paths of a folder's files and sub-folders, least recently modified first.
QStringList entriesOldestFirst(const QString& folder);
/// Every file below a folder, at any depth, relative to it and sorted by name.
QStringList filesBelow(const QString& folder);
/// The full paths of every file below a folder, at any depth, most recently modified first.
QStringList filesNewestFirst(const QString& folder);

} // namespace tendrel
