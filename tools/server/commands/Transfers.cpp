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

/// The bytes of a file that is said to be longer than it is, which repeats past its end.
QByteArray repeated(const QByteArray& file, qint64 offset, qsizetype length) {
    QByteArray bytes(length, '\0');
    if (!file.isEmpty())
        for (qsizetype i = 0; i < length; ++i)
            bytes[i] = file[qsizetype((offset + i) % file.size())];
    return bytes;
}

/// Every download command ends with the path, the offset and the chunk size.
Answer download(FileTable& files, const Request& request) {
    const auto last = request.fields.size() - 1;
    const auto path = request.text(last - 2);
    const auto* file = files.find(path);
    if (!file)
        return Answer::error("文件不存在");
    qint64 offset = request.text(last - 1).toLongLong();
    const int chunkSize = request.integer(last);
    if (offset < 0 || chunkSize <= 0 || chunkSize > MAX_CHUNK)
        return Answer::error("参数错误");

    const qint64 size = files.statedSize(path).value_or(file->size());
    std::vector<Fields> chunks;
    chunks.reserve(CHUNKS_PER_REQUEST);
    while (offset < size && chunks.size() < CHUNKS_PER_REQUEST) {
        const auto length = qsizetype(std::min<qint64>(chunkSize, size - offset));
        const auto chunk = offset + length <= file->size()
                               // Not a copy: the answer goes out before anything can change the file.
                               ? QByteArray::fromRawData(file->constData() + offset, length)
                               : repeated(*file, offset, length);
        offset += chunk.size();
        chunks.push_back({digits(size), digits(offset), digits(chunk.size()), chunk});
    }
    auto answer = Answer::rows(std::move(chunks), {digits(size), digits(offset)});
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
