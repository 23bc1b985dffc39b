#pragma once

#include "framework/switching/ScreenBaseMediator.h"

// For trying out the whole-view switch. Nothing in the app leads to these screens.
namespace tendrel {

/// Shows the text that its entry carries.
class TestPageMediator : public ScreenBaseMediator {
public:
    void prepare(const ScreenEntry& entry) override;
    ViewClass viewClass() const override { return ViewClass::on(layer_); }

protected:
    TestPageMediator(const QString& name, Layer layer, const QRectF& textBox)
        : ScreenBaseMediator(name), layer_(layer), textBox_(textBox) {}

private:
    void onRegister() override;

    Layer layer_;
    QRectF textBox_;
    QString text_;
};

class CPUUIMediator final : public TestPageMediator {
public:
    static constexpr auto NAME = "CPUUIMediator";
    CPUUIMediator() : TestPageMediator(NAME, Layer::Cpu, {400, 400, 100, 100}) {}

    void goBack() const;
};

class GPULayerMediator final : public TestPageMediator {
public:
    static constexpr auto NAME = "GPULayerMediator";
    GPULayerMediator() : TestPageMediator(NAME, Layer::Gpu, {200, 200, 200, 100}) {}
};

/// Each switch labels its pages with a running number.
class TestSwitches final {
public:
    TestSwitches() = delete;

    static void switchBothLayers();
    static void switchCpuLayer();
    static void switchGpuLayer();

private:
    static QString nextCpuLabel() { return QString("cpu page %1").arg(cpuPages_++); }
    static QString nextGpuLabel() { return QString("gpu page %1").arg(gpuPages_++); }

    static inline int cpuPages_ = 0;
    static inline int gpuPages_ = 0;
};

} // namespace tendrel
