#include "shared/records/Field.h"

#include "platform/io/Numbers.h"

namespace tendrel {

Field::Field(double number) : value_(formatNumber(number)) {}

QString Field::text() const {
    return isBytes() ? fromGbk(std::get<QByteArray>(value_)) : std::get<QString>(value_);
}

QByteArray Field::bytes(const QString& encoding) const {
    return isBytes() ? std::get<QByteArray>(value_) : encodeText(std::get<QString>(value_), encoding);
}

QByteArrayList encodeFields(const Fields& fields, const QString& lastEncoding) {
    QByteArrayList encoded;
    encoded.reserve(fields.size());
    for (const auto& field : fields)
        encoded.append(&field == &fields.last() ? field.bytes(lastEncoding) : field.bytes());
    return encoded;
}

} // namespace tendrel
