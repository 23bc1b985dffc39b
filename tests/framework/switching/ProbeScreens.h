#pragma once

#include "framework/switching/Placeholders.h"
#include "support/LaunchedApp.h"

namespace tendrel {

/// What the probes went through, such as "prepare A".
inline QStringList steps;

/// A screen named by one letter, which notes each stage of its life.
template <char Letter, Layer OnLayer>
class Probe : public ScreenBaseMediator {
public:
    static constexpr char NAME[] = {Letter, 0};
    Probe() : ScreenBaseMediator(NAME) {}

    ViewClass viewClass() const override { return ViewClass::on(OnLayer); }
    void prepare(const ScreenEntry& entry) override {
        note("prepare");
        reportReady(entry);
    }

protected:
    void onRegister() override { note(view().isOnStage() ? "show" : "registered off the stage"); }
    void onRemove() override { note("remove"); }
    void note(const QString& step) const { steps.append(step + ' ' + NAME); }
};

using GpuA = Probe<'A', Layer::Gpu>;
using GpuB = Probe<'B', Layer::Gpu>;
using CpuX = Probe<'X', Layer::Cpu>;
using CpuY = Probe<'Y', Layer::Cpu>;

inline constexpr Topic<> DATA_ARRIVED{"ProbeDataArrived"};

/// Reports ready each time its data arrives.
class Slow final : public Probe<'S', Layer::Gpu> {
public:
    Slow() {
        on(DATA_ARRIVED, [this] { reportReady(entry_.lock()); });
    }
    void prepare(const ScreenEntry& entry) override { entry_ = entry; }

private:
    std::weak_ptr<SwitchScreenVO> entry_;
};

/// Starts with A and X on the layers, and alone in the history.
class SwitchingTest : public LaunchedApp {
protected:
    SwitchingTest() {
        layers.gpuStack().clear();
        layers.cpuStack().clear();
        switchTo({screenEntry<GpuA>(), screenEntry<CpuX>()});
        steps.clear();
    }

    void switchTo(const ScreenBatch& batch, const QString& type = {}) {
        core.sendNotification(WorldConst::SWITCH_SCREEN, batch, type);
    }

    /// The screens of the GPU layer, then those of the classic layer.
    QString shown() const {
        return layers.state(Layer::Gpu).mediators.join("") + '|' + layers.state(Layer::Cpu).mediators.join("");
    }

    /// The two histories in the same form, with "-" for an empty entry.
    QString history() const { return names(layers.gpuStack()) + '|' + names(layers.cpuStack()); }

    SwitchScreenProxy& layers = switchScreenProxy();

private:
    static QString names(ScreenStack stack) {
        QString text;
        while (stack.length() > 0) {
            const ScreenEntry entry = stack.pop();
            text.prepend(entry ? entry->mediatorName : "-");
        }
        return text;
    }
};

} // namespace tendrel
