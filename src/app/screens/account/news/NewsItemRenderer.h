/*
 * Ties one SharedNotice to a card that is built once, refilled for its item and repainted while
 * pressed.
 */
#pragma once

#include "app/screens/account/feed/NoticeVO.h"
#include "components/lists/BaseListItemRenderer.h"
#include "components/text/TendrelLabel.h"
#include "platform/controls/ImageLoader.h"
#include "platform/messaging/Topic.h"

namespace tendrel {

/// A news item's card, with or without a picture.
class NewsItemRenderer final : public BaseListItemRenderer<SharedNotice> {
public:
    static constexpr Topic<SharedNotice> CLICK{"NewsItemRendererClick"};

private:
    void initialize() override;
    void commitData() override;
    // An image field of "N" means no picture, just as an empty one does. Needs data() to be set.
    bool hasPicture() const { return !data()->img.isEmpty() && data()->img != "N"; }
    void showPressed(bool pressed);

    // These point to children made in initialize() and are null before it.
    Image* background_ = nullptr;
    TendrelLabel* title_ = nullptr;
    TendrelLabel* time_ = nullptr;
    ImageLoader* picture_ = nullptr;
    Sprite* link_ = nullptr;
};

} // namespace tendrel
