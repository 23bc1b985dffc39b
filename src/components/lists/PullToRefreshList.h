#pragma once

#include "platform/controls/ScrollContainer.h"

#include <QDateTime>

namespace tendrel {

class PullHeader;
class PullFooter;

/// A scrolling column of any objects, which refreshes when it is pulled down and has a footer for more rows.
/// It does not clip them: a screen adds it behind its header.
class PullToRefreshList : public Control {
public:
    PullToRefreshList();

    void setGap(double gap) { scroller_.setLayout({.gap = gap}); }
    void setShowScrollBar(bool show) { scroller_.setHasScrollBar(show); }
    void setUsePullRefresh(bool use);
    void setUseBottomMore(bool use);
    void setBottomVisible(bool visible);
    /// Room below the last row of a list without a footer.
    void setPaddingBottom(double padding) { scroller_.setPaddingBottom(padding); }

    /// Makes a row below the others. `addItemComplete` places the footer after a series of them.
    template <std::derived_from<DisplayObject> Row, class... Args>
    Row& addItem(Args&&... args) {
        return scroller_.content().add<Row>(std::forward<Args>(args)...);
    }
    /// These take the row over from its parent, or from nobody.
    void addItem(DisplayObject& row) { scroller_.content().addChild(row); }
    void addItemAt(DisplayObject& row, int index);
    /// Also for when a row has grown by its children.
    void addItemComplete() { setBottomHolderY(); }

    enum class Removal { Keep, Dispose };
    void removeItemAt(int index, Removal removal = Removal::Keep);
    void removeAllItem() { scroller_.content().disposeChildren(); }
    int numItems() const { return scroller_.content().numChildren(); }
    DisplayObject& getItemAt(int index) const { return scroller_.content().childAt(index); }

    /// A subclass adds its request.
    virtual void startRefresh();
    void endRefresh();
    bool isLoading() const { return isLoading_; }
    /// When the last refresh ended; not valid before the first.
    const QDateTime& freshTime() const { return freshTime_; }
    void setFreshTime(const QDateTime& time) { freshTime_ = time; }

    virtual void startLoad();
    void ovuLoad();
    bool hasMore() const;

    /// The position at the end of the list, not the present one.
    double verPosition();
    void setVerPosition(double position);
    void stopScrolling() { scroller_.stopScrolling(); }
    void renderItem() {}

    int numShowPage = 1;

protected:
    void draw() override;

private:
    void setBottomHolderY();
    void setItemVisible(double position);
    void placeHolders();
    void scrollHandle();
    void touchHandle(const Touch& touch);

    PullHeader& header_;
    ScrollContainer& scroller_;
    PullFooter& footer_;
    double bottomY_ = 0;
    bool isArmed_ = false;
    bool isLoading_ = false;
    bool usePullRefresh_ = true;
    bool useBottomMore_ = true;
    QDateTime freshTime_;
};

} // namespace tendrel
