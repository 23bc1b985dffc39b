#include "platform/io/Encoding.h"

#include <QTextCodec>

#include <algorithm>

namespace tendrel {
namespace {

const QTextCodec& gbk() {
    static const QTextCodec* const codec = QTextCodec::codecForName("GBK");
    return *codec;
}

const QTextCodec& codecNamed(const QString& encoding) {
    const QTextCodec* codec = QTextCodec::codecForName(encoding.toLatin1());
    return codec ? *codec : *QTextCodec::codecForName("UTF-8");
}

/// Whether the bytes are ASCII and GBK's codes of two bytes.
bool isGbkSequence(QByteArrayView bytes) {
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar lead = bytes[i];
        if (lead < 0x80)
            continue;
        const uchar trail = i + 1 < bytes.size() ? uchar(bytes[++i]) : 0;
        if (lead == 0x80 || lead == 0xFF || trail < 0x40 || trail == 0x7F || trail == 0xFF)
            return false;
    }
    return true;
}

} // namespace

// Most fields are plain ASCII, and every use of the codec sets up a converter first.
QString fromGbk(QByteArrayView bytes) {
    if (std::ranges::all_of(bytes, [](char byte) { return uchar(byte) < 0x80; }))
        return QString::fromLatin1(bytes);
    return gbk().toUnicode(bytes.data(), int(bytes.size()));
}

QByteArray toGbk(QStringView text) {
    if (std::ranges::all_of(text, [](QChar unit) { return unit.unicode() < 0x80; }))
        return text.toLatin1();
    return gbk().fromUnicode(text);
}

bool isGbk(const QString& encoding) {
    return encoding == QLatin1StringView(CN_GB);
}

QString decodeText(QByteArrayView bytes, const QString& encoding) {
    return isGbk(encoding) ? fromGbk(bytes) : codecNamed(encoding).toUnicode(bytes.data(), int(bytes.size()));
}

QByteArray encodeText(QStringView text, const QString& encoding) {
    return isGbk(encoding) ? toGbk(text) : codecNamed(encoding).fromUnicode(text);
}

bool canEncodeText(QStringView text, const QString& encoding) {
    if (std::ranges::all_of(text, [](QChar unit) { return unit.unicode() < 0x80; }))
        return true;
    if (!isGbk(encoding))
        return codecNamed(encoding).canEncode(text);
    // The codec also writes the single bytes of one vendor's extension, "€" as 0x80, which GBK lacks and a strict
    // decoder refuses, and writes nothing at all for a few marks that it says it carries.
    const QByteArray bytes = toGbk(text);
    return gbk().canEncode(text) && isGbkSequence(bytes) && fromGbk(bytes) == text;
}

bool isHiddenControl(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

} // namespace tendrel
