/*
 * Lists run on a test device, and most tests judge them by what is on the screen: which numbers
 * show and where their tops lie. The fixture builds a 320 by 400 list of numbered rows whose
 * heights differ by item, so positions can be worked out by hand while the list has to measure.
 * Tests then drag, fling, scroll or change the shared item collection and look again. Standard
 * rows, grouped lists and a plain scroll container follow with their own setup.
 */
#include "platform/controls/List.h"

#include "platform/controls/GroupedList.h"
#include "platform/controls/Label.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/Quad.h"
#include "platform/display/Tap.h"
#include "support/TestDevice.h"

#include <numeric>

namespace tendrel {
namespace {

std::vector<int> numbers(int count, int first = 0) {
    std::vector<int> items(count);
    std::iota(items.begin(), items.end(), first);
    return items;
}

/// 40, 60 or 80 points high, by its item. A tap toggles its selection.
class NumberRow final : public GroupedItemRenderer<int> {
public:
    static inline int made = 0;
    static inline int commits = 0;

    NumberRow() { ++made; }

private:
    void initialize() override {
        // A tap only toggles the row's own flag. The list has to turn that into its selection,
        // which is what the selection test checks.
        onTap(*this, TapRule::Near, [this] { setSelected(!isSelected()); });
    }
    void commitData() override {
        ++commits;
        // Rows are filled again with other items, so both height and label must be set here each
        // time; anything left out would show the item before.
        face_.setSize(width(), 40 + 20 * (data() % 3));
        label_.setText(QString::number(data()));
    }

    Quad& face_ = add<Quad>(0, 0, Qt::white);
    Label& label_ = add<Label>();
};

struct Lists : Test, TestDevice {
    // Taken by value, yet later changes to the caller's collection reach the list: copies share
    // their items.
    List<int>& addList(ListCollection<int> items) {
        auto& list = stage().gpuRoot().add<List<int>>();
        list.setSize(320, 400);
        list.setItemRenderer<NumberRow>();
        list.setDataProvider(items);
        settle();
        return list;
    }

    double topOf(int item) {
        const DisplayObject* label = find(QString::number(item));
        // NAN equals nothing, itself included, so a row that is not shown fails a comparison
        // instead of passing by chance.
        return label ? label->stageBounds().top() : NAN;
    }
};

TEST_F(Lists, ShowTenThousandItemsInAScreenfulOfRows) {
    auto& list = addList(numbers(10'000));
    drag({100, 390}, {100, 10});
    EXPECT_FALSE(shows("0"));

    list.scrollToEnd(300ms);
    advance(2s);
    // 9'999 divides by three, so its row is 40 high and starts at 400 - 40 = 360. 9'998 leaves 2,
    // is 80 high and starts at 280.
    EXPECT_EQ(topOf(9'999), 360);
    EXPECT_EQ(topOf(9'998), 280);
    // Three rows take 180 points, so about seven fill the list. The bound allows some spares but
    // no row per item.
    EXPECT_LE(NumberRow::made, 13);
    EXPECT_TRUE(isIdle());

    // The count is static and is not reset, so only the difference tells what this drag filled.
    const int commits = NumberRow::commits;
    drag({100, 100}, {100, 300});
    EXPECT_LE(NumberRow::commits - commits, 6) << "only rows that come into view are filled";
}

TEST_F(Lists, FollowTheFingerOverRowsOfUnknownHeight) {
    addList(numbers(1'000)).scrollToEnd();
    // The first move gets the drag going; the position is read after it, so the slack before a
    // drag starts does not enter the result.
    press({100, 10}).moveTo({100, 60});
    const double before = topOf(996);
    moveTo({100, 160});
    EXPECT_NEAR(topOf(996), before + 100, 0.5);
}

TEST_F(Lists, KeepFlyingWhileRowsAreMeasured) {
    auto& list = addList(numbers(1'000));
    list.scrollToEnd();
    press({100, 50}).moveTo({100, 350}, 96ms).release();
    advance(5s);
    // The finger's 300 points alone would leave rows of about 988 to 994 in view. Lower numbers
    // show that the list flew on while it met rows it had not measured.
    EXPECT_THAT(texts(), Each(ResultOf([](const QString& text) { return text.toInt(); }, Lt(985))));
}

TEST_F(Lists, ReturnToTheSameRowsAtAKeptPosition) {
    auto& first = addList(numbers(60));
    for (int drags = 0; drags < 4; ++drags)
        drag({100, 390}, {100, 10});
    const double position = first.scrollPosition();
    ASSERT_THAT(texts(), Not(IsEmpty()));
    const int item = texts().first().toInt() + 2;
    const double top = topOf(item);
    // The first list must go before the second is built, or topOf() could find its labels instead.
    first.dispose();

    addList(numbers(60)).scrollTo(position);
    EXPECT_EQ(topOf(item), top);
}

TEST_F(Lists, LeaveTheRowsInViewInPlaceWhenItemsComeOrGoAbove) {
    ListCollection items(numbers(30, 100));
    auto& list = addList(items);
    // The twenty new rows lie above item 100, so the list must move its scroll position by their
    // height to keep that row at 0.
    items.insert(0, numbers(20));
    EXPECT_EQ(topOf(100), 0);
    items.removeAt(3);
    EXPECT_EQ(topOf(100), 0);

    list.scrollTo(0);
    EXPECT_EQ(topOf(0), 0);
    // Here the topmost row itself goes, so the next item takes its place.
    items.removeAt(0);
    EXPECT_EQ(topOf(1), 0);
    items.clear();
    EXPECT_THAT(texts(), IsEmpty());
}

TEST_F(Lists, ChangeNothingForAnIndexOrAnItemThatNamesNothing) {
    ListCollection items(numbers(3, 10));
    auto& list = addList(items);
    std::vector<ListChange::Kind> changes;
    items.changed().connect(list, [&](const ListChange& change) {
        // A change that covers no items counts as no change.
        if (change.count > 0)
            changes.push_back(change.kind);
    });
    // Valid indices are 0 to 2; these are the neighbours on both sides.
    for (const int index : {-1, 3}) {
        items.removeAt(index);
        items.updateAt(index);
    }
    items.remove(99);

    EXPECT_THAT(items.items(), ElementsAre(10, 11, 12));
    EXPECT_THAT(changes, IsEmpty());
    EXPECT_THAT(texts(), ElementsAre("10", "11", "12"));
}

TEST_F(Lists, KeepTheSelectionWithTheItems) {
    ListCollection items(numbers(100));
    auto& list = addList(items);
    // Turns indices into items, because indices shift when items come and go while the items stay
    // comparable.
    const auto selected = [&list] {
        std::vector<int> values;
        for (const int index : list.selectedIndices())
            values.push_back(list.dataProvider().at(index));
        return values;
    };
    tap("1").tap("2");
    EXPECT_THAT(selected(), ElementsAre(2));

    list.setSelectionMode(SelectionMode::Multiple);
    // 2 is still selected from before; 0 is tapped twice and drops out, which leaves 2, 3 and 4.
    tap("4").tap("0").tap("3").tap("0");
    items.remove(3);
    // Items 2 and 4 now stand at indices 3 and 4, so a selection kept by old index would name the
    // wrong items.
    items.insert(0, {500});
    list.scrollToEnd();
    // Rows that are used again for the last items must not bring along the selected look of the
    // items they showed before.
    EXPECT_THAT(findAll<NumberRow>(), Each(Property(&ListRow::isSelected, false)));
    EXPECT_THAT(selected(), ElementsAre(2, 4));

    list.selectAll();
    EXPECT_THAT(findAll<NumberRow>(), Each(Property(&ListRow::isSelected, true)));
    list.setDataProvider(numbers(5));
    EXPECT_THAT(selected(), IsEmpty());
}

TEST_F(Lists, TriggerAStandardRowOnATapAndNotOnADrag) {
    const auto item = std::make_shared<QString>("旧");
    auto& list = stage().gpuRoot().add<List<std::shared_ptr<QString>>>();
    list.setSize(320, 400);
    // One row does not fill 400 points; without this the drag below would have nothing to scroll.
    list.setAlwaysScrolls(true);
    list.setStandardRows([](const auto& text) { return RowText{*text}; });
    list.setDataProvider(std::vector{item});
    // Disposing the list inside its own signal also makes a trigger visible: the text is gone
    // afterwards.
    list.triggered.connect(list, [&] { list.dispose(); });

    drag({100, 20}, {100, 200}).advance(1s);
    *item = "新";
    // The text was changed behind the shared pointer, which the collection cannot notice, so it
    // has to be told.
    list.dataProvider().updateAt(0);
    EXPECT_FALSE(tap("新").shows("新"));
}

TEST_F(Lists, PutEachGroupUnderItsHeader) {
    auto& list = stage().gpuRoot().add<GroupedList<int, NumberRow>>();
    list.setSize(320, 400);
    list.setGroups({{"今天", {7}}, {"空", {}}, {"历史", {8, 9}}});
    EXPECT_THAT(texts(), ElementsAre("今天", "7", "空", "历史", "8", "9"));
    const auto& last = the<NumberRow>();
    // Layout indices count headers too: headers take 0, 2 and 3, the items 1, 4 and 5. Item 9 is
    // the second of the third group.
    EXPECT_EQ(std::tuple(last.groupIndex, last.itemIndex, last.layoutIndex), std::tuple(2, 1, 5));
}

TEST_F(Lists, StopScrollingUnderAFingerUntilItIsLifted) {
    auto& list = addList(numbers(100));
    press({100, 300});
    list.stopScrolling();
    // The rest of the same touch must not scroll; the drag after it is a new touch and does.
    moveTo({100, 100}).release();
    EXPECT_EQ(list.scrollPosition(), 0);
    drag({100, 300}, {100, 100});
    EXPECT_GT(list.scrollPosition(), 100);
}

TEST_F(Lists, RestackAContainerWhenAChildGrowsOrGoes) {
    auto& column = stage().gpuRoot().add<ScrollContainer>();
    column.setSize(320, 100);
    column.setLayout({.gap = 10, .top = 5, .bottom = 20});
    auto& first = column.content().add<Quad>(320, 30, Qt::red);
    auto& second = column.content().add<Quad>(320, 30, Qt::blue);
    drag({100, 90}, {100, 10});
    // 5 + 30 + 10 = 45. With the second quad and the bottom margin the content is 95 high, which
    // fits into 100.
    EXPECT_EQ(second.stageBounds().top(), 45) << "content that fits does not move";

    first.setHeight(200);
    column.scrollToEnd();
    // The content is now 265 high; at its end the margin of 20 lies below the quad, so it ends at
    // 100 - 20.
    EXPECT_EQ(second.stageBounds().bottom(), 80);
    first.dispose();
    settle();
    // What is left is 55 high and fits again, so the scroll position must also go back to 0.
    EXPECT_EQ(second.stageBounds().top(), 5);
}

} // namespace
} // namespace tendrel
