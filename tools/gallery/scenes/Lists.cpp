#include "components/lists/PullToRefreshList.h"
#include "components/lists/PullToRefreshNewList.h"
#include "gallery/Scene.h"
#include "platform/controls/GroupedList.h"
#include "platform/controls/Label.h"
#include "platform/display/Quad.h"
#include "support/AppAtlas.h"

namespace tendrel::gallery {
namespace {

constexpr QPointF TOP{160, 60};
constexpr QPointF BOTTOM{160, 400};

class DayRow final : public GroupedItemRenderer<QString> {
    void commitData() override {
        setHeight(40);
        label_.setText(data());
        label_.setPosition(15, 10);
    }

    Label& label_ = add<Label>();
};

template <class Control>
Control& fillStage() {
    loadAppAtlas();
    auto& control = stage().gpuRoot().add<Control>();
    control.setSize(stage().size());
    return control;
}

void groupedList(const Camera& camera) {
    TestDevice device;
    fillStage<GroupedList<QString, DayRow>>().setGroups(
        {{"今天", {"04.16 星期三"}}, {"历史", {"04.15 星期二", "04.14 星期一", "04.13 星期日"}}});
    camera.shoot(device);
}

void pullList(const Camera& camera) {
    TestDevice device;
    auto& list = fillStage<PullToRefreshNewList<int>>();
    list.setStandardRows([](int day) {
        return day % 3 == 0 ? RowText{QString("续费\n2025-04-%1").arg(day), "30", 0x8AC609}
                            : RowText{QString("2025-04-%1 19:30:00").arg(day)};
    });
    list.setDataProvider(std::vector{24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12});
    camera.shoot(device.press(TOP), "pressed");
    camera.shoot(device.moveTo(BOTTOM, 1s), "pulled");
    device.release().advance(1s);
    camera.shoot(device, "loading");

    list.stopLoading();
    list.scrollToEnd();
    device.drag(BOTTOM, TOP).advance(500ms);
    camera.shoot(device, "older");
}

void pullColumn(const Camera& camera) {
    TestDevice device;
    auto& list = fillStage<PullToRefreshList>();
    for (int row = 0; row < 8; ++row)
        list.addItem<Quad>(Stage::WIDTH, 80, Palette::ACCENT_TINT);
    list.addItemComplete();
    camera.shoot(device.press(TOP).moveTo(BOTTOM, 1s), "pulled");
    device.release().advance(1s);
    camera.shoot(device, "loading");

    list.endRefresh();
    list.setVerPosition(list.verPosition());
    camera.shoot(device, "more");
}

const Scenes scenes{{"list-grouped", groupedList}, {"list-pull", pullList}, {"list-column", pullColumn}};

} // namespace
} // namespace tendrel::gallery
