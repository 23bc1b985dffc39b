/*
 * Parses the text of a recipe into a flat list of notes with absolute start times. parseRecipe
 * feeds a Reader the lines in order, and the Reader carries the beat, the instrument, the volume
 * and the current time from one line to the next. A word it can't read throws, so no partial
 * recipe is returned.
 */
#include "Recipe.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tendrel {
namespace {

[[noreturn]] void refuse(const QString& word) {
    throw std::runtime_error("cannot read \"" + word.toStdString() + '"');
}

double positiveNumber(const QString& word) {
    const double number = word.toDouble();
    if (!std::isfinite(number) || number <= 0)
        refuse(word);
    return number;
}

double hertz(const QString& pitch) {
    static const QRegularExpression form("^([A-G])([#b]?)([0-8])$");
    const auto parts = form.match(pitch);
    if (!parts.hasMatch())
        refuse(pitch);
    // A letter's index in this string is its distance from C in semitones, the spaces standing for
    // the black keys. Bb3 gives 11 - 1 - 9 - 12 = -11, about 233 Hz.
    const auto step = QString("C D EF G A B").indexOf(parts.captured(1));
    const int accidental = (parts.captured(2) == "#") - (parts.captured(2) == "b");
    const auto semitonesAboveA4 = step + accidental - 9 + 12 * (parts.captured(3).toInt() - 4);
    return 440 * std::exp2(static_cast<double>(semitonesAboveA4) / 12);
}

/// Follows a recipe line by line, keeping the place in the current part.
class Reader {
public:
    void readLine(const QStringList& words) {
        // A beat is given in milliseconds and stays in force over later parts. A part line
        // replaces next_ whole, which sets its start back to 0, so parts sound together.
        if (words.size() == 2 && words[0] == "beat")
            beat_ = positiveNumber(words[1]) / 1000;
        else if (words.size() == 3 && words[0] == "part")
            next_ = {.instrument = words[1], .volume = positiveNumber(words[2])};
        else
            for (const QString& word : words)
                if (word != "|")
                    readNote(word.split(':'));
    }

    const Recipe& recipe() const { return recipe_; }

private:
    // The fields are pitch, length in beats and lyric. "C4+E4:2" adds two notes with the same
    // start and then moves on by two beats, while "-" only moves on. Without a ">" both sections
    // return the whole pitch, so it stays level. A lyric needs a written length, as the empty
    // field in "C4::la" is refused.
    void readNote(const QStringList& fields) {
        next_.length = positiveNumber(fields.value(1, "1")) * beat_;
        next_.lyric = fields.value(2);
        if (fields[0] != "-") {
            for (const QString& glide : fields[0].split('+')) {
                next_.pitch = hertz(glide.section('>', 0, 0));
                next_.endPitch = hertz(glide.section('>', -1));
                recipe_.notes.push_back(next_);
            }
        }
        next_.start += next_.length;
        // The longest part sets the length, closing rests included.
        recipe_.length = std::max(recipe_.length, next_.start);
    }

    Recipe recipe_;
    Note next_;
    double beat_ = 0.5;
};

} // namespace

Recipe parseRecipe(const QString& text) {
    Reader reader;
    for (const QString& line : text.split('\n'))
        if (!line.startsWith('#'))
            reader.readLine(line.simplified().split(' ', Qt::SkipEmptyParts));
    return reader.recipe();
}

} // namespace tendrel
