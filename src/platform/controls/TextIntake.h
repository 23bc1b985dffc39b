#pragma once

#include <QStringList>

namespace tendrel {

/// The characters that a field takes. None takes what the wire's encoding cannot carry, a control character or an
/// invisible mark, and none takes a line break, which a field cannot show.
enum class Takes { Text, Digits, LettersAndDigits };

/// What a field left out of a text that came into it.
struct LeftOut {
    /// Each character once, in the order of their coming, that the field does not take or the wire cannot carry.
    QString refused;
    /// Each sequence once that the field never lets stand in its text.
    QStringList sequences;
    bool emoji = false;
    bool lineBreaks = false;
    /// Control characters and the invisible marks of direction, joining and byte order.
    bool hidden = false;
    /// Whether any of them lies outside the field's characters.
    bool outsideClass = false;
    /// All the characters left out, but those that found no room.
    int count = 0;
    /// Those that found no room.
    int beyondLength = 0;

    bool isEmpty() const { return count == 0 && beyondLength == 0; }
    /// Adds what was left out of a later text.
    LeftOut& operator+=(const LeftOut& later);
};

struct Intake {
    QString text;
    LeftOut leftOut;
};

/// What a field keeps of a text that comes into it, with room for `room` more characters, or any number when it is
/// negative. Full-width digits and letters, as a Chinese input method writes them, count as their narrow forms.
Intake takeIn(QStringView text, Takes takes, int room = -1);

/// Leaves out what would make one of `sequences` stand in `text`, where `length` characters came in at `start`: the
/// part of it that came in, or where nothing came in, the part that now follows `start`. `length` becomes what is left
/// of what came in, and `following` counts what was left out after it.
LeftOut leaveOutSequences(QString& text, qsizetype start, qsizetype& length, qsizetype& following,
                          const QStringList& sequences);

/// A short word of what was left out and of what the field takes, such as "已略去“-!”：只能输入字母和数字". A field
/// that shows dots names no character.
QString leftOutWord(const LeftOut& leftOut, Takes takes, int maxChars, bool masked);

} // namespace tendrel
