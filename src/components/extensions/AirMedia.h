#pragma once

#include "components/extensions/FrontEnd.h"

#include <QStringList>

#include <optional>

namespace tendrel {

/// A front-end that only a phone can serve, whatever contexts another device opens.
template <class Kind>
class PhoneFrontEnd : public SingleFrontEnd<Kind, WhenInert::BuildAnew> {
public:
    static constexpr auto SECOND_INSTANCE =
        "This is a singleton, use getInstance(), do not call the constructor directly.";

    static bool isSupported() { return FrontEnd::isPhone(); }

protected:
    QVariant callIfSupported(const QString& name, const QVariantList& arguments = {}) const {
        return isSupported() ? this->call(name, arguments) : QVariant();
    }
};

/// The phone's own video player, with a queue of the videos that are to follow.
class AirVideo final : public PhoneFrontEnd<AirVideo> {
public:
    static constexpr ExtensionName EXTENSION{"com.ovuOnline", "airVideo"};

    Signal<> currentVideoChanged;
    bool logEnabled = false;

    void showPlayer() const { callIfSupported("showPlayer"); }
    void hidePlayer() const { callIfSupported("hidePlayer"); }

    std::optional<QString> currentVideo() const { return currentVideo_; }
    void loadVideo(const QString& url);

    QStringList queue() const { return queue_; }
    /// Loads the video at once when the player has nothing else.
    void addVideoToQueue(const QString& url);
    void clearQueue() { queue_.clear(); }
    void next();

private:
    void onStatus(const QString& code, const QString& level) override;
    void setCurrentVideo(const std::optional<QString>& url);

    std::optional<QString> currentVideo_;
    QStringList queue_;
};

/// Takes a picture with the phone's camera.
class AirImagePicker final : public PhoneFrontEnd<AirImagePicker> {
public:
    static constexpr ExtensionName EXTENSION{"com.ovuOnline", "airImage"};
    /// Gets no path when there is no camera or the user cancels.
    using PictureCallback = std::function<void(const std::optional<QString>& path)>;

    bool isCameraAvailable() const { return callIfSupported("isCameraAvailable").toBool(); }
    /// The extension cannot crop: the flag has no effect.
    void displayCamera(PictureCallback callback, bool crop = false);

private:
    void onStatus(const QString& code, const QString& level) override;

    PictureCallback picked_;
};

} // namespace tendrel
