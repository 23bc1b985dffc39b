#pragma once

#include "app/screens/reports/taskrecord/DailyItemVO.h"
#include "components/lists/BaseListItemRenderer.h"
#include "platform/controls/Label.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"

namespace tendrel {

/// A day of the task record: its date, and a line for each kind of task.
class TaskLoginItemRenderer final : public BaseGroupListItemRenderer<DailyItemVO> {
private:
    struct Line {
        Sprite* whole;
        Label* label;
    };

    void initialize() override;
    void commitData() override;
    void showDate();
    void addLine();

    Quad* weekendTint_ = nullptr;
    Quad* paper_ = nullptr;
    Image* tick_ = nullptr;
    Label* date_ = nullptr;
    /// Those beyond the day's count are hidden, and wait for a longer day.
    std::vector<Line> lines_;
};

/// A group's heading, each word of which stands over its column of figures.
class TaskColumnsHeader final : public ItemRenderer<QString> {
private:
    void commitData() override;
};

} // namespace tendrel
