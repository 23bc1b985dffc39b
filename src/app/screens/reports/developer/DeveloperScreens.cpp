#include "app/screens/common/DesktopScreen.h"
#include "platform/controls/Button.h"
#include "platform/display/Bitmap.h"

namespace tendrel {
namespace {

/// A page for trying out the navigator. It builds its content when the transition to it is over.
class DeveloperScreen : public DesktopScreen {
protected:
    using DesktopScreen::DesktopScreen;

    virtual void build() = 0;

    void addEventButton(const QString& label, QPointF place, const QString& event) {
        auto& button = add<Button>(label);
        button.setPosition(place);
        button.triggered.connect(*this, [this, event] { dispatched.emit(event); });
    }

private:
    void initialize() final {
        owner()->transitionComplete.connect(*this, [this] { build(); });
    }
};

/// Shows a drawing sample on each layer.
class TestScreen final : public DeveloperScreen {
public:
    static constexpr auto NAME = "TestScreen";
    TestScreen() : DeveloperScreen(NAME) {}

private:
    void build() override {
        addEventButton("goTest2", {100, 350}, Screens::SHOW_TEST_2_SCREEN);
        add<Image>(Texture(transparentBitmap({400, 200}, 1))).setPosition(100, 50);
        classicDisc_ = MyTools::popupLayout->add<Shape>().drawCircle({30, 230}, 30, Qt::red);

        Shape disc;
        disc.drawCircle({60, 60}, 60, Qt::red);
        add<Image>(Texture(drawToBitmap(disc, {0, 0, 120, 120})), HALF_SCALE).setY(300);
    }

    void onDispose() override {
        DeveloperScreen::onDispose();
        classicDisc_.reset();
    }

    Owned<Shape> classicDisc_;
};

/// Has nothing but the way back.
class Test2Screen final : public DeveloperScreen {
public:
    static constexpr auto NAME = "Test2Screen";
    Test2Screen() : DeveloperScreen(NAME) {}

    void onBind() {}

private:
    void build() override { addEventButton("goTest", {100, 150}, Screens::SHOW_TEST_SCREEN); }
};

} // namespace

const ScreenClass Screens::TEST = ScreenClass::of<TestScreen>();
const ScreenClass Screens::TEST2 = ScreenClass::of<Test2Screen>();

} // namespace tendrel
