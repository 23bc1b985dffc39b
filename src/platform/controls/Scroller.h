#pragma once

#include "platform/controls/Control.h"
#include "platform/runtime/Scheduler.h"

namespace tendrel {

class Quad;

/// The space between rows, above the first and below the last.
struct VerticalLayout {
    double gap = 0;
    double top = 0;
    double bottom = 0;
};

/// A clipped view on a column of rows, which the finger drags, flings and pulls past its ends.
class Scroller : public Control {
public:
    void setLayout(const VerticalLayout& layout);
    /// Room that scrolls with the content and is no part of it. A change leaves the rows where they are, if it can.
    void setPaddingTop(double padding);
    void setPaddingBottom(double padding);
    double paddingTop() const { return paddingTop_; }
    double paddingBottom() const { return paddingBottom_; }

    /// Lets the finger move content that fits the view.
    void setAlwaysScrolls(bool always);
    /// The bar floats over the content while that moves.
    void setHasScrollBar(bool hasBar) { hasBar_ = hasBar; }

    /// Negative while the content is pulled down, and beyond the largest position while it is pulled up.
    double scrollPosition() const;
    /// These two are as of the last `validate()`.
    double maxScrollPosition() const;
    double contentHeight() const { return contentHeight_; }

    /// Both lay the content out first, and stay within it.
    void scrollTo(double position, Duration duration = {});
    void scrollToEnd(Duration duration = {});
    /// A finger that is down scrolls no further.
    void stopScrolling();

    /// What moves; the first row's margin begins at its y = 0.
    Sprite& content() const { return content_; }

    Signal<> scrolled;
    Signal<> dragBegan;
    Signal<> dragEnded;
    /// A drag, a fling or a timed scroll has come to rest.
    Signal<> scrollCompleted;

protected:
    Scroller();

    /// Runs after each move and each `draw`.
    virtual void fillView() {}
    /// The view is about to be put at a position that it has not scrolled through.
    virtual void prepareJump(double) {}
    void draw() override;

    const VerticalLayout& layout() const { return layout_; }
    /// The content's y at the top of the view.
    double viewTop() const { return scrollPosition() - paddingTop_; }
    /// `grownAbove` is the part of the change that lies above the view, and so must not move what is seen.
    void setContentHeight(double height, double grownAbove = 0);

private:
    double read(const char* property) const { return flickable_.property(property).toDouble(); }
    double withinBounds(double position) const { return std::clamp(position, 0.0, maxScrollPosition()); }
    bool isMoving() const;
    void moveTo(double position);
    void glide(const std::function<double()>& target, Duration duration);
    void applyExtent();
    void follow();
    void followTouch(const Touch& touch);
    void comeToRest();
    void showBar();

    QQuickItem& flickable_;
    Sprite& content_;
    Quad& bar_;
    VerticalLayout layout_;
    double contentHeight_ = 0;
    double paddingTop_ = 0;
    double paddingBottom_ = 0;
    /// Where the content begins in the flickable. Moving it, unlike moving the view, does not interrupt a fling.
    double origin_ = 0;
    double announced_ = 0;
    bool hasBar_ = true;
    bool isTouched_ = false;
    bool isAdjusting_ = false;
    Subscription glide_;
    Subscription barFade_;
};

} // namespace tendrel
