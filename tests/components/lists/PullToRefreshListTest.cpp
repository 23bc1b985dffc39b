#include "components/lists/PullToRefreshList.h"

#include "components/sound/SoundRecords.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/Quad.h"
#include "shared/names/CoreConst.h"
#include "support/AppAtlas.h"
#include "support/NotificationWatch.h"
#include "support/TestDevice.h"

namespace tendrel {
namespace {

struct PullColumn : Test, TestDevice, NotificationWatch {
    PullColumn() {
        loadAppAtlas();
        list = &stage().gpuRoot().add<PullToRefreshList>();
        list->setSize(325, 568);
    }

    void addRows(int count) {
        while (count-- > 0)
            list->addItem<Quad>(320, 100, Qt::white);
    }
    bool showsPicture(const QString& name) { return shows("pullToFresh/" + name); }

    PullToRefreshList* list = nullptr;
    std::vector<PlaySoundEffectVO>& sounds = record(CoreConst::PLAY_EFFECT_SOUND);
};

auto isSound(const char* type) {
    return AllOf(testing::Field(&PlaySoundEffectVO::type, type), testing::Field(&PlaySoundEffectVO::volume, 0.5));
}

TEST_F(PullColumn, SoundsAtEachCrossingAndDoesNotRefreshOncePushedBack) {
    addRows(2);
    press({100, 50}).moveTo({100, 250});
    EXPECT_TRUE(showsPicture("upTips"));
    EXPECT_TRUE(shows("--:--:--"));
    moveTo({100, 150});
    EXPECT_TRUE(showsPicture("downTips"));
    advance(200ms);
    release().advance(1s);

    EXPECT_THAT(sounds, ElementsAre(isSound("pull"), isSound("release")));
    EXPECT_FALSE(list->isLoading());
}

TEST_F(PullColumn, KeepsItsHeaderInViewUntilTheRefreshEnds) {
    addRows(2);
    drag({100, 50}, {100, 300}).advance(1s);
    EXPECT_TRUE(list->isLoading());
    EXPECT_TRUE(showsPicture("loadingTips"));
    EXPECT_EQ(list->getItemAt(0).stageBounds().top(), 50);

    drag({100, 100}, {100, 400});
    list->endRefresh();
    const QString time = now().toString("HH:mm:ss");
    advance(1s);
    EXPECT_EQ(list->getItemAt(0).stageBounds().top(), 0);
    EXPECT_THAT(sounds, ElementsAre(isSound("pull")));
    EXPECT_TRUE(isIdle());
    EXPECT_TRUE(press({100, 50}).moveTo({100, 150}).shows(time));
}

TEST_F(PullColumn, SettlesWhenTheRefreshEndsAtOnce) {
    addRows(2);
    drag({100, 50}, {100, 300});
    list->endRefresh();
    advance(1s);
    EXPECT_EQ(list->getItemAt(0).stageBounds().top(), 0);
    EXPECT_THAT(sounds, ElementsAre(isSound("pull")));
}

TEST_F(PullColumn, IsAPlainColumnWithPullRefreshOff) {
    list->setUsePullRefresh(false);
    addRows(2);
    drag({100, 50}, {100, 300});
    EXPECT_FALSE(list->isLoading());
    EXPECT_THAT(texts(), IsEmpty());
    EXPECT_THAT(sounds, IsEmpty());
}

TEST_F(PullColumn, OffersMoreOnlyBelowTallContent) {
    addRows(3);
    list->addItemComplete();
    EXPECT_FALSE(list->hasMore());
    addRows(7);
    EXPECT_FALSE(list->hasMore());
    list->addItemComplete();
    list->setVerPosition(list->verPosition());
    EXPECT_TRUE(showsPicture("moreTips"));

    drag({100, 400}, {100, 250}).advance(1s);
    EXPECT_TRUE(showsPicture("loadingTips"));
    list->ovuLoad();
    EXPECT_TRUE(showsPicture("moreTips"));
    EXPECT_EQ(list->numShowPage, 2);
}

TEST_F(PullColumn, LoadsMoreFromAPullThatEndsJustAtItsDistanceBeyondTheEnd) {
    addRows(10);
    list->addItemComplete();
    list->setVerPosition(list->verPosition());
    const auto& scroller = the<ScrollContainer>();
    const auto pullBeyondTheEnd = [&](double fingerTravel) {
        press({100, 400}).moveTo({100, 400 - fingerTravel}).advance(160ms);
        return scroller.scrollPosition() - scroller.maxScrollPosition();
    };

    ASSERT_LT(pullBeyondTheEnd(49.5), 15);
    release().advance(1s);
    EXPECT_TRUE(showsPicture("moreTips"));
    ASSERT_EQ(pullBeyondTheEnd(50), 15);
    release().advance(1s);
    EXPECT_TRUE(showsPicture("loadingTips"));
}

TEST_F(PullColumn, HidesRowsOutOfViewAndShowsThoseThatMoveIn) {
    addRows(20);
    list->setVerPosition(510);
    EXPECT_FALSE(list->getItemAt(4).isShown());
    EXPECT_TRUE(list->getItemAt(10).isShown());
    EXPECT_FALSE(list->getItemAt(11).isShown());
    list->removeItemAt(6, PullToRefreshList::Removal::Dispose);
    EXPECT_TRUE(list->getItemAt(10).isShown());
    list->setHeight(700);
    settle();
    EXPECT_TRUE(list->getItemAt(11).isShown());
}

} // namespace
} // namespace tendrel
