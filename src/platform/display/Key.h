#pragma once

#include <QByteArray>
#include <QColor>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <type_traits>

namespace tendrel {

/// Writes the values that decide something into one key, the bytes of each in turn. Faster than a data stream.
class Key {
public:
    explicit Key(QByteArray& bytes) : bytes_(bytes) {}

    template <typename Value>
    requires std::is_arithmetic_v<Value> || std::is_enum_v<Value> Key& operator<<(Value value) {
        bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
        return *this;
    }
    template <typename Flag>
    Key& operator<<(QFlags<Flag> flags) {
        return *this << flags.toInt();
    }
    Key& operator<<(const QString& text) {
        *this << text.size();
        bytes_.append(reinterpret_cast<const char*>(text.constData()), text.size() * qsizetype(sizeof(QChar)));
        return *this;
    }
    Key& operator<<(const QByteArray& bytes) {
        *this << bytes.size();
        bytes_.append(bytes);
        return *this;
    }
    /// Colours are told apart by what they paint, and an invalid one from all others.
    Key& operator<<(const QColor& color) { return *this << color.isValid() << quint64(color.rgba64()); }
    Key& operator<<(QPointF point) { return *this << point.x() << point.y(); }
    Key& operator<<(QSizeF size) { return *this << size.width() << size.height(); }
    Key& operator<<(const QRectF& rectangle) { return *this << rectangle.topLeft() << rectangle.size(); }
    Key& operator<<(const QTransform& transform) {
        return *this << transform.m11() << transform.m12() << transform.m13() << transform.m21() << transform.m22()
                     << transform.m23() << transform.m31() << transform.m32() << transform.m33();
    }

private:
    QByteArray& bytes_;
};

} // namespace tendrel
