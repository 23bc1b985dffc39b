#pragma once

#include <QString>

#include <vector>

namespace tendrel {

/// One note of a recipe. Times are seconds and pitches are hertz.
struct Note {
    QString instrument;
    double volume = 1;
    double start = 0;
    double length = 0;
    double pitch = 0;
    double endPitch = 0;
    QString lyric;
};

/// A sound as the notes that make it.
struct Recipe {
    std::vector<Note> notes;
    double length = 0;
};

/// Reads the notation that art/README.md describes. Throws at the first word that is not part of it.
Recipe parseRecipe(const QString& text);

} // namespace tendrel
