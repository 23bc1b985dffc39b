/*
 * Sends download requests through the app's core and tells what has landed in storage. The
 * constructor adds the download commands to the signed-in link and notes the files already there,
 * so that storedFiles names only later ones.
 */
#include "support/TestDownloads.h"

#include "framework/transfer/DownloadCommands.h"
#include "platform/io/Files.h"

#include <QRandomGenerator>

namespace tendrel {

TestDownloads::TestDownloads() {
    core.registerCommand<RemoteFileLoadCommand>(CoreConst::REMOTE_FILE_LOAD);
    core.registerCommand<ContinuteFileDownloadCommand>(CoreConst::CONTINUTE_FILE_DOWNLOADED);
    core.registerCommand<MoveTempFileCommand>(CoreConst::OPER_TEMP_FILE);
    filesAtStart_ = storedFiles();
}

QByteArray TestDownloads::content(qsizetype size) {
    QByteArray bytes(size, 0);
    // The size is the seed, so equal sizes give equal bytes and a test can rebuild the content it
    // expects.
    std::generate(bytes.begin(), bytes.end(), QRandomGenerator(quint32(size)));
    return bytes;
}

void TestDownloads::download(RemoteFileLoadVO request) {
    // Replaces whatever notices the caller set, since the two counters follow these topics.
    request.completeNotice = DONE;
    request.failNotice = FAILED;
    core.sendNotification(CoreConst::REMOTE_FILE_LOAD, request);
    device.settle();
}

QString TestDownloads::inStorage(const QString& path) const {
    return joinPath(device.directories().storage, path);
}

QStringList TestDownloads::storedFiles() const {
    auto files = filesBelow(device.directories().storage);
    files.removeIf([this](const QString& file) { return filesAtStart_.contains(file); });
    return files;
}

} // namespace tendrel
