#pragma once

#include "platform/display/TextureAtlas.h"

namespace tendrel {

/// What the signs of a list that refreshes on a pull are made of.
struct PullPictures {
    static PullPictures ofApp();
    /// The chat's own atlas, made anew for each list from its packaged picture and released with the last of its
    /// pictures.
    static PullPictures ofChat();

    Texture arrow;
    Texture pullTip;
    Texture releaseTip;
    Texture loadingTip;
    std::vector<Texture> loadingFrames;
};

} // namespace tendrel
