#pragma once

#include "platform/io/Encoding.h"

#include <QByteArrayList>
#include <QList>
#include <QString>

#include <concepts>
#include <optional>
#include <variant>

namespace tendrel {

/// One field of a request or a reply: a text or raw bytes. A number travels as its decimal text.
class Field {
public:
    Field() = default;
    Field(QString text) : value_(std::move(text)) {}
    Field(const char* text) : value_(QString(text)) {}
    Field(QByteArray bytes) : value_(std::move(bytes)) {}
    Field(std::integral auto number) : value_(QString::number(number)) {}
    Field(double number);
    Field(bool) = delete;

    bool isBytes() const { return std::holds_alternative<QByteArray>(value_); }
    QString text() const;
    /// The integer that the text starts with, as `parseInteger` reads it.
    std::optional<qint64> integer() const;
    /// A text in GBK, the wire's own encoding.
    QByteArray bytes() const;
    QByteArray bytes(const QString& encoding) const;

    bool operator==(const Field&) const = default;

private:
    std::variant<QString, QByteArray> value_;
};

using Fields = QList<Field>;

/// The fields as they travel. Only the last one's encoding is the sender's choice.
QByteArrayList encodeFields(const Fields& fields);
QByteArrayList encodeFields(const Fields& fields, const QString& lastEncoding);
/// Whether the encodings carry every character of the texts.
bool canEncodeFields(const Fields& fields, const QString& lastEncoding);
/// Whether a text holds a control character, which the server would store unseen. The fields take none; line breaks
/// and tabs come only in the app's own texts, such as the stack of an error report.
bool hasHiddenControls(const Fields& fields);

} // namespace tendrel
