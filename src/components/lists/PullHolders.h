#pragma once

#include "components/lists/PullPictures.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace tendrel {

/// What a pull uncovers above a `PullToRefreshList`.
class PullHeader final : public Sprite {
public:
    static constexpr double HEIGHT = 50;

    enum class State { Resting, Armed, Refreshing };

    explicit PullHeader(const PullPictures& pictures = PullPictures::ofApp());

    void setState(State state);
    void setTime(const QString& time) { time_.setText(time); }

private:
    Image& arrow_;
    MovieClip& spinner_;
    Image& pullTip_;
    Image& releaseTip_;
    Image& loadingTip_;
    TextField& time_;
    Subscription turning_;
};

/// What follows the last row of a `PullToRefreshList` that has more.
class PullFooter final : public Sprite {
public:
    static constexpr double HEIGHT = 40;

    explicit PullFooter(const PullPictures& pictures = PullPictures::ofApp());

    void setLoading(bool loading);

private:
    Image& moreTip_;
    Image& loadingTip_;
    MovieClip& spinner_;
};

} // namespace tendrel
