/*
 * Draws a leave day as a face that slides left over a delete button, and turns touches into the
 * CLICKED and DELETED notifications. followTouch notes where a touch began, leaves its moves to
 * followMove and settles the row when it ends. The row changes no data itself: whoever listens
 * gets its index and date.
 */
#include "app/screens/account/leave/Ask4LeaveItemRenderer.h"

#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/Tap.h"
#include "platform/messaging/Facade.h"

namespace tendrel {
namespace {

constexpr double HEIGHT = 35;
constexpr double INDENT = 15;
constexpr double DELETE_WIDTH = 65;
constexpr QColor DELETE_COLOR{0xF0, 0x4E, 0x45};

/// A finger that moves less than this has not moved.
constexpr double SLACK = 10;
// The face covers only this share of the finger's way: on a closed row, 100 to the left moves it
// by 23.
constexpr double DRAG_RATIO = 0.23;
constexpr double FURTHEST_OFFSET = -200;
constexpr double OPENING_DRAG = -140;

} // namespace

void Ask4LeaveItemRenderer::initialize() {
    setHeight(HEIGHT);
    // Added before the face, so that the face lies on top and covers it.
    addDeleteButton();

    face_ = &add<Quad>(Stage::WIDTH, HEIGHT, Palette::SURFACE);
    face_->add<Quad>(Stage::WIDTH - INDENT, 0.5, Palette::LINE).setPosition(INDENT, HEIGHT - 0.5);
    label_ = &face_->add<Label>(QString(), TextFormat{.size = 15, .color = Palette::TEXT, .align = Qt::AlignVCenter});
    label_->setX(INDENT);
    label_->setSize(Stage::WIDTH - 2 * INDENT, HEIGHT);

    face_->touched.connect(*this, [this](const Touch& touch) { followTouch(touch); });
    // A touch that begins outside this row closes it. One on the delete button is inside the row
    // and leaves it open for the tap.
    stage().touched.connect(*this, [this](const Touch& touch) {
        if (touch.phase == TouchPhase::Began && !isAncestorOf(touch.target))
            slideTo(0);
    });
}

void Ask4LeaveItemRenderer::addDeleteButton() {
    auto& button = add<Quad>(DELETE_WIDTH, HEIGHT, DELETE_COLOR);
    deleteButton_ = &button;
    button.setX(Stage::WIDTH - DELETE_WIDTH);
    button.add<Shape>().drawRoundRect({5, 3.5, DELETE_WIDTH - 10, HEIGHT - 7}, 4, Qt::NoBrush, {Palette::SURFACE, 1});
    button.add<Label>("删除", TextFormat{.size = 18, .color = Palette::SURFACE}).centerAt(DELETE_WIDTH / 2, HEIGHT / 2);
    onTap(button, TapRule::Near, [this] { announce(DELETED); });
}

void Ask4LeaveItemRenderer::commitData() {
    label_->setText("时间：" + data().date);
    // Otherwise a row left open would stay open for the next day it is given.
    slideTo(0);
}

void Ask4LeaveItemRenderer::followTouch(const Touch& touch) {
    const QPointF moved = touch.offset();
    // Moves are dealt with first, because everything after the Began branch treats the touch as
    // over.
    if (touch.phase == TouchPhase::Moved)
        return followMove(moved);

    setPressed(touch.phase == TouchPhase::Began);
    if (touch.phase == TouchPhase::Began) {
        startOffset_ = face_->x();
        isScrolling_ = isDragging_ = false;
        return;
    }
    const bool wasLifted = touch.phase == TouchPhase::Ended;
    // Lifted at -150 in a drag, the row stays open at -65; lifted at -100, or ended in some other
    // way than by lifting, it closes.
    slideTo(wasLifted && isDragging_ && moved.x() <= OPENING_DRAG ? -DELETE_WIDTH : 0);
    if (wasLifted && !isDragging_ && isNear(touch))
        announce(CLICKED);
}

void Ask4LeaveItemRenderer::followMove(QPointF moved) {
    // Scrolling is remembered until the next touch begins, whereas dragging is worked out again at
    // each move. The vertical way is tested first, so a first move of 12 both across and down
    // counts as scrolling.
    isScrolling_ |= std::abs(moved.y()) > SLACK && !isDragging_;
    isDragging_ = std::abs(moved.x()) > SLACK && !isScrolling_;
    if (isScrolling_ || isDragging_)
        setPressed(false);
    if (!isDragging_)
        return;
    owner()->stopScrolling();
    // An offset out of range is dropped, not cut to the limit. A closed row pulled 30 to the right
    // would get 6.9, and so stays where it is.
    if (const double offset = DRAG_RATIO * (moved.x() + startOffset_); FURTHEST_OFFSET <= offset && offset <= 0)
        slideTo(offset);
}

void Ask4LeaveItemRenderer::slideTo(double offset) {
    face_->setX(offset);
    // Where the row's edge falls between two pixels, a covered button would show as a red seam.
    deleteButton_->setVisible(offset < 0);
}

void Ask4LeaveItemRenderer::setPressed(bool pressed) {
    face_->setColor(pressed ? Palette::PRESSED : Palette::SURFACE);
}

void Ask4LeaveItemRenderer::announce(Topic<Choice> topic) const {
    Facade::core().sendNotification(topic, {index(), data().date});
}

} // namespace tendrel
