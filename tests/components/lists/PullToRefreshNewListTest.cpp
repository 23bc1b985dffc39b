#include "components/lists/PullToRefreshNewList.h"

#include "components/lists/BaseListItemRenderer.h"
#include "platform/display/MovieClip.h"
#include "platform/io/Files.h"
#include "shared/state/Global.h"
#include "support/AppAtlas.h"
#include "support/TestDevice.h"

namespace tendrel {
namespace {

using Status = PullSigns::Status;

std::vector<QString> rows(const QString& name, int count) {
    std::vector<QString> items;
    for (int index = 0; index < count; ++index)
        items.push_back(name + QString::number(index));
    return items;
}

struct PullList : Test, TestDevice {
    template <class Twin = PullToRefreshNewList<QString>>
    void open(std::vector<QString> items) {
        list = &stage().gpuRoot().add<Twin>();
        list->setSize(320, 480);
        list->setStandardRows([](const QString& text) { return RowText{text}; });
        list->setDataProvider(std::move(items));
        list->newerWanted().connect(*list, [this] { wanted << "newer"; });
        list->olderWanted().connect(*list, [this] { wanted << "older"; });
        settle();
    }

    void pullDown() { drag({100, 50}, {100, 350}).advance(1s); }
    void pullUp() { drag({100, 400}, {100, 100}).advance(1s); }
    double topOf(const QString& text) { return find(text) ? find(text)->stageBounds().top() : NAN; }

    PullToRefreshNewList<QString>* list = nullptr;
    QStringList wanted;
};

TEST_F(PullList, AsksOnceForNewerRecordsAndLoadsUntilItGetsThem) {
    loadAppAtlas();
    open(rows("甲", 3));
    press({100, 50}).moveTo({100, 350});
    EXPECT_EQ(list->status(), Status::Pull);
    moveTo({100, 150}).advance(200ms);
    release().advance(1s);
    EXPECT_THAT(wanted, IsEmpty());

    pullDown();
    pullDown();
    EXPECT_THAT(wanted, ElementsAre("newer"));
    EXPECT_EQ(topOf("甲0"), 54);

    list->setDataProvider(rows("乙", 3));
    advance(1s);
    EXPECT_EQ(topOf("乙0"), 0);
    EXPECT_TRUE(isIdle());
}

TEST_F(PullList, AsksForOlderRecordsOnlyWithItemsAndWhenAllowed) {
    loadAppAtlas();
    open({});
    EXPECT_EQ(list->status(), Status::Loading);
    list->stopLoading();
    pullUp();
    EXPECT_THAT(wanted, ElementsAre("newer")) << "the first loading is announced at the next rest";

    wanted.clear();
    list->appendOldData(rows("甲", 10));
    list->setNeedBottomLoad(false);
    pullUp();
    EXPECT_THAT(wanted, IsEmpty());

    list->setNeedBottomLoad(true);
    pullUp();
    EXPECT_THAT(wanted, ElementsAre("older"));
    const double top = topOf("甲9");
    list->appendOldData(rows("乙", 10));
    EXPECT_EQ(topOf("甲9"), top);
    EXPECT_EQ(topOf("乙0"), top + 48);
}

TEST_F(PullList, ShowsACentredSpinnerUntilItHasACollection) {
    loadAppAtlas();
    stage().gpuRoot().add<PullToRefreshNewList<QString>>().setSize(320, 480);
    advanceFrames(1);
    ASSERT_THAT(findAll<MovieClip>(), SizeIs(1));
    EXPECT_NEAR(findAll<MovieClip>().front()->stageBounds().center().x(), 160, 1);
}

TEST_F(PullList, ShowsNoSpinnerWhenItGetsItsItemsBeforeTheStage) {
    loadAppAtlas();
    auto filled = std::make_unique<PullToRefreshNewList<QString>>();
    filled->setSize(320, 480);
    filled->setStandardRows([](const QString& text) { return RowText{text}; });
    filled->setDataProvider(rows("甲", 3));
    stage().gpuRoot().add(std::move(filled));

    advance(1s);
    EXPECT_THAT(findAll<MovieClip>(), IsEmpty());
    EXPECT_TRUE(isIdle());
}

TEST_F(PullList, StopsLoadingAtAnEmptyReplyWithinItsFirstFrame) {
    loadAppAtlas();
    open({});
    list->setDataProvider({});

    advance(1s);
    EXPECT_EQ(list->status(), Status::Clear);
}

TEST_F(PullList, ComesBackWhenLoadingEndsBeforeItHasComeToRest) {
    loadAppAtlas();
    open(rows("甲", 3));
    drag({100, 50}, {100, 350});
    list->stopLoading();
    advance(2s);
    EXPECT_EQ(topOf("甲0"), 0);
    EXPECT_THAT(wanted, ElementsAre("newer"));
}

TEST_F(PullList, OfTheChatNeedsNoAppAtlasAndPutsNewRowsAboveTheView) {
    Global::setDocument(directories().application + "/assets/sdcard");
    open<mycomponent::PullToRefreshNewList<QString>>(rows("甲", 12));
    pullDown();
    EXPECT_THAT(findAll<MovieClip>(), SizeIs(1));
    const double top = topOf("甲0");

    list->appendNewData(rows("乙", 10));
    EXPECT_EQ(topOf("甲0"), top);
    EXPECT_EQ(topOf("乙9"), top - 48);
    EXPECT_THAT(findAll<MovieClip>(), IsEmpty());
}

/// Whether the chat's packaged picture is replaced by one without transparency.
struct ChatPictures : PullList, WithParamInterface<bool> {};

TEST_P(ChatPictures, AreTheListsOwnOnlyWhileItLives) {
    const QString packaged = directories().application + "/assets/sdcard";
    Global::setDocument(packaged);
    if (GetParam()) {
        const QString atlas = "/" + Global::localPath + "tendrel/textures/chat";
        Global::setDocument(directories().documents);
        ASSERT_TRUE(writeFile(directories().documents + atlas + ".xml", readFile(packaged + atlas + ".xml").value()));
        ASSERT_TRUE(QImage(packaged + atlas + ".png")
                        .convertToFormat(QImage::Format_RGB32)
                        .save(directories().documents + atlas + ".png"));
    }
    open<mycomponent::PullToRefreshNewList<QString>>({});
    const QImage shown = the<MovieClip>().texture().picture();
    ASSERT_FALSE(shown.isNull());
    EXPECT_FALSE(shown.isDetached());

    list->dispose();
    settle();
    EXPECT_TRUE(shown.isDetached());
}

INSTANTIATE_TEST_SUITE_P(, ChatPictures, Values(false, true),
                         [](const auto& opaque) { return opaque.param ? "Opaque" : "Packaged"; });

TEST_F(PullList, RendererCommitsOnlyWhatChangedAndMustBeCompleted) {
    struct Counting : BaseListItemRenderer<int> {
        void initialize() override {}
        void commitData() override { ++commits; }
        int commits = 0;
    };
    auto& row = stage().gpuRoot().add<Counting>();
    for (const int item : {7, 7, 8}) {
        row.setData(item);
        row.setSelected(!row.isSelected());
        row.validate();
    }
    EXPECT_EQ(row.commits, 2);

    auto& bare = stage().gpuRoot().add<mycomponent::BaseListItemRenderer<int>>();
    EXPECT_THAT([&] { bare.validate(); }, ThrowsMessage<Error>(StrEq("ItemRender子类需重写initialize方法")));
    row.setFactoryID("a");
    bare.setFactoryID("a");
    EXPECT_EQ(row.factoryID() + '|' + bare.factoryID(), "|a");
}

} // namespace
} // namespace tendrel
