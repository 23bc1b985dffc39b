#pragma once

#include "app/screens/reports/situation/SectorChart.h"
#include "app/screens/reports/situation/TaskSitAnimation.h"

namespace tendrel {

/// The panel at the head of the task situation: the ring, the day's state inside it, and the coins flying out of it.
class TaskSectorItem final : public Sprite {
public:
    static constexpr QColor COLOR{0xEE, 0xEE, 0xEE};

    TaskSectorItem();

    /// Leaves an empty grey ring.
    void reSet();
    void setTips(const QString& dayState);
    void doShow(std::vector<SectorChartVO> slices, const std::vector<int>& goldPieces);

    /// A coin piece has arrived, as its text.
    Signal<const QString&> addGold;

private:
    Owned<SectorChart> ring_;
    Owned<Image> tips_;
    Owned<TaskSitAnimation> flyIn_;
};

} // namespace tendrel
