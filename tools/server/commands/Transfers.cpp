#include "server/StandInServer.h"
#include "shared/names/CmdStr.h"
#include "shared/names/CmdStrPad.h"

#include <QRegularExpression>
#include <QUrl>

#include <array>
#include <charconv>
#include <limits>

namespace tendrel::standin {
namespace {

constexpr size_t CHUNKS_PER_REQUEST = 3;
constexpr int MAX_CHUNK = 32'000;

/// A number as the digits that travel, without making a text of it first.
QByteArray digits(qint64 number) {
    std::array<char, std::numeric_limits<qint64>::digits10 + 2> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), number).ptr;
    return {text.data(), end - text.data()};
}

/// Every download command ends with the path, the offset and the chunk size.
Answer download(FileTable& files, const Request& request) {
    const auto last = request.fields.size() - 1;
    const auto* file = files.find(request.text(last - 2));
    if (!file)
        return Answer::error("文件不存在");
    qsizetype offset = request.integer(last - 1);
    const int chunkSize = request.integer(last);
    if (offset < 0 || chunkSize <= 0 || chunkSize > MAX_CHUNK)
        return Answer::error("参数错误");

    std::vector<Fields> chunks;
    chunks.reserve(CHUNKS_PER_REQUEST);
    while (offset < file->size() && chunks.size() < CHUNKS_PER_REQUEST) {
        // Not a copy: the answer goes out before anything can change the file.
        const auto chunk =
            QByteArray::fromRawData(file->constData() + offset, std::min<qsizetype>(chunkSize, file->size() - offset));
        offset += chunk.size();
        chunks.push_back({digits(file->size()), digits(offset), digits(chunk.size()), chunk});
    }
    auto answer = Answer::rows(std::move(chunks), {digits(file->size()), digits(offset)});
    answer.batchSize = 0;
    return answer;
}

/// Takes the path, the offset and a segment; answers the path and the number of bytes that it now holds.
Answer upload(FileTable& files, const Request& request) {
    const auto path = request.text(1);
    const int offset = request.integer(2);
    if (offset == 0)
        files.add(path, QByteArray());
    auto* file = files.find(path);
    if (!file || offset < 0 || offset > file->size())
        return Answer::error("参数错误");
    file->truncate(offset);
    file->append(request.bytes(3));
    return Answer::single({path, file->size()});
}

WebResponse staticFile(FileTable& files, const WebRequest& request) {
    const auto* file = files.find(QUrl::fromPercentEncoding(request.formValue("name").toUtf8()));
    if (!file)
        return WebResponse::notFound();
    static const QRegularExpression OPEN_RANGE("^bytes=(\\d+)-$");
    const auto range = OPEN_RANGE.match(request.header("range"));
    if (!range.hasMatch())
        return {.body = *file};

    const auto from = range.captured(1).toLongLong();
    if (from >= file->size())
        return {.status = 416, .headers = {{"Content-Range", QString("bytes */%1").arg(file->size())}}};
    const auto span = QString("bytes %1-%2/%3").arg(from).arg(file->size() - 1).arg(file->size());
    return {.status = 206, .body = file->mid(from), .headers = {{"Content-Range", span}}};
}

} // namespace

void addTransfers(StandInServer& server) {
    for (const auto* command : {CmdStr::DOWN_HOST_FILE, CmdStr::DOWN_USER_FILE, CmdStr::DOWN_PER_DATA_FILE_FROM_HOST,
                                CmdStr::USERWJ_DOWN_HOST_FILE})
        server.on(command, [&](const Request& request) { return download(server.files(), request); });
    server.on(CmdStr::UP_FILE_TO_HOST, [&](const Request& request) { return upload(server.files(), request); });
    server.http().route("/d/", [&](const WebRequest& request) { return staticFile(server.files(), request); });
}

} // namespace tendrel::standin
