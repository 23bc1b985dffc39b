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
    return (isGbk(encoding) ? gbk() : codecNamed(encoding)).canEncode(text);
}

} // namespace tendrel
