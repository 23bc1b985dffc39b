#pragma once

#include <QColor>
#include <QFont>

namespace tendrel {

class Key;

/// How a text is set. A line is `LINE_HEIGHT` times the size high, with its characters in the middle.
struct TextFormat {
    static constexpr double LINE_HEIGHT = 1.3;

    /// The id of a registered bitmap font, which `color` then tints, or a device font's name; empty for the default.
    QString font;
    double size = 12;
    QColor color = Qt::black;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    /// Within a width or height that was set.
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = false;
    /// With wrapping, the most lines; 0 for no limit. Text that has no room ends in an ellipsis.
    int maxLines = 0;
    /// Extra space between lines.
    double leading = 0;

    double lineHeight() const { return size * LINE_HEIGHT; }
    /// At the nearest whole size.
    QFont deviceFont() const;

    bool operator==(const TextFormat&) const = default;
};

/// A piece of a text with a colour of its own.
struct TextSpan {
    QString text;
    /// Not valid for the format's colour.
    QColor color;

    bool operator==(const TextSpan&) const = default;
};

/// All that decides how a text is set, written into a key of what is made of it.
Key& operator<<(Key& key, const TextFormat& format);
Key& operator<<(Key& key, const TextSpan& span);

} // namespace tendrel
