#pragma once

#include "platform/display/Sprite.h"

namespace tendrel {

/// A sprite with a size of its own, which builds and lays out its parts once before a frame, however often it changed.
class Control : public Sprite {
public:
    Control() { invalidate(); }

    /// Does now what would be done before the next frame.
    void validate();
    bool isInitialized() const { return initialized_; }

protected:
    /// Runs once, before the first `draw`.
    virtual void initialize() {}
    virtual void draw() {}
    /// Asks for a `draw`. A change of size does so by itself.
    void invalidate();

    void updatePolish() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    bool initialized_ = false;
    bool invalid_ = false;
};

} // namespace tendrel
