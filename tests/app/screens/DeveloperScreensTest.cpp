/*
 * Follows the buttons between the two developer screens by means of the announced screen table,
 * and checks that leaving a screen clears what it put on the pop-up layer. The constructor signs
 * in, so both tests start inside the running app.
 */
#include "app/desktop/ViewManagerProxy.h"
#include "app/state/MyTools.h"
#include "components/navigator/AppBaseScreen.h"
#include "shared/names/TendrelConst.h"
#include "support/Parent.h"

namespace tendrel {
namespace {

struct DeveloperScreens : AppTest {
    DeveloperScreens() { parent.signIn(); }
};

TEST_F(DeveloperScreens, LeadToEachOtherThroughTheScreenTableWithoutAnyRequest) {
    std::map<QString, NavigatorEntry> table;
    // The listener has to be in place before the proxy is registered, because registering it
    // announces the entries that fill the table.
    Facade::core().listen(parent, TendrelConst::ADD_SCREEN, [&](const std::any& body) {
        const auto& entry = std::any_cast<const NavigatorEntry&>(body);
        table[entry.id] = entry;
    });
    Facade::core().registerProxy<ViewManagerProxy>();
    server.forgetRequests();

    QString id = TendrelConst::TEST_SCREEN;
    for (const auto* button : {"goTest2", "goTest", "goTest2"}) {
        parent.open(*table.at(id).screen);
        // The event name is looked up in the current screen's own entry. An unknown event or
        // screen makes at() throw, so a broken link cannot pass unnoticed.
        parent.the<AppBaseScreen>().dispatched.connect(
            parent, [&](const QString& event) { id = table.at(id).events.at(event); });
        parent.tap(button);
    }
    EXPECT_EQ(id, TendrelConst::TEST_2_SCREEN);
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(DeveloperScreens, TakeTheirDiscOffThePopUpLayerWhenLeft) {
    const int before = MyTools::popupLayout->numChildren();
    parent.open(Screens::TEST);
    EXPECT_EQ(parent.colorAt({30, 230}), QColor(Qt::red));
    EXPECT_EQ(parent.colorAt({30, 330}), QColor(Qt::red));

    parent.open(Screens::TEST2);
    EXPECT_EQ(MyTools::popupLayout->numChildren(), before);
}

} // namespace
} // namespace tendrel
