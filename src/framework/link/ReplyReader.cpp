/*
 * Turns each unit cut from the stream into a package or a DataError. next() passes one-byte marks
 * to readMessage() and packets to readPacket(), which unmasks and decodes the fields, then judges
 * from the status and the header whether the answer or a batch has ended.
 */
#include "framework/link/ReplyReader.h"

namespace tendrel {
namespace {

Fields decodeFields(const QByteArrayList& encoded, const ReplyFormat& format) {
    const bool asText = isGbk(format.encode);
    Fields fields;
    fields.reserve(encoded.size());
    for (const auto& bytes : encoded) {
        const auto index = fields.size();
        // Field 0 is decoded even if byteIdx lists it, because readPacket() reads the status from
        // it.
        const bool isText = index == 0 || (asText && !format.byteIdx.contains(index));
        fields.append(isText ? Field(fromGbk(bytes)) : Field(bytes));
    }
    return fields;
}

ReplyReader::Event readMessage(char mark) {
    if (mark != WireMark::FAILURE)
        return ReplyReader::DataError{};
    return ReplyReader::Package{.data = {.isEnd = true, .type = DataResultVO::ONE_BYTE_ERROR}};
}

ReplyReader::Event readPacket(const RawPacket& packet, const ReplyFormat& format) {
    const auto encoded = decodeBody(packet.body, format.mask);
    if (!encoded)
        return ReplyReader::DataError{};

    const auto& head = packet.head;
    auto fields = decodeFields(*encoded, format);
    const auto status = fields.value(0).text();
    const bool isErr = status.startsWith('M') || status.startsWith('E');
    // "A01" warns and "A10" does not; a status under three characters warns too, since mid() then
    // gives an empty string.
    const bool warns = head.isSingleReply() && status.mid(2, 1) != "0";
    // An error ends the answer even where the header announces more, and isEnd and isBreak are
    // never both set.
    return ReplyReader::Package{.data = {.isEnd = isErr || head.endsAnswer(),
                                         .isBreak = !isErr && head.endsBatch(),
                                         .isErr = isErr,
                                         .result = std::move(fields)},
                                .raisesError = isErr || warns,
                                .size = PackHead::LEN + packet.body.size()};
}

} // namespace

std::optional<ReplyReader::Event> ReplyReader::next(const ReplyFormat& format) {
    auto unit = framing_.next();
    if (!unit)
        return std::nullopt;
    if (const auto* mark = std::get_if<char>(&*unit))
        return readMessage(*mark);
    // The body still lies in the framing's buffer, so it is decoded before another append() can
    // change that.
    return readPacket(std::get<RawPacket>(*unit), format);
}

} // namespace tendrel
