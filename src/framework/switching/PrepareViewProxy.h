#pragma once

#include "framework/switching/SwitchScreenVO.h"

namespace tendrel {

/// The batch in progress. It has one screen after another fetch its data, and later loads their assets the same way.
class PrepareViewProxy final : public Proxy {
public:
    static constexpr auto NAME = "PrepareViewProxy";
    PrepareViewProxy() : Proxy(NAME) {}

    /// Empty while no batch is in progress.
    const ScreenBatch& views() const { return views_; }
    /// The request's type goes with the batch to its show step, which may wait while later requests are admitted.
    void setViews(ScreenBatch views, QString type = {});
    bool isPreparing(const ScreenEntry& entry) const { return entry && entry == preparing_; }

    void doPrepare();
    void doAssetsLoad();
    /// Gives up a batch whose screens are still fetching their data: the old screens stay, and take input again.
    void abandonBatch();

private:
    void stopForwarding();

    ScreenBatch views_;
    QString type_;
    std::size_t currentIdx_ = 0;
    ScreenEntry preparing_;
};

} // namespace tendrel
