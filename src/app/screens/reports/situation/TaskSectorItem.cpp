/*
 * Puts the ring, the picture of the day's state and the flying coin pieces together in one clipped
 * panel. The constructor ends with reSet because doShow works on the ring that reSet creates. Each
 * piece that lands is passed on through the panel's own addGold, so a listener needs to connect
 * only once, however often the animation is replaced.
 */
#include "app/screens/reports/situation/TaskSectorItem.h"

#include "framework/assets/Assets.h"
#include "platform/controls/Button.h"
#include "platform/display/Quad.h"

#include <QHash>

namespace tendrel {
namespace {

constexpr QPointF RING_CENTER{160, 120};

// A state other than these four, such as "Z" or an empty text, gets the picture for no task.
QString pictureOf(const QString& dayState) {
    static const QHash<QString, QString> PICTURES{
        {"O", "taskSit_noStart"}, {"Y", "taskSit_com"}, {"N", "taskSit_unCom"}, {"B", "taskSit_break"}};
    return PICTURES.value(dayState, "taskSit_notask");
}

} // namespace

TaskSectorItem::TaskSectorItem() {
    setSize(320, 250);
    setClip(true);
    add<Quad>(width(), height(), COLOR);
    add<Button>(Assets::getTendrelTexture("likeBtn")).setPosition(250, 210);
    reSet();
}

void TaskSectorItem::reSet() {
    tips_.reset();
    flyIn_.reset();
    // The radii are in pixels, so the ring is 200 points across and spans 60 to 260 by 20 to 220
    // in the panel.
    ring_ = add<SectorChart>(200, 163);
    ring_->setPosition(RING_CENTER);
    ring_->showBg();
}

void TaskSectorItem::setTips(const QString& dayState) {
    tips_ = add<Image>(Assets::getTendrelTexture(pictureOf(dayState)));
    tips_->centerAt(RING_CENTER.x(), RING_CENTER.y());
}

void TaskSectorItem::doShow(std::vector<SectorChartVO> slices, const std::vector<int>& goldPieces) {
    ring_->setData(std::move(slices));
    ring_->show();

    flyIn_ = std::make_unique<TaskSitAnimation>(*this, goldPieces);
    flyIn_->addGold.connect(*this, [this](const QString& piece) { addGold.emit(piece); });
    flyIn_->start();
}

} // namespace tendrel
