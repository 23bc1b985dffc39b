/*
 * Drives a Qt Quick window as a finger and a keyboard would, and reads back what it shows. Pointer
 * gestures end in `sendPointer`, which sends one mouse event at `finger_` and steps one frame;
 * keys and commits are sent directly and then settled. Lookups walk the item tree afresh through
 * `shownObjects`, so the pointers they return last only as long as the objects themselves.
 * `finger_` carries the place from one gesture step to the next, so `press` comes before `moveTo`
 * and `release`.
 */
#include "support/TestDevice.h"

#include "platform/display/Image.h"
#include "platform/display/TextField.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickWindow>

namespace tendrel {
namespace {

/// Long enough for a scroller to forget the finger's speed.
constexpr Duration REST = 160ms;

QSize chooseScreen(QSize asked) {
    const QSize requested = Runtime::requestedScreenSize();
    return asked.isValid() ? asked : requested.isValid() ? requested : QSize(640, 1136);
}

// Adds a parent before its children. A hidden or fully transparent item ends the walk for its
// whole subtree, while one that merely lies outside the view does not, because its children may
// reach into it.
void collectShown(QQuickItem& item, QRectF view, std::vector<DisplayObject*>& shown) {
    if (!item.isVisible() || item.opacity() == 0)
        return;
    // `view` is a copy, so the clip narrows it for this item and its descendants but not for its
    // siblings.
    if (item.clip())
        view &= item.mapRectToScene(item.clipRect());
    auto* object = DisplayObject::from(&item);
    if (object && item.mapRectToScene(object->localBounds()).intersects(view))
        shown.push_back(object);
    for (QQuickItem* child : item.childItems())
        collectShown(*child, view, shown);
}

bool answersTo(const DisplayObject& object, const QString& label) {
    const auto* image = dynamic_cast<const Image*>(&object);
    return object.visibleText() == label || object.name() == label || (image && image->texture().name() == label);
}

} // namespace

TestDevice::TestDevice(QSize screenSize) : stage_(chooseScreen(screenSize)) {
    QObject::connect(&stage_.window(), &QQuickWindow::afterRendering, [this] { ++framesDrawn_; });
    // Qt Quick does not render a window until it is exposed, so nothing can be drawn or tapped
    // before this.
    EXPECT_TRUE(waitUntil([this] { return stage_.window().isExposed(); }));
}

TestDevice& TestDevice::tap(const QString& label) {
    if (const DisplayObject* object = find(label))
        return tap(*object);
    throw Error("Cannot tap \"" + label + "\" among: " + texts().join(" | "));
}

TestDevice& TestDevice::tap(const DisplayObject& object) {
    // If the object settles at 900 ms and the clock stands at 700 ms, this waits 200 ms. The
    // centre is read afterwards, so an object that moved meanwhile is still hit; it must survive
    // the wait.
    if (const Duration settled = stage_.settledAt(object); settled > elapsed())
        advance(settled - elapsed());
    return tapAt(object.stageBounds().center());
}

TestDevice& TestDevice::tapAt(QPointF place) {
    return press(place).release();
}

TestDevice& TestDevice::drag(QPointF from, QPointF to, Duration time) {
    press(from).moveTo(to, time).advance(REST);
    return release();
}

TestDevice& TestDevice::press(QPointF place) {
    finger_ = place;
    sendPointer(QEvent::MouseButtonPress);
    return *this;
}

TestDevice& TestDevice::moveTo(QPointF place, Duration time) {
    const QLineF path(finger_, place);
    // The division rounds down: 170 ms with frames of 16 ms gives 10 steps. At least one step is
    // made, so even a time of zero reaches `place`, and the last step lands exactly on it.
    const auto steps = std::max<qint64>(time / frameLength(), 1);
    for (qint64 step = 1; step <= steps; ++step) {
        finger_ = path.pointAt(double(step) / steps);
        sendPointer(QEvent::MouseMove);
    }
    return *this;
}

TestDevice& TestDevice::release() {
    sendPointer(QEvent::MouseButtonRelease);
    return *this;
}

TestDevice& TestDevice::lagPointer(Duration lag) {
    pointerLag_ = lag;
    return *this;
}

void TestDevice::sendPointer(QEvent::Type type) {
    settle();
    const QPointF place = stage_.gpuRoot().mapToScene(finger_);
    // A move has no button of its own but reports the left one as held; a release names the left
    // button and reports none held. With 500 ms elapsed and a lag of 200 ms, the time stamp is
    // 301.
    QMouseEvent event(type, place, place, stage_.window().mapToGlobal(place),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
    // Qt takes a time stamp of 0 for none.
    event.setTimestamp((elapsed() - pointerLag_).count() + 1);
    QGuiApplication::sendEvent(&stage_.window(), &event);
    advanceFrames(1);
}

TestDevice& TestDevice::type(const QString& text) {
    // Goes by code points, so a character made of two UTF-16 units is committed whole.
    for (const char32_t character : text.toStdU32String()) {
        const QString typed = QString::fromUcs4(&character, 1);
        if (character < 0x80) {
            // Qt's key codes for letters are those of the capitals: "a" is sent as `Key_A` with
            // the text "a".
            pressKey(Qt::Key(QChar::toUpper(character)), {}, typed);
            continue;
        }
        commit(typed);
    }
    settle();
    return *this;
}

TestDevice& TestDevice::paste(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    return pressKey(Qt::Key_V, Qt::ControlModifier);
}

TestDevice& TestDevice::commit(const QString& text) {
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QGuiApplication::sendEvent(stage_.window().focusObject(), &commit);
    settle();
    return *this;
}

TestDevice& TestDevice::type(const QString& label, const QString& text) {
    // The label is looked up before the old text is cleared, since that text may be what it
    // matches.
    return tap(label).pressKey(Qt::Key_A, Qt::ControlModifier).pressKey(Qt::Key_Backspace).type(text);
}

TestDevice& TestDevice::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, modifiers, text);
        QGuiApplication::sendEvent(&stage_.window(), &event);
    }
    settle();
    return *this;
}

std::vector<DisplayObject*> TestDevice::shownObjects() {
    // Settling first lets pending changes take effect before the tree is read.
    settle();
    std::vector<DisplayObject*> shown;
    collectShown(*stage_.window().contentItem(), {QPointF(), stage_.window().size()}, shown);
    return shown;
}

QStringList TestDevice::texts() {
    QStringList shown;
    for (const DisplayObject* object : shownObjects())
        if (!object->visibleText().isEmpty())
            shown.append(object->visibleText());
    return shown;
}

QStringList TestDevice::drawnTexts() {
    QStringList drawn;
    for (const DisplayObject* object : shownObjects())
        if (const QString text = drawnText(*object); !text.isEmpty())
            drawn.append(text);
    return drawn;
}

QString TestDevice::drawnText(const DisplayObject& object) {
    const auto* field = dynamic_cast<const TextField*>(&object);
    if (!field)
        return object.visibleText();
    // Without a window there is no scene to clip against, so the text is returned as laid out.
    if (!field->window())
        return field->drawnText();
    QRectF view({}, field->window()->size());
    // Starts at the field itself, so its own clip counts along with those of its ancestors. The
    // remaining rectangle is in scene coordinates and is mapped back into the field's below.
    for (const QQuickItem* item = field; item; item = item->parentItem())
        if (item->clip())
            view &= item->mapRectToScene(item->clipRect());
    return field->drawnText(field->mapRectFromScene(view));
}

DisplayObject* TestDevice::find(const QString& label) {
    const auto shown = shownObjects();
    // Searches backwards because the list runs from back to front: of two objects with the same
    // label, the front one is found.
    const auto found = std::find_if(shown.rbegin(), shown.rend(), [&](auto* each) { return answersTo(*each, label); });
    return found == shown.rend() ? nullptr : *found;
}

DisplayObject& TestDevice::the(const QString& label) {
    if (DisplayObject* found = find(label))
        return *found;
    throw Error("Nothing on the screen answers to \"" + label + '"');
}

QImage TestDevice::picture() {
    settle();
    return stage_.window().grabWindow();
}

void TestDevice::save(const QString& pngPath) {
    // `QImage::save` does not create missing folders.
    QFileInfo(pngPath).dir().mkpath(".");
    if (!picture().save(pngPath))
        throw Error("Cannot write " + pngPath);
}

} // namespace tendrel
