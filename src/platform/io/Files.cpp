/*
 * Gathers the file operations on whole paths: joining and checking paths, reading, writing,
 * copying, moving, removing and listing. Writes and copies build a temporary file through
 * QSaveFile and swap it in at the end, so a failure on the way leaves the old target as it was.
 * Functions that create a file make its folders first. Failures come back as false or an empty
 * optional.
 */
#include "platform/io/Files.h"

#include "platform/io/FileStream.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <filesystem>

namespace tendrel {
namespace {

constexpr qint64 COPY_BLOCK = 256 * 1024;

bool makeFolderFor(const QString& path) {
    return QFileInfo(path).dir().mkpath(".");
}

/// Puts the new file in the old one's place only when all of it was written. QSaveFile by itself puts in place a file
/// whose last buffered bytes found no room, so a full disk would leave a short or empty file.
bool commitWhole(QSaveFile& file) {
    if (!file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

/// The steps of `relative` that lead somewhere, joined by single slashes; nothing if one of them leads upwards.
std::optional<QString> stepsInside(const QString& relative) {
    // One pass over the path, which each chunk of a download asks for.
    QString steps;
    steps.reserve(relative.size());
    // The bound includes the size, so a trailing slash yields one last empty step, which is
    // dropped: "a//./b/" becomes "a/b".
    for (qsizetype start = 0; start <= relative.size();) {
        qsizetype end = start;
        while (end < relative.size() && relative[end] != u'/' && relative[end] != u'\\')
            ++end;
        const auto step = QStringView(relative).sliced(start, end - start);
        // A ".." refuses the whole path, even in "a/../b", which would end inside. Backslashes
        // divide steps too, so "a\..\b" is refused as well, while "..a" is an ordinary name.
        if (step == u".." || step.contains(QChar::Null))
            return std::nullopt;
        if (!step.isEmpty() && step != u".") {
            if (!steps.isEmpty())
                steps.append(u'/');
            steps.append(step);
        }
        start = end + 1;
    }
    // A path of nothing but dots and slashes, such as "./", would name the root itself and counts
    // as not inside.
    if (steps.isEmpty())
        return std::nullopt;
    return steps;
}

} // namespace

QString joinPath(const QDir& root, const QString& relative) {
    // Sets no bounds of its own: cleanPath resolves "..", so "/data" and "../x" give "/x".
    // resolveInside is the one that refuses this.
    return QDir::cleanPath(root.path() + u'/' + relative);
}

std::optional<QString> resolveInside(const QDir& root, const QString& relative) {
    // Works on the text alone, so the path need not exist. A leading slash is dropped: "/a" lands
    // below the root as "a".
    const auto steps = stepsInside(relative);
    return steps ? std::optional(joinPath(root, *steps)) : std::nullopt;
}

bool staysInside(const QString& relative) {
    return stepsInside(relative).has_value();
}

bool pathExists(const QString& path) {
    return QFileInfo::exists(path);
}

bool isFolder(const QString& path) {
    return QFileInfo(path).isDir();
}

qint64 fileSize(const QString& path) {
    // Also 0 for a missing file; pathExists tells that from an empty one.
    return QFileInfo(path).size();
}

std::optional<QByteArray> readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray content = file.readAll();
    // After an error readAll still returns what it got, and this check keeps such a part from
    // passing for the whole file.
    return file.error() == QFile::NoError ? std::optional(std::move(content)) : std::nullopt;
}

bool writeFile(const QString& path, QByteArrayView content) {
    QSaveFile file(path);
    // The folder comes first, because QSaveFile opens its temporary file beside the target. If a
    // step fails, the later ones are skipped and the temporary file is discarded.
    return makeFolderFor(path) && file.open(QIODevice::WriteOnly) &&
           file.write(content.data(), content.size()) == content.size() && commitWhole(file);
}

bool appendToFile(const QString& path, QByteArrayView content) {
    FileStream stream;
    // Writes in place, unlike writeFile, so a failed append may leave part of the content at the
    // end.
    return stream.open(path, FileMode::Append) && stream.write(content);
}

bool copyFile(const QString& from, const QString& to, QString* failure) {
    const auto fail = [failure](const QString& reason) {
        if (failure)
            *failure = reason;
        return false;
    };
    QFile source(from);
    // Each early return below destroys this without a commit, which leaves an existing target
    // untouched.
    QSaveFile target(to);
    if (!source.open(QIODevice::ReadOnly))
        return fail(source.errorString());
    if (!makeFolderFor(to))
        return fail("Cannot make the folder " + QFileInfo(to).path());
    if (!target.open(QIODevice::WriteOnly))
        return fail(target.errorString());
    while (!source.atEnd()) {
        const QByteArray block = source.read(COPY_BLOCK);
        // Not at the end and yet nothing read: that is a read error, and going on would loop
        // without progress.
        if (block.isEmpty())
            return fail(source.errorString());
        if (target.write(block) != block.size())
            return fail(target.errorString());
    }
    return commitWhole(target) || fail(target.errorString());
}

bool moveFile(const QString& from, const QString& to) {
    if (!pathExists(from) || !makeFolderFor(to))
        return false;
    // QFile::rename refuses an existing target, and deleting that first would leave a moment without either file.
    std::error_code error;
    std::filesystem::rename(from.toStdU16String(), to.toStdU16String(), error);
    // A rename cannot cross file systems. The source goes only once the copy is in place; if it
    // cannot be removed, the result is false and both files remain.
    if (error == std::errc::cross_device_link)
        return copyFile(from, to) && QFile::remove(from);
    return !error;
}

bool setAside(const QString& path) {
    // "a.db" becomes "a.db.bad", replacing an earlier file of that name, since moveFile
    // overwrites.
    return moveFile(path, path + ".bad");
}

bool removePath(const QString& path) {
    const QFileInfo entry(path);
    // isDir follows links, so without the second check a link to a folder would have that folder's
    // content deleted instead of the link.
    return entry.isDir() && !entry.isSymLink() ? QDir(path).removeRecursively() : QFile::remove(path);
}

QStringList entriesOldestFirst(const QString& folder) {
    const QDir directory(folder);
    // QDir::Time puts the newest first, hence Reversed. Only direct entries are listed, folders
    // among them.
    QStringList paths =
        directory.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Time | QDir::Reversed);
    for (QString& path : paths)
        path = directory.filePath(path);
    return paths;
}

QStringList filesBelow(const QString& folder) {
    const QDir directory(folder);
    QStringList paths;
    for (QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); files.hasNext();)
        paths.append(directory.relativeFilePath(files.next()));
    // The iterator promises no order, so sorting makes the result repeatable.
    paths.sort();
    return paths;
}

QStringList filesNewestFirst(const QString& folder) {
    QList<QFileInfo> files;
    for (QDirIterator found(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); found.hasNext();)
        files.append(found.nextFileInfo());
    // Files with equal times keep the order in which they were found. The paths returned begin
    // with the folder, unlike the relative ones of filesBelow.
    std::ranges::stable_sort(files, std::greater(), [](const QFileInfo& file) { return file.lastModified(); });
    QStringList paths;
    paths.reserve(files.size());
    for (const QFileInfo& file : files)
        paths.append(QDir::cleanPath(file.filePath()));
    return paths;
}

} // namespace tendrel
