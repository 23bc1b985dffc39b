#pragma once

#include "platform/controls/Header.h"
#include "platform/controls/ScreenNavigator.h"

namespace tendrel {

/// A white screen with a header, which stays in front of the content.
class PanelScreen : public Screen {
public:
    explicit PanelScreen(double headerHeight = Header::DEFAULT_HEIGHT) : header_(add<Header>(headerHeight)) {}

    Header& header() const { return header_; }
    /// Covers the whole screen, the header's place included.
    Sprite& content() const { return content_; }

protected:
    void draw() override {
        paper_.setSize(size());
        header_.setWidth(width());
    }

private:
    Quad& paper_ = add<Quad>(0, 0, Palette::SURFACE);
    Sprite& content_ = add<Sprite>();
    Header& header_;
};

} // namespace tendrel
