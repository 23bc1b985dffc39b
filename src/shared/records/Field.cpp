#include "shared/records/Field.h"

#include "platform/io/Numbers.h"

#include <algorithm>

namespace tendrel {

Field::Field(double number) : value_(formatNumber(number)) {}

QString Field::text() const {
    return isBytes() ? fromGbk(std::get<QByteArray>(value_)) : std::get<QString>(value_);
}

std::optional<qint64> Field::integer() const {
    // Digits read the same in every encoding, and a chunk's offsets need no text made of them.
    const auto* bytes = std::get_if<QByteArray>(&value_);
    if (bytes && std::ranges::all_of(*bytes, [](char byte) { return uchar(byte) < 0x80; }))
        return parseInteger(QLatin1StringView(*bytes));
    return parseInteger(text());
}

QByteArray Field::bytes() const {
    return isBytes() ? std::get<QByteArray>(value_) : toGbk(std::get<QString>(value_));
}

QByteArray Field::bytes(const QString& encoding) const {
    return isBytes() ? std::get<QByteArray>(value_) : encodeText(std::get<QString>(value_), encoding);
}

QByteArrayList encodeFields(const Fields& fields) {
    QByteArrayList encoded;
    encoded.reserve(fields.size());
    for (const auto& field : fields)
        encoded.append(field.bytes());
    return encoded;
}

QByteArrayList encodeFields(const Fields& fields, const QString& lastEncoding) {
    QByteArrayList encoded;
    encoded.reserve(fields.size());
    for (qsizetype i = 0; i < fields.size(); ++i)
        encoded.append(i == fields.size() - 1 ? fields[i].bytes(lastEncoding) : fields[i].bytes());
    return encoded;
}

bool canEncodeFields(const Fields& fields, const QString& lastEncoding) {
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (!fields[i].isBytes() && !canEncodeText(fields[i].text(), i == fields.size() - 1 ? lastEncoding : CN_GB))
            return false;
    }
    return true;
}

bool hasHiddenControls(const Fields& fields) {
    return std::ranges::any_of(fields, [](const Field& field) {
        if (field.isBytes())
            return false;
        const QString text = field.text();
        return std::ranges::any_of(
            text, [](QChar unit) { return unit != '\n' && unit != '\t' && isHiddenControl(unit.unicode()); });
    });
}

} // namespace tendrel
