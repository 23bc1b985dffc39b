#include "app/update/DownloadMark.h"

#include "platform/io/Files.h"
#include "platform/io/Numbers.h"
#include "platform/runtime/Runtime.h"
#include "shared/state/Global.h"

namespace tendrel::DownloadMark {
namespace {

constexpr int LIMIT = 2;

std::optional<qint64> read() {
    const auto content = readFile(path());
    return content ? std::optional<qint64>(toInt(QString::fromUtf8(*content))) : std::nullopt;
}

void write(qint64 count) {
    writeFile(path(), QByteArray::number(count));
}

} // namespace

QString path() {
    return joinPath(runtime().directories().documents, Global::localPath + "VyrDl.txt");
}

bool hasReachedLimit() {
    return read().value_or(0) >= LIMIT;
}

void countDownload() {
    const auto count = read();
    write(count ? *count + 1 : 0);
}

void reset() {
    write(0);
}

} // namespace tendrel::DownloadMark
