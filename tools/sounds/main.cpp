/*
 * Converts one recipe file into one sound file. makeSound reads and parses the recipe, synthesizes
 * it at the rate of the chosen format, encodes it and saves the bytes.
 */
#include "Encoding.h"

#include <QFile>
#include <QSaveFile>

#include <iostream>
#include <stdexcept>

namespace tendrel {
namespace {

void makeSound(const QString& recipeFile, const QString& soundFile) {
    QFile source(recipeFile);
    if (!source.open(QIODevice::ReadOnly))
        throw std::runtime_error(source.errorString().toStdString());
    const Recipe recipe = parseRecipe(source.readAll());
    // Any name that doesn't end in lower-case ".amr" gets MP3 data.
    const QByteArray bytes =
        soundFile.endsWith(".amr") ? encodeAmr(synthesize(recipe, AMR_RATE)) : encodeMp3(synthesize(recipe, MP3_RATE));

    // QSaveFile replaces the target only on commit, so a failed write leaves an earlier sound as
    // it was.
    QSaveFile sound(soundFile);
    if (!sound.open(QIODevice::WriteOnly) || sound.write(bytes) < 0 || !sound.commit())
        throw std::runtime_error("cannot write " + soundFile.toStdString());
}

} // namespace
} // namespace tendrel

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: tendrel-sounds RECIPE SOUND.mp3|SOUND.amr\n";
        return 1;
    }
    try {
        tendrel::makeSound(QFile::decodeName(argv[1]), QFile::decodeName(argv[2]));
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
}
