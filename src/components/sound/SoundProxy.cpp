/*
 * Plays single words cut out of larger bank files. A request waits a few frames, then its slice is
 * read unless it is still held, and the end of the play is announced with the request's own
 * notice.
 */
#include "components/sound/SoundProxy.h"

#include "platform/io/FileStream.h"
#include "platform/io/Files.h"
#include "platform/runtime/Runtime.h"
#include "shared/names/CoreConst.h"
#include "shared/records/ToastVO.h"
#include "shared/state/Global.h"

namespace tendrel {
namespace {

constexpr int DEFERRAL_FRAMES = 2;

// A bank is MPEG-1 Layer III at 32 kHz and 128 kbit/s, with frame 0 at byte 0.
constexpr Duration FRAME_LENGTH = 36ms;
// 128 kbit/s over 36 ms makes 4608 bits, which is 576 bytes.
constexpr qint64 FRAME_SIZE = 576;

constexpr auto INCOMPLETE = "不完整,您可以通过faq面板反馈给我们";

/// Empty unless the file holds the whole range.
QByteArray readRange(const QString& path, BankRange range) {
    FileStream bank;
    if (!bank.open(path, FileMode::Read) || range.offset + range.size > bank.size() || !bank.seek(range.offset))
        return {};
    return bank.read(range.size);
}

} // namespace

// Dividing first gives whole frames: the start rounds down, the length up. Position 80 ms gives
// frame 2, offset 1152; duration 50 ms gives 85 / 36 = 2 frames, size 1152.
BankRange bankRange(Duration position, Duration duration) {
    return {.offset = position / FRAME_LENGTH * FRAME_SIZE,
            .size = (duration + FRAME_LENGTH - 1ms) / FRAME_LENGTH * FRAME_SIZE};
}

void SoundProxy::play(const SoundVO& request) {
    // Of several requests in quick succession, only the last sounds.
    pending_.cancel();
    pending_ = runtime().afterFrames(*this, DEFERRAL_FRAMES, [this, request] { playNow(request); });
}

void SoundProxy::stop() {
    pending_.cancel();
    channel_.reset();
    sound_.reset();
}

void SoundProxy::playNow(const SoundVO& request) {
    if (!holds(request)) {
        stop();
        load(request);
    }
    if (sound_)
        start(request);
}

bool SoundProxy::holds(const SoundVO& request) const {
    // Loop count and volume are not compared, as they apply to each play without a new read.
    return sound_ && request.url == slice_.url && request.position == slice_.position &&
           request.duration == slice_.duration;
}

void SoundProxy::load(const SoundVO& request) {
    // Leaves `sound_` empty, so `playNow` starts nothing and no toast appears.
    if (request.duration <= 0ms)
        return;
    const auto bank = resolveInside(Global::document(), request.url);
    if (bank && pathExists(*bank))
        sound_.emplace(readRange(*bank, bankRange(request.position, request.duration)));
    else
        toast(request.url + "文件不存在!");
}

void SoundProxy::start(const SoundVO& request) {
    // Set on reuse too, since the completion notice is taken from here.
    slice_ = request;
    channel_.reset();
    channel_ = sound_->play({.loops = request.loop, .volume = request.initVolume});
    if (!channel_) {
        // Makes `holds` fail, so the next request reads the bank again.
        sound_.reset();
        toast("文件" + request.url + INCOMPLETE);
        return;
    }
    channel_->completed.connect(*this, [this] { sendNotification(slice_.completeNotice); });
    if (sound_->isCutShort())
        toast(QString("单词读音文件") + INCOMPLETE);
}

void SoundProxy::toast(const QString& text) const {
    sendNotification(CoreConst::TOAST, {text});
}

} // namespace tendrel
