#pragma once

#include "framework/switching/ScreenBaseMediator.h"
#include "shared/names/WorldConst.h"

namespace tendrel {

class IPreloadMediator;

/// A view to show, as the older form of preparation describes it. Its successor is `SwitchScreenVO`.
struct PushViewVO {
    ViewClass viewClass;
    std::any data;
    std::any context;
    std::any transition;
    IPreloadMediator* mediator = nullptr;
    QString viewId;
    Watched<DisplayObject> view;
    QString type = WorldConst::PUSH;
    Watched<DisplayObject> holder;
    int index = -1;
    int x = 0;
    int y = 0;
    bool newDomain = false;
};

/// Fetches what a view needs, and then hands the record back in `PREPARE_READY`.
class IPreloadMediator {
public:
    static constexpr Topic<PushViewVO> PREPARE_READY{"ApplicationFacadePrepareReady"};

    virtual void prepare(const PushViewVO& record) = 0;

protected:
    ~IPreloadMediator() = default;
};

} // namespace tendrel
