/*
 * Keeps a tree in which the QObject parent owns an object and the item parent displays it, so that
 * an object can leave the display and still be owned. Disposal therefore follows both relations.
 * Bounds are gathered upwards from the children through `transformToParent`, which must agree with
 * what `Pivot` does to the item on screen. Changes of scale, rotation or parent travel down the
 * branch through `announceDensity`, so that pictures can be painted anew.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"

#include <QMatrix4x4>
#include <QPointer>
#include <QQuickWindow>

#include <cmath>

namespace tendrel {
namespace {

// Compared by address, not by text: only `from`, which passes this very array, gets a match in
// `qt_metacast`.
constexpr char CLASS_NAME[] = "tendrel::DisplayObject";

} // namespace

/// Shifts an item, after its own scale and rotation, so that the pivot lands on the item's position.
class DisplayObject::Pivot final : public QQuickTransform {
public:
    explicit Pivot(DisplayObject& object) : QQuickTransform(&object), object_(object) { appendToItem(&object); }

    QPointF point() const { return point_; }
    void setPoint(QPointF point) {
        point_ = point;
        update();
    }

    void applyTo(QMatrix4x4* matrix) const override {
        // This shift comes outside the item's scale and rotation, so the pivot needs both applied
        // by hand: (10, 0) at 90 degrees and scale 2 gives a shift of (0, -20).
        matrix->translate(QVector3D(-QTransform().rotate(object_.rotation()).map(point_) * object_.scale()));
    }

private:
    const DisplayObject& object_;
    QPointF point_;
};

DisplayObject::DisplayObject() {
    // `Pivot` and `transformToParent` both reckon from the top left corner; Qt's default origin is
    // the centre.
    setTransformOrigin(TopLeft);
    connect(this, &QQuickItem::scaleChanged, this, [this] { announceDensity(*this); });
}

DisplayObject* DisplayObject::from(QObject* item) {
    return item ? static_cast<DisplayObject*>(item->qt_metacast(CLASS_NAME)) : nullptr;
}

void* DisplayObject::qt_metacast(const char* className) {
    return className == CLASS_NAME ? this : QQuickItem::qt_metacast(className);
}

DisplayObject::~DisplayObject() {
    endLifetime();
    // Cuts the constructor's connection before the base destructor runs, when this is no longer a
    // DisplayObject.
    disconnect(this, nullptr, this, nullptr);
}

void DisplayObject::addChild(DisplayObject& child) {
    child.setParent(this);
    if (child.parentItem() != this)
        child.setParentItem(this);
    else if (QQuickItem* front = childItems().constLast(); front != &child)
        child.stackAfter(front);
}

void DisplayObject::addChildAt(DisplayObject& child, int index) {
    addChild(child);
    const auto siblings = childObjects();
    // The child is already in front here, so the index counts the others: X added to A, B, C at 1
    // goes before B. An index of 3 or more, or a negative one, leaves it in front.
    if (index >= 0 && index + 1 < std::ssize(siblings))
        child.stackBefore(siblings[index]);
}

void DisplayObject::removeFromParent() {
    setParentItem(nullptr);
}

void DisplayObject::removeChildren() {
    for (DisplayObject* child : childObjects())
        child->removeFromParent();
}

void DisplayObject::disposeChildren() {
    for (DisplayObject* child : childObjects())
        child->dispose();
}

void DisplayObject::dispose() {
    if (std::exchange(disposed_, true))
        return;
    // The order matters: `onDispose` still finds the object in place, and leaving the stage emits
    // `removedFromStage` before `endLifetime`. The memory stays until the event loop deletes it,
    // so callers further up may still return through this object.
    onDispose();
    removeFromParent();
    endLifetime();
    disposeInside(*this);
    deleteLater();
}

void DisplayObject::disposeInside(QQuickItem& item) {
    // Children that are off the display are only among the owned objects, those of a stock control only among the
    // items.
    QObjectList inside = item.children();
    for (QQuickItem* child : item.childItems())
        if (child->parent() != &item)
            inside.append(child);

    for (QObject* child : std::as_const(inside)) {
        if (auto* object = from(child))
            object->dispose();
        else if (auto* stockItem = qobject_cast<QQuickItem*>(child))
            disposeInside(*stockItem);
    }
}

DisplayObject* DisplayObject::parentObject() const {
    for (QQuickItem* item = parentItem(); item; item = item->parentItem())
        if (auto* object = from(item))
            return object;
    return nullptr;
}

std::vector<DisplayObject*> DisplayObject::childObjects() const {
    std::vector<DisplayObject*> objects;
    for (QQuickItem* item : childItems())
        if (auto* object = from(item))
            objects.push_back(object);
    return objects;
}

void DisplayObject::setVisible(bool visible) {
    shown_ = visible;
    // Not virtual in QQuickItem: a call through that type would leave `shown_` as it was.
    QQuickItem::setVisible(visible);
}

QPointF DisplayObject::pivot() const {
    return pivot_ ? pivot_->point() : QPointF();
}

void DisplayObject::setPivot(QPointF pivot) {
    if (!pivot_)
        pivot_ = new Pivot(*this);
    pivot_->setPoint(pivot);
}

void DisplayObject::centerPivot() {
    const QRectF box = localBounds();
    setPivot({std::floor(box.width() / 2), std::floor(box.height() / 2)});
}

QRectF DisplayObject::localBounds() const {
    QRectF covered = contentBounds();
    if (clip())
        return covered;
    // Hidden children count too. A clipping object stops above, as its children cannot show beyond
    // it.
    for (const DisplayObject* child : childObjects())
        covered |= child->bounds();
    return covered;
}

QRectF DisplayObject::bounds() const {
    return transformToParent().mapRect(localBounds());
}

QTransform DisplayObject::transformToParent() const {
    const QPointF origin = pivot();
    // A point passes these steps from last to first. With pivot (10, 0), scale 2 and position
    // (100, 50), the point (10, 0) lands on (100, 50) and (0, 0) on (80, 50).
    return QTransform::fromTranslate(x(), y())
        .rotate(rotation())
        .scale(scale(), scale())
        .translate(-origin.x(), -origin.y());
}

QRectF DisplayObject::stageBounds() const {
    return mapRectToItem(&stage().gpuRoot(), localBounds());
}

void DisplayObject::setHitArea(const QRectF& area) {
    hitArea_ = area;
    // A plain item accepts no mouse buttons, so without this the area would have no effect on a
    // container.
    catchTouches();
}

bool DisplayObject::contains(const QPointF& point) const {
    return hitArea_ ? hitArea_->contains(point) : contentBounds().contains(point);
}

double DisplayObject::density() const {
    double density = window() ? window()->effectiveDevicePixelRatio() : 1;
    for (const QQuickItem* item = this; item; item = item->parentItem())
        density *= std::abs(item->scale());
    return density;
}

QTransform DisplayObject::toDevicePixels() const {
    const double ratio = window() ? window()->effectiveDevicePixelRatio() : 1;
    return itemTransform(nullptr, nullptr) * QTransform::fromScale(ratio, ratio);
}

void DisplayObject::announceDensity(QQuickItem& item) {
    // Off the stage nothing is told; joining a parent on the stage announces the whole branch.
    if (!item.window())
        return;
    if (auto* object = from(&item))
        object->onDensityChange();
    for (QQuickItem* child : item.childItems())
        announceDensity(*child);
}

void DisplayObject::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    // A turn leaves the density alone, but `DrawnObject` also picks its smoothing by whether it
    // stands upright.
    if (change == ItemParentHasChanged || change == ItemRotationHasChanged)
        announceDensity(*this);
    else if (change == ItemSceneChange)
        runtime().guard([&] { data.window ? addedToStage.emit() : removedFromStage.emit(); });
}

// Accepting makes this item the pointer's grabber; the stage turns the events into touches.
void DisplayObject::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void DisplayObject::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
}

void DisplayObject::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

} // namespace tendrel
