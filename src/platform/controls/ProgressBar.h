#pragma once

#include "platform/controls/Control.h"
#include "platform/display/Shape.h"

namespace tendrel {

/// A track that fills from the left, as its value goes from 0 to 1.
class ProgressBar : public Control {
public:
    ProgressBar(double width, double height) { setSize(width, height); }

    double value() const { return value_; }
    void setValue(double value);

protected:
    void draw() override;

private:
    Shape* skin_ = &add<Shape>();
    double value_ = 0;
};

} // namespace tendrel
