#pragma once

#include "platform/display/Filter.h"
#include "platform/display/Touch.h"
#include "platform/runtime/Owner.h"
#include "platform/runtime/Signal.h"

#include <QQuickItem>

#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace tendrel {

/// A node of the display tree. It owns its children; position, size, scale, rotation (in degrees), visibility and
/// clipping are the item's. `width()` and `height()` are its own unscaled box, `bounds()` what it covers in its parent.
class DisplayObject : public QQuickItem, public virtual Owner {
public:
    DisplayObject();
    ~DisplayObject() override;

    /// Null for any other item. A `dynamic_cast` would crash on the web engine's, which have no type information.
    static DisplayObject* from(QObject* item);

    /// Makes a child in front of the others.
    template <std::derived_from<DisplayObject> T, typename... Args>
    T& add(Args&&... args) {
        return add(std::make_unique<T>(std::forward<Args>(args)...));
    }
    template <std::derived_from<DisplayObject> T>
    T& add(std::unique_ptr<T> child) {
        addChild(*child);
        return *child.release();
    }

    /// Takes over an object from its present parent, or from nobody. Index 0 is the back.
    void addChild(DisplayObject& child);
    void addChildAt(DisplayObject& child, int index);
    /// Takes the object off the display. Its last parent still owns it, until another takes it over.
    void removeFromParent();
    void removeChildren();
    void disposeChildren();

    /// Takes the object and its children off the display and silences them; their memory goes after this event.
    void dispose();
    bool isDisposed() const { return disposed_; }

    /// The nearest display object above this one.
    DisplayObject* parentObject() const;
    std::vector<DisplayObject*> childObjects() const;
    int numChildren() const { return static_cast<int>(childObjects().size()); }
    DisplayObject& childAt(int index) const { return *childObjects().at(index); }
    bool isOnStage() const { return window() != nullptr; }

    QString name() const { return objectName(); }
    void setName(const QString& name) { setObjectName(name); }

    /// The lower and the right edge of `bounds()`, for placing the next object.
    double bottom() const { return bounds().bottom(); }
    double right() const { return bounds().right(); }
    /// Moves the object so that the middle of what it covers lies at that place in its parent.
    void centerAt(double x, double y) { setPosition(position() + QPointF(x, y) - bounds().center()); }

    using QQuickItem::setPosition;
    using QQuickItem::setSize;
    void setPosition(double x, double y) { setPosition(QPointF(x, y)); }
    void setSize(double width, double height) { setSize(QSizeF(width, height)); }

    /// The object's own point that lies at its position, and about which it is scaled and turned.
    QPointF pivot() const;
    void setPivot(QPointF pivot);
    /// Puts the pivot at half the width and height, each rounded down.
    void centerPivot();

    /// `isVisible()` is true only when the parents are visible too; `isShown()` is the object's own setting.
    void setVisible(bool visible);
    bool isShown() const { return shown_; }

    double alpha() const { return opacity(); }
    void setAlpha(double alpha) { setOpacity(alpha); }

    /// What the object and its children cover, in its own and in its parent's coordinates.
    QRectF localBounds() const;
    QRectF bounds() const;
    QTransform transformToParent() const;
    /// What it covers in stage points, in which touches are reported.
    QRectF stageBounds() const;

    /// Touches pass through an untouchable object and its children. It is touchable only when its parents are too.
    bool isTouchable() const { return isEnabled(); }
    void setTouchable(bool touchable) { setEnabled(touchable); }
    /// Where the object itself is hit. Without one, pictures and texts are hit in their box and containers nowhere.
    void setHitArea(const QRectF& area);
    bool contains(const QPointF& point) const override;

    /// The text that a person can read in this object itself.
    virtual QString visibleText() const { return {}; }
    /// Paints the object itself, without its children, in its own coordinates.
    virtual void paint(QPainter&) const {}
    /// All that decides what `paint` draws, besides the object's box and the density, so that equal objects may
    /// share one picture. Empty when that cannot be told. Whoever overrides `paint` overrides this too.
    virtual QByteArray paintKey() const { return QByteArrayLiteral("nothing"); }

    /// They show only where the object is packed into an atlas.
    std::vector<Filter> filters;

    /// Touches on the object or on anything inside it, innermost object first.
    Signal<const Touch&> touched;
    Signal<> addedToStage;
    Signal<> removedFromStage;

protected:
    /// Runs once, first thing in `dispose()`, while the children are still there.
    virtual void onDispose() {}
    /// What the object itself covers.
    virtual QRectF contentBounds() const { return {QPointF(), size()}; }
    /// The object has been scaled or turned, by itself or with a parent, or has entered the stage.
    virtual void onDensityChange() {}

    /// Makes the object's own box stop touches.
    void catchTouches() { setAcceptedMouseButtons(Qt::LeftButton); }
    /// Screen pixels per unit of the object's own coordinates.
    double density() const;
    /// From the object's own coordinates to the window's device pixels, as the object stands now.
    QTransform toDevicePixels() const;

    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    class Pivot;

    void* qt_metacast(const char* className) final;
    static void announceDensity(QQuickItem& item);
    static void disposeInside(QQuickItem& item);

    Pivot* pivot_ = nullptr;
    std::optional<QRectF> hitArea_;
    bool shown_ = true;
    bool disposed_ = false;
};

} // namespace tendrel
