#pragma once

#include "platform/display/Stage.h"
#include "support/TestRuntime.h"

namespace tendrel {

/// A phone in a test's hands: stepped time, an offscreen window, and real pointer and key events. Places are in points.
class TestDevice : public TestRuntime {
public:
    /// Without a size, what TENDREL_SCREEN asks for, or 640x1136.
    explicit TestDevice(QSize screenSize = {});

    /// Taps the frontmost object that shows exactly this text, or a picture of this name, or has this name. Like a
    /// person, it waits out the time of a double tap where the rest of one would not reach the object; `tapAt` and
    /// `press` do not.
    TestDevice& tap(const QString& label);
    TestDevice& tap(const DisplayObject& object);
    TestDevice& tapAt(QPointF place);
    /// Moves the finger evenly, lets it rest so that nothing is flung, and lifts it.
    TestDevice& drag(QPointF from, QPointF to, Duration time = 320ms);
    TestDevice& press(QPointF place);
    TestDevice& moveTo(QPointF place, Duration time = 160ms);
    TestDevice& release();
    /// The pointer events that follow carry time stamps this much before the device's clock, as those that waited
    /// while the app was busy.
    TestDevice& lagPointer(Duration lag);

    /// Types into the field that has the focus: Latin characters as keys, others through the input method.
    TestDevice& type(const QString& text);
    /// Taps the field that shows `label` as its prompt or its text, and replaces its text.
    TestDevice& type(const QString& label, const QString& text);
    /// Puts the text on the clipboard and pastes it into the field that has the focus, with ctrl+v.
    TestDevice& paste(const QString& text);
    /// Hands the text to the field that has the focus as one commit of an input method.
    TestDevice& commit(const QString& text);
    TestDevice& pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {});
    TestDevice& back() { return pressKey(Qt::Key_Back); }

    /// The objects that are visible within the screen, from back to front. One may cover another.
    std::vector<DisplayObject*> shownObjects();
    /// Each object's whole text, also where it is drawn shortened or cut.
    QStringList texts();
    /// The texts as they are drawn: shortened, or with lines cut off, where the field lays them out so, and without
    /// what the screen's edges or a clipping parent cut off.
    QStringList drawnTexts();
    static QString drawnText(const DisplayObject& object);
    /// Null when nothing on the screen answers to the label, as `tap` understands it.
    DisplayObject* find(const QString& label);
    bool shows(const QString& label) { return find(label) != nullptr; }
    /// What `find` finds. Throws when there is none, so that a test that looks at it fails instead of crashing.
    DisplayObject& the(const QString& label);

    template <class T>
    std::vector<T*> findAll() {
        std::vector<T*> found;
        for (DisplayObject* object : shownObjects())
            if (auto* match = dynamic_cast<T*>(object))
                found.push_back(match);
        return found;
    }
    /// The frontmost object of that class on the screen. Throws when there is none.
    template <class T>
    T& the() {
        const auto found = findAll<T>();
        if (found.empty())
            throw Error(QString("Nothing on the screen is a ") + typeid(T).name());
        return *found.back();
    }

    QImage picture();
    QColor colorAt(QPointF place) { return picture().pixelColor((place * stage_.pixelsPerPoint()).toPoint()); }
    void save(const QString& pngPath);
    int framesDrawn() const { return framesDrawn_; }

private:
    void sendPointer(QEvent::Type type);

    int framesDrawn_ = 0;
    Stage stage_;
    QPointF finger_;
    Duration pointerLag_{};
};

} // namespace tendrel
