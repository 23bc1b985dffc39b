/*
 * Compares the first bytes of a sound with the suffix of its name. The file variant reads just the
 * leading bytes and leaves the verdict to startsAsNamed; a file that cannot be opened fails
 * whatever its name.
 */
#include "shared/util/SoundKinds.h"

#include "platform/io/FileStream.h"

namespace tendrel::SoundKinds {
namespace {

// The length of "#!AMR", the longest mark; a shorter read would reject every ".amr" file.
constexpr qsizetype MARK_SIZE = 5;

bool isMp3Start(QByteArrayView start) {
    if (start.startsWith("ID3"))
        return true;
    if (start.size() < 2)
        return false;
    // Eleven set bits, then a version and a layer other than the reserved 01 and 00.
    const auto first = std::uint8_t(start[0]);
    const auto second = std::uint8_t(start[1]);
    const int version = (second >> 3) & 0b11;
    const int layer = (second >> 1) & 0b11;
    // FF FB passes with version 11 and layer 01; FF E0 fails because its layer is 00.
    return first == 0xFF && (second & 0xE0) == 0xE0 && version != 0b01 && layer != 0b00;
}

} // namespace

bool startsAsNamed(const QString& name, QByteArrayView start) {
    if (name.endsWith(u".amr", Qt::CaseInsensitive))
        return start.startsWith("#!AMR");
    if (name.endsWith(u".mp3", Qt::CaseInsensitive))
        return isMp3Start(start);
    return true;
}

bool fileStartsAsNamed(const QString& path, const QString& name) {
    FileStream file;
    return file.open(path, FileMode::Read) && startsAsNamed(name, file.read(MARK_SIZE));
}

} // namespace tendrel::SoundKinds
