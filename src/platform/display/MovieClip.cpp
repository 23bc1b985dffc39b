/*
 * Loops through frames by delayed calls, one pending at a time: each shows the next frame and
 * books another, while changes of state start or cancel the chain.
 */
#include "platform/display/MovieClip.h"

#include "platform/runtime/Runtime.h"

namespace tendrel {

// The rate must not be 0. Whole-number division drops the rest: 12 gives 83.
MovieClip::MovieClip(std::vector<Texture> frames, int framesPerSecond)
    : frames_(std::move(frames)), frameTime_(1000 / framesPerSecond) {
    setCurrentFrame(0);
}

void MovieClip::setCurrentFrame(int frame) {
    if (frames_.empty())
        return;
    // Wraps at the end: of 5 frames, 4 + 1 leads back to 0.
    current_ = frame % numFrames();
    setTexture(frames_.at(current_));
}

void MovieClip::itemChange(ItemChange change, const ItemChangeData& data) {
    Image::itemChange(change, data);
    if (change == ItemVisibleHasChanged || change == ItemSceneChange)
        followState();
}

void MovieClip::setPlaying(bool playing) {
    playing_ = playing;
    followState();
}

void MovieClip::followState() {
    if (!playing_ || !isVisible() || !isOnStage() || numFrames() < 2) {
        nextFrame_.cancel();
    } else if (!nextFrame_.isActive()) {
        nextFrame_ = runtime().delayedCall(*this, frameTime_, [this] {
            setCurrentFrame(current_ + 1);
            followState();
        });
    }
}

} // namespace tendrel
