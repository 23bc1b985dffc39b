/*
 * Puts labelled test pages on the CPU and GPU layers through the ordinary screen switch. A switch
 * sends its entries in one batch, each with a label as its data; the page keeps that label in
 * prepare and builds its text field from it in onRegister, so prepare has to come first.
 */
#include "app/root/TestScreens.h"

#include "framework/switching/Placeholders.h"
#include "platform/display/TextField.h"
#include "platform/messaging/Facade.h"

namespace tendrel {
namespace {

void switchTo(const ScreenBatch& entries) {
    Facade::core().sendNotification(WorldConst::SWITCH_SCREEN, entries);
}

} // namespace

void TestPageMediator::prepare(const ScreenEntry& entry) {
    // Data of another type, or none, leaves the text as it was, and the page still reports ready.
    if (const auto* text = std::any_cast<QString>(&entry->data))
        text_ = *text;
    reportReady(entry);
}

void TestPageMediator::onRegister() {
    auto& field = view().add<TextField>(text_);
    field.setPosition(textBox_.topLeft());
    field.setSize(textBox_.size());
}

void CPUUIMediator::goBack() const {
    sendNotification(WorldConst::POP_SCREEN);
}

void TestSwitches::switchBothLayers() {
    switchTo({screenEntry<CPUUIMediator>(nextCpuLabel()), screenEntry<CleanGpuMediator>(nextGpuLabel())});
}

void TestSwitches::switchCpuLayer() {
    switchTo({screenEntry<CPUUIMediator>(nextCpuLabel())});
}

void TestSwitches::switchGpuLayer() {
    switchTo({screenEntry<GPULayerMediator>(nextGpuLabel())});
}

} // namespace tendrel
