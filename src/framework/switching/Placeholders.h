#pragma once

#include "framework/switching/ScreenBaseMediator.h"

namespace tendrel {

/// The screen of a GPU layer that is to show nothing.
class CleanGpuMediator final : public ScreenBaseMediator {
public:
    static constexpr auto NAME = "CleanGpuMediator";
    CleanGpuMediator() : ScreenBaseMediator(NAME) {}

    ViewClass viewClass() const override { return ViewClass::on(Layer::Gpu); }
};

/// The screen of a classic layer that is to show nothing.
class CleanCpuMediator final : public ScreenBaseMediator {
public:
    static constexpr auto NAME = "CleanCpuMediator";
    CleanCpuMediator() : ScreenBaseMediator(NAME) {}

    ViewClass viewClass() const override { return ViewClass::on(Layer::Cpu); }
};

} // namespace tendrel
