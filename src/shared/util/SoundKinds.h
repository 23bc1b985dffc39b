#pragma once

#include <QByteArrayView>
#include <QString>

// A sound file that came from outside is kept only when its first bytes are what its name says.
namespace tendrel::SoundKinds {

/// Whether `start`, the first bytes of a file named `name`, bear the marks of the sound that its suffix names: "#!AMR"
/// for ".amr", an ID3 tag or the sync bits of an audio frame for ".mp3". Any other name passes.
bool startsAsNamed(const QString& name, QByteArrayView start);
/// The same, for the file at `path`, which is to be named `name`.
bool fileStartsAsNamed(const QString& path, const QString& name);

} // namespace tendrel::SoundKinds
