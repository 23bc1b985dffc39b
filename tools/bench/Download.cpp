/*
 * Compares a 64 MiB download through the server link with a bare socket-to-file copy of the same
 * bytes, and prints both as rates. A shared wrapper times only the transfer. With the timing
 * paused, it then compares the file with the content, removes it and clears the server's requests,
 * so that each iteration starts alike.
 */
#include "bench/Figure.h"
#include "bench/Measurements.h"
#include "support/TestDownloads.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <benchmark/benchmark.h>

namespace tendrel::bench {
namespace {

constexpr int MEBIBYTES = 64;
constexpr qsizetype PIECE = 256 << 10;
constexpr auto FILE_NAME = "large.bin";

struct Downloads final : TestDownloads {
    // Gives the abstract test class a body, so that it can be created outside the test runner.
    void TestBody() override {}
};

/// Like the download, it has both ends in this thread.
void copyThroughSocket(const QByteArray& content, const QString& path) {
    QTcpServer listener;
    QTcpSocket receiver;
    QFile file(path);
    if (!listener.listen(QHostAddress::LocalHost) || !file.open(QIODevice::WriteOnly))
        throw Error("Cannot set the plain copy up");
    receiver.connectToHost(listener.serverAddress(), listener.serverPort());
    if (!receiver.waitForConnected() || !listener.waitForNewConnection(-1))
        throw Error(receiver.errorString());
    // The listener owns this socket and deletes it when the function ends.
    QTcpSocket& sender = *listener.nextPendingConnection();
    sender.setSocketOption(QAbstractSocket::LowDelayOption, true);

    // Both ends take turns. A new piece is written only when the sender's buffer is empty, so 64
    // MiB goes out in 256 pieces of 256 KiB instead of being buffered whole. The loop ends by what
    // has reached the file, not by what was sent.
    for (qsizetype sent = 0; file.pos() < content.size();) {
        if (sender.bytesToWrite() == 0)
            sent += sender.write(content.data() + sent, std::min(PIECE, content.size() - sent));
        // No event loop runs here, so the sender's buffered bytes have to be pushed out by hand.
        sender.flush();
        if (!receiver.waitForReadyRead() || file.write(receiver.readAll()) < 0)
            throw Error("The plain copy failed");
    }
}

bool holds(const QString& path, const QByteArray& content) {
    QFile file(path);
    bool isSame = file.open(QIODevice::ReadOnly) && file.size() == content.size();
    // The sizes are already known to match, so comparing up to the content's end covers the whole
    // file, with only one piece of it in memory at a time.
    for (qsizetype offset = 0; isSame && offset < content.size(); offset += PIECE)
        isSame = file.read(PIECE) == content.mid(offset, PIECE);
    return isSame;
}

} // namespace

void measureDownload() {
    Downloads link;
    const QByteArray content = Downloads::content(MEBIBYTES << 20);
    const QString path = link.inStorage(FILE_NAME);
    link.server.files().add(FILE_NAME, content);

    const auto checked = [&](const Callback& transfer) -> Benchmark {
        // The returned wrapper outlives the parameter, so the transfer is captured by value; the
        // other captures belong to the enclosing function.
        return [&, transfer](benchmark::State& state) {
            for ([[maybe_unused]] const auto iteration : state) {
                transfer();
                state.PauseTiming();
                // Removing the file also keeps it from passing as the result of the next transfer.
                if (!holds(path, content) || !QFile::remove(path))
                    throw Error("The file did not arrive whole");
                link.server.forgetRequests();
                state.ResumeTiming();
            }
        };
    };
    const auto [download, copy] =
        timeBoth(checked([&] { link.download({.remotePath = FILE_NAME, .localPath = FILE_NAME}); }),
                 checked([&] { copyThroughSocket(content, path); }));
    // The times are in milliseconds: 200 ms would give 64 * 1000 / 200 = 320 MiB/s.
    Figure{.what = "64 MiB download through the server link",
           .unit = "MiB/s",
           .measured = MEBIBYTES * 1000 / download,
           .reference = MEBIBYTES * 1000 / copy,
           .bound = Figure::Bound::AtLeast,
           .target = 0.4,
           .remark = "against a plain socket-to-file copy; both figures include the sender's work"}
        .print();
}

} // namespace tendrel::bench
