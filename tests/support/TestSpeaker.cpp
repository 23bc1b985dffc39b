/*
 * Records each sound it is asked to play and returns that same record as the voice, so later
 * volume changes and stops show up in it.
 */
#include "support/TestSpeaker.h"

#include <QFileInfo>

namespace tendrel {

QStringList TestSpeaker::files() const {
    QStringList files;
    for (const auto& played : played_)
        files.append(played->file);
    return files;
}

std::shared_ptr<Voice> TestSpeaker::play(const QString& source, const Pcm& audio, const PlayOptions& options) {
    const auto played = played_.emplace_back(std::make_shared<Played>());
    played->file = QFileInfo(source).fileName();
    played->audio = audio;
    played->options = options;
    return played;
}

} // namespace tendrel
