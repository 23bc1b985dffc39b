#pragma once

#include "platform/controls/Control.h"
#include "platform/controls/Theme.h"
#include "platform/display/Quad.h"

namespace tendrel {

/// A coloured bar across the stage with three places: at its left end, in its middle and at its right end.
class Header : public Control {
public:
    enum class Place { Left, Center, Right };
    static constexpr double DEFAULT_HEIGHT = 45;

    explicit Header(double height = DEFAULT_HEIGHT, const QColor& color = Palette::ACCENT);

    template <class T, class... Args>
    T& addAt(Place place, Args&&... args) {
        invalidate();
        return places_[int(place)]->add<T>(std::forward<Args>(args)...);
    }

protected:
    void draw() override;

private:
    Quad* background_;
    std::array<Sprite*, 3> places_{};
};

} // namespace tendrel
