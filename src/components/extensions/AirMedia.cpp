/*
 * Keeps the video queue and the waiting picture callback on this side of the extensions. When a
 * video is reported as finished, next() loads the first in the queue or leaves no current video.
 */
#include "components/extensions/AirMedia.h"

namespace tendrel {

void AirVideo::loadVideo(const QString& url) {
    callIfSupported("loadVideo", {url});
    setCurrentVideo(url);
}

void AirVideo::addVideoToQueue(const QString& url) {
    if (!currentVideo_ && queue_.isEmpty())
        loadVideo(url);
    else
        queue_.append(url);
}

void AirVideo::next() {
    if (queue_.isEmpty())
        setCurrentVideo(std::nullopt);
    else
        loadVideo(queue_.takeFirst());
}

void AirVideo::onStatus(const QString& code, const QString& level) {
    if (code == "PLAYBACK_DID_FINISH")
        next();
    else if (code == "LOGGING" && logEnabled)
        qDebug("[AirVideo] %s", qUtf8Printable(level));
}

void AirVideo::setCurrentVideo(const std::optional<QString>& url) {
    // Loading the current url again emits no signal.
    if (std::exchange(currentVideo_, url) != url)
        currentVideoChanged.emit();
}

void AirImagePicker::displayCamera(PictureCallback callback, bool) {
    if (!isCameraAvailable()) {
        callback(std::nullopt);
        return;
    }
    picked_ = std::move(callback);
    call("displayCamera");
}

void AirImagePicker::onStatus(const QString& code, const QString& level) {
    // picked_ is emptied before the callback runs, so the callback is called once and may itself
    // open the camera again.
    if (picked_ && code == "DID_FINISH_PICKING")
        std::exchange(picked_, {})(level);
    else if (picked_ && code == "DID_CANCEL")
        std::exchange(picked_, {})(std::nullopt);
}

} // namespace tendrel
