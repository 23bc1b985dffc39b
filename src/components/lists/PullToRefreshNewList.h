#pragma once

#include "components/lists/PullSigns.h"
#include "platform/controls/List.h"

namespace tendrel {

/// A list that asks for newer records when it is pulled down, and for older ones when it is dragged past its end.
/// It shows that it is loading until it is handed data, and also when it enters the stage with an empty collection.
template <class Item>
class PullToRefreshNewList : public List<Item> {
public:
    PullToRefreshNewList() : PullToRefreshNewList(PullPictures::ofApp()) {}

    void setDataProvider(ListCollection<Item> items) override {
        List<Item>::setDataProvider(items);
        stopLoading();
    }
    /// Above the first item. The rows in view stay where they are.
    void appendNewData(std::vector<Item> items) { insert(0, std::move(items)); }
    void appendOldData(std::vector<Item> items) { insert(this->dataProvider().size(), std::move(items)); }
    void stopLoading() { signs_.clear(); }

    bool needBottomLoad() const { return signs_.needBottomLoad; }
    void setNeedBottomLoad(bool need) { signs_.needBottomLoad = need; }
    PullSigns::Status status() const { return signs_.status(); }

    /// Each is sent once the list has come to rest after the pull.
    Signal<>& newerWanted() { return signs_.newerWanted; }
    Signal<>& olderWanted() { return signs_.olderWanted; }

protected:
    explicit PullToRefreshNewList(const PullPictures& pictures)
        : signs_(*this, pictures, [this] {
              return this->hasDataProvider() ? std::optional(this->dataProvider().size()) : std::nullopt;
          }) {
        this->setAlwaysScrolls(true);
    }

private:
    void insert(int index, std::vector<Item> items) {
        if (!this->hasDataProvider())
            return setDataProvider(std::move(items));
        this->dataProvider().insert(index, std::move(items));
        // The new rows take the loading sign's room before it is given up.
        this->validate();
        stopLoading();
    }

    PullSigns signs_;
};

namespace mycomponent {

/// The base of the chat, which needs nothing of the app's atlas.
template <class Item>
class PullToRefreshNewList : public tendrel::PullToRefreshNewList<Item> {
public:
    PullToRefreshNewList() : tendrel::PullToRefreshNewList<Item>(PullPictures::ofChat()) {}
};

} // namespace mycomponent
} // namespace tendrel
