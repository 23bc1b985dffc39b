#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QFile>
#include <QString>

namespace tendrel {

enum class FileMode {
    Read,
    Write,  ///< Empties the file.
    Update, ///< Keeps the content, and reads and writes anywhere in it.
    Append,
};

/// An open file. What was written is in the file as soon as write() returns.
class FileStream {
public:
    /// Closes the file that was open. Every mode but Read creates a missing file, with its folders.
    bool open(const QString& path, FileMode mode);
    void close() { file_.close(); }
    bool isOpen() const { return file_.isOpen(); }

    QString path() const { return file_.fileName(); }
    qint64 size() const { return file_.size(); }
    qint64 position() const { return file_.pos(); }
    bool seek(qint64 position);

    /// At most `count` bytes; fewer at the end of the file.
    QByteArray read(qint64 count);
    QByteArray readRest() { return read(size() - position()); }
    bool write(QByteArrayView bytes);
    /// Writes the pieces one after another, in a single call where the system has one.
    bool write(const QByteArrayList& pieces);

private:
    QFile file_;
};

} // namespace tendrel
