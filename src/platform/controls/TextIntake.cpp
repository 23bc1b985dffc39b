/*
 * Decides what a field keeps of an incoming text and words the hint about the rest. takeIn sorts
 * the text character by character into what stays and the kinds of LeftOut; leaveOutSequences then
 * looks at the whole text, because a refused sequence can arise across the edge of what came in.
 * Both report through LeftOut, whose values add up with +=, and leftOutWord turns the sum into one
 * phrase. Nothing is stored here between calls.
 */
#include "platform/controls/TextIntake.h"

#include "platform/controls/Theme.h"
#include "platform/io/Encoding.h"

#include <QFontMetricsF>
#include <QStringList>

namespace tendrel {
namespace {

constexpr int QUOTED_AT_MOST = 4;

bool isLineBreak(char32_t character) {
    return character == '\n' || character == '\r' || character == 0x85 || character == 0x2028 || character == 0x2029;
}

bool isHidden(char32_t character) {
    const bool isVariationSelector =
        (character >= 0xFE00 && character <= 0xFE0F) || (character >= 0xE0100 && character <= 0xE01EF);
    return isHiddenControl(character) || QChar::category(character) == QChar::Other_Format || isVariationSelector;
}

/// The pictures of the supplementary planes, and the marks that join and tint them.
bool isEmoji(char32_t character) {
    return (character >= 0x1F000 && character <= 0x1FAFF) || character == 0x200D || character == 0x20E3 ||
           character == 0xFE0F || (character >= 0xE0020 && character <= 0xE007F);
}

/// A full-width digit or letter in its narrow form.
char32_t narrowed(char32_t character) {
    // U+FF15, the full-width 5, less this offset is 0x35, the plain digit.
    constexpr char32_t FULL_WIDTH_OFFSET = 0xFEE0;
    const bool isFullWidth = (character >= U'０' && character <= U'９') || (character >= U'Ａ' && character <= U'Ｚ') ||
                             (character >= U'ａ' && character <= U'ｚ');
    return isFullWidth ? character - FULL_WIDTH_OFFSET : character;
}

bool isInClass(char32_t character, Takes takes) {
    const bool isDigit = character >= '0' && character <= '9';
    const bool isLetter = (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z');
    switch (takes) {
    case Takes::Text:
        return true;
    case Takes::Digits:
        return isDigit;
    case Takes::LettersAndDigits:
        return isDigit || isLetter;
    }
    return false;
}

QString classWord(Takes takes) {
    switch (takes) {
    case Takes::Text:
        return {};
    case Takes::Digits:
        return "只能输入数字";
    case Takes::LettersAndDigits:
        return "只能输入字母和数字";
    }
    return {};
}

/// The refused characters that a hint can draw, quoted, and a word for spaces, which a quote would not show, and for
/// those that it cannot draw.
QStringList namesOf(const QString& refused) {
    const QFontMetricsF metrics(NoteLook::text().deviceFont());
    QString drawable;
    bool hasSpaces = false;
    bool hasOthers = false;
    // Goes on counting past the limit, so that a fifth drawable character adds 等 after the four
    // that are quoted.
    int quoted = 0;
    for (const char32_t character : refused.toUcs4()) {
        if (QChar::isSpace(character))
            hasSpaces = true;
        else if (!metrics.inFontUcs4(character))
            hasOthers = true;
        else if (++quoted <= QUOTED_AT_MOST)
            drawable += QString::fromUcs4(&character, 1);
    }
    QStringList names;
    if (!drawable.isEmpty())
        names << "“" + drawable + "”" + (quoted > QUOTED_AT_MOST ? "等" : "");
    if (hasSpaces)
        names << "空格";
    if (hasOthers)
        names << "特殊字符";
    return names;
}

} // namespace

Intake takeIn(QStringView text, Takes takes, int room) {
    Intake intake;
    LeftOut& out = intake.leftOut;
    for (char32_t character : text.toUcs4()) {
        // Done before the tests, so that a full-width digit passes in a digits field; a text field
        // keeps it as it came.
        if (takes != Takes::Text)
            character = narrowed(character);
        const QString one = QString::fromUcs4(&character, 1);
        const bool isRefused = !isInClass(character, takes) || !canEncodeText(one);
        // The order settles which kind is reported: U+FE0F and U+200D would also pass for hidden
        // marks but count as emoji. Room is asked about last, so with room for 2 digits "1a23"
        // keeps "12", refuses "a" and counts one character beyond the length.
        if (isLineBreak(character)) {
            out.lineBreaks = true;
        } else if (isEmoji(character)) {
            out.emoji = true;
        } else if (isHidden(character)) {
            out.hidden = true;
        } else if (isRefused) {
            if (!out.refused.contains(one))
                out.refused += one;
        } else if (room >= 0 && intake.text.size() >= room) {
            ++out.beyondLength;
            continue;
        } else {
            intake.text += one;
            continue;
        }
        // Reached only by characters refused for what they are; those kept and those without room
        // have gone on to the next turn.
        out.outsideClass |= !isInClass(character, takes);
        ++out.count;
    }
    return intake;
}

LeftOut leaveOutSequences(QString& text, qsizetype start, qsizetype& length, qsizetype& following,
                          const QStringList& sequences) {
    // With "##" refused, a "#" typed behind the one in "a#b" is taken out again. Where deleting
    // the x of "a#x#b" joins the two, nothing came in, so the "#" that follows start goes and
    // following becomes 1.
    LeftOut out;
    following = 0;
    // A cut can join what stood on either side of it into another.
    for (bool cut = true; cut;) {
        cut = false;
        for (const QString& sequence : sequences) {
            // The earliest place from which a sequence still reaches past start; one that ends at
            // or before start was there already.
            const qsizetype from = std::max<qsizetype>(0, start - sequence.size() + 1);
            for (qsizetype at = text.indexOf(sequence, from); at >= 0 && at <= start + length && !cut;
                 at = text.indexOf(sequence, at + 1)) {
                const qsizetype end = at + sequence.size();
                const qsizetype cutFrom = length > 0 ? std::max(at, start) : start;
                const qsizetype cutTo = length > 0 ? std::min(end, start + length) : end;
                // Passes over a sequence that merely borders on what came in and, where nothing
                // came in, one that lies wholly behind start.
                if (cutFrom >= cutTo || (length == 0 && at >= start))
                    continue;
                text.remove(cutFrom, cutTo - cutFrom);
                if (length > 0)
                    length -= cutTo - cutFrom;
                else
                    following += cutTo - cutFrom;
                if (!out.sequences.contains(sequence))
                    out.sequences << sequence;
                out.count += int(cutTo - cutFrom);
                // Ends this pass, and the search begins again with the first sequence. A cut
                // removes at least one character, so the loop comes to an end.
                cut = true;
            }
        }
    }
    return out;
}

LeftOut& LeftOut::operator+=(const LeftOut& later) {
    for (const char32_t character : later.refused.toUcs4())
        if (const QString one = QString::fromUcs4(&character, 1); !refused.contains(one))
            refused += one;
    for (const QString& sequence : later.sequences)
        if (!sequences.contains(sequence))
            sequences << sequence;
    emoji |= later.emoji;
    lineBreaks |= later.lineBreaks;
    hidden |= later.hidden;
    outsideClass |= later.outsideClass;
    count += later.count;
    beyondLength += later.beyondLength;
    return *this;
}

QString leftOutWord(const LeftOut& out, Takes takes, int maxChars, bool masked) {
    QStringList what;
    // A masked field gives numbers only, since a quoted character would show part of what the dots
    // hide.
    if (masked && out.count > 0)
        what << QString("%1个字符").arg(out.count);
    if (!masked) {
        what << namesOf(out.refused);
        for (const QString& sequence : out.sequences)
            what << "“" + sequence + "”";
        if (out.emoji)
            what << "表情符号";
        if (out.lineBreaks)
            what << "换行";
        if (out.hidden)
            what << "不可见字符";
    }
    if (out.beyondLength > 0)
        what << QString("超出的%1个字").arg(out.beyondLength);

    // Only the first rule that fits is given. Three characters beyond a limit of 20 read
    // "已略去超出的3个字：最多20个字"; hidden characters alone have no rule, and so no colon.
    QString rule;
    if (out.outsideClass)
        rule = classWord(takes);
    else if (out.beyondLength > 0)
        rule = QString("最多%1个字").arg(maxChars);
    else if (out.emoji || !out.refused.isEmpty() || !out.sequences.isEmpty())
        rule = "无法发送";
    else if (out.lineBreaks)
        rule = "只能输入一行";
    return "已略去" + what.join("、") + (rule.isEmpty() ? QString() : "：" + rule);
}

} // namespace tendrel
