/*
 * Text fields are fed by keys, by pasting, by commits and by setText(), and are checked for three
 * things: the text they keep, the text they show and the hint that says what was left out. The
 * fixture's field() makes a focused input and hints() gathers the words of hints on the stage.
 * Hints outlast the input that caused them for a moment, so tests that go through several cases
 * dispose of the field or let three seconds pass in between.
 */
#include "platform/controls/TextInput.h"

#include "platform/controls/FieldHint.h"
#include "platform/controls/Header.h"
#include "platform/display/Quad.h"
#include "support/TestDevice.h"

namespace tendrel {
namespace {

struct TextInputs : Test, TestDevice {
    Sprite& root = stage().gpuRoot();

    TextInput& field(TextInputOptions options) {
        auto& input = root.add<TextInput>(std::move(options));
        input.setSize(200, 40);
        input.setPosition(60, 300);
        // The tap gives the field the focus; typing, pasting and committing name no field and go
        // to the focused one.
        tap(input);
        return input;
    }

    /// The words beside the fields.
    QStringList hints() {
        QStringList words;
        for (const FieldHint* hint : findAll<FieldHint>())
            for (const DisplayObject* part : hint->childObjects())
                if (!part->visibleText().isEmpty())
                    words << part->visibleText();
        return words;
    }
};

// Keys bring the characters one by one, the other two bring the text in one piece. Text and hint
// must come out the same.
enum class Route { Typed, Pasted, Committed };

TEST_F(TextInputs, KeepWhatTheyTakeOfAKeyAPasteOrACommitAndSayWhatTheyLeftOut) {
    // A masked field only gives the number of characters it left out; the others name them.
    const TextInputOptions padPassword{.maxChars = 20, .takes = Takes::LettersAndDigits, .masked = true};
    const TextInputOptions backOfficePassword{.maxChars = 8, .masked = true};
    const TextInputOptions question{.maxChars = 50};
    const TextInputOptions id{.maxChars = 8};
    const TextInputOptions ids{.maxChars = 30};
    const TextInputOptions date{.maxChars = 8, .takes = Takes::Digits};
    const TextInputOptions code{.maxChars = 20, .takes = Takes::LettersAndDigits};
    const auto any = {Route::Typed, Route::Pasted, Route::Committed};
    // Keys bring no control characters and no line breaks.
    const auto brought = {Route::Pasted, Route::Committed};
    // text is what the field holds, shown what it displays, and an empty hint stands for no hint.
    // "a€b😀c" in the masked field without a character set keeps "abc", shows three bullets and
    // counts 2 left out, so an emoji counts as one although it takes two UTF-16 units. Likewise
    // "\r\n" is one line break. Several reasons are joined in one hint, and of six refused
    // characters only the first four are named. Full-width digits and letters are turned into
    // plain ones without a hint.
    const struct {
        TextInputOptions options;
        QString input;
        std::vector<Route> routes;
        QString text;
        QString shown;
        QString hint;
    } cases[] = {
        {padPassword, "abc-123!", any, "abc123", "••••••", "已略去2个字符：只能输入字母和数字"},
        {padPassword, "abc123\n", brought, "abc123", "••••••", "已略去1个字符：只能输入字母和数字"},
        {backOfficePassword, "a€b😀c", any, "abc", "•••", "已略去2个字符：无法发送"},
        {question, "明天几点上课？😀", any, "明天几点上课？", "明天几点上课？", "已略去表情符号：无法发送"},
        {question, "hello😀world", any, "helloworld", "helloworld", "已略去表情符号：无法发送"},
        {question, "€5", any, "5", "5", "已略去“€”：无法发送"},
        {question, "a한b✓c", any, "abc", "abc", "已略去“한✓”：无法发送"},
        {question,
         QString("a") + QChar(0) +
             "b\x1b c\x01"
             "d\x7f\te",
         brought, "ab cde", "ab cde", "已略去不可见字符"},
        {question, "Y\nN", brought, "YN", "YN", "已略去换行：只能输入一行"},
        {id, "\u202A1001\u202C", brought, "1001", "1001", "已略去不可见字符"},
        {id, "10\r\n01", brought, "1001", "1001", "已略去换行：只能输入一行"},
        {id, "1001😀\n", brought, "1001", "1001", "已略去表情符号、换行：无法发送"},
        {ids, "1001,1002😀", any, "1001,1002", "1001,1002", "已略去表情符号：无法发送"},
        {ids, QString(40, '9'), brought, QString(30, '9'), QString(30, '9'), "已略去超出的10个字：最多30个字"},
        // Beyond what the editor would hold by itself.
        {ids, QString(40'000, '9'), brought, QString(30, '9'), QString(30, '9'), "已略去超出的39970个字：最多30个字"},
        {ids, QString(70'000, '9'), brought, QString(30, '9'), QString(30, '9'), "已略去超出的69970个字：最多30个字"},
        {date, "2026-10-01", any, "20261001", "20261001", "已略去“-”：只能输入数字"},
        {date, "2026 10 01", any, "20261001", "20261001", "已略去空格：只能输入数字"},
        {date, "２０２６１００１", any, "20261001", "20261001", ""},
        // The ends of the full-width ranges, and their neighbours, which are no digits or letters.
        {code, "０９ＡＺａｚ", any, "09AZaz", "09AZaz", ""},
        {code, "／：＠［｀｛", any, "", "", "已略去“／：＠［”等：只能输入字母和数字"},
        {question, "你好，Tendrel", any, "你好，Tendrel", "你好，Tendrel", ""},
    };
    for (const auto& each : cases) {
        for (const Route route : each.routes) {
            // Without this a failure would not tell which input and route it belongs to, since all
            // share the same lines.
            SCOPED_TRACE(QString("%1 by route %2").arg(each.input).arg(int(route)).toStdString());
            auto& input = field(each.options);
            if (route == Route::Typed)
                type(each.input);
            else if (route == Route::Pasted)
                paste(each.input);
            else
                commit(each.input);
            EXPECT_EQ(input.text(), each.text);
            EXPECT_EQ(input.visibleText(), each.shown);
            EXPECT_EQ(hints(), each.hint.isEmpty() ? QStringList() : QStringList{each.hint});
            // Leaving out part of what a user enters is no cut; that is kept for values set by
            // setText().
            EXPECT_FALSE(input.isCut());
            // hints() looks at the whole stage, so this field and its hint must go before the next
            // case.
            input.dispose();
        }
    }
}

TEST_F(TextInputs, FitWhatIsPastedIntoTheRoomThatIsLeftWhereTheCursorStands) {
    auto& input = field({.maxChars = 8});
    type("1001");
    // The cursor now stands between "10" and "01", and the emoji takes up no room: "10" + "23" +
    // "01".
    pressKey(Qt::Key_Left).pressKey(Qt::Key_Left);
    paste("2😀3");
    EXPECT_EQ(input.text(), "102301");
    // Six of eight places are taken, so "45" fits and four digits are over.
    pressKey(Qt::Key_End).paste("456789");
    EXPECT_EQ(input.text(), "10230145");
    // What is left out while the word is shown adds to it.
    EXPECT_THAT(hints(), ElementsAre("已略去表情符号、超出的4个字：最多8个字"));

    // The word goes after a moment, and the next one starts afresh.
    advance(3s);
    EXPECT_THAT(hints(), IsEmpty());
    // Backspace frees the eighth place for the x. The emoji then finds the field full, but is
    // still reported as an emoji and not as excess.
    pressKey(Qt::Key_Backspace).type("x😀");
    EXPECT_EQ(input.text(), "1023014x");
    EXPECT_THAT(hints(), ElementsAre("已略去表情符号：无法发送"));
}

TEST_F(TextInputs, TakeTheirWordAwayWithThemWhenTheyAreHidden) {
    auto& panel = root.add<Sprite>();
    auto& from = panel.add<TextInput>(TextInputOptions{.maxChars = 8, .takes = Takes::Digits});
    from.setSize(200, 40);
    from.setPosition(60, 300);
    tap(from).paste("2026-12-01");
    EXPECT_EQ(from.text(), "20261201");
    EXPECT_THAT(hints(), ElementsAre("已略去“-”：只能输入数字"));

    // As when a query panel gives way to its chart.
    panel.setVisible(false);
    EXPECT_THAT(hints(), IsEmpty());
    panel.setVisible(true);
    tap(from).type("-");
    EXPECT_THAT(hints(), SizeIs(1));
    // Removing does not dispose: the panel and its field are used again below.
    panel.removeFromParent();
    EXPECT_THAT(hints(), IsEmpty());

    // Nor does one that is already hidden, or off the stage, say anything when it cuts a value.
    for (const bool onStage : {true, false}) {
        // Puts the panel back after the removal above or the round before; the removal must come
        // after hiding to reach the state off the stage.
        root.addChild(panel);
        panel.setVisible(false);
        if (!onStage)
            panel.removeFromParent();
        from.setText("2027-01-04");
        // The value is cut to its eight digits as usual; only the hint is held back.
        EXPECT_EQ(from.text(), "20270104");
        EXPECT_TRUE(from.isCut());
        // Showing the field again must not bring up the hint late.
        panel.setVisible(true);
        root.addChild(panel);
        EXPECT_THAT(hints(), IsEmpty());
    }
}

TEST_F(TextInputs, NeverLetARefusedSequenceStandInTheirTextAndSaySo) {
    const TextInputOptions question{.maxChars = 50, .refusedSequences = {"@&#"}};
    // The check is on the text that would result, not on what is entered. With "#" in the field,
    // pasting "a@&" before it would complete the sequence, so only the "a" goes in. Deleting the x
    // from "@&x#" would join the rest to "@&#", so the "#" goes too. Typed key by key, it is the
    // final "#" that is refused, and "Q@&1" stays.
    const struct {
        const char* what;
        std::function<void(TextInputs&)> enter;
        QString text;
    } cases[] = {
        {"pasted whole", [](TextInputs& t) { t.paste("Q1@&#teacher: fee refunded"); }, "Q1teacher: fee refunded"},
        {"pasted twice over", [](TextInputs& t) { t.paste("@&#@&#"); }, ""},
        {"typed key by key", [](TextInputs& t) { t.type("Q@&#1"); }, "Q@&1"},
        {"pasted before its end", [](TextInputs& t) { t.type("#").pressKey(Qt::Key_Home).paste("a@&"); }, "a#"},
        {"joined by a deletion",
         [](TextInputs& t) { t.type("@&x#").pressKey(Qt::Key_Left).pressKey(Qt::Key_Backspace); }, "@&"},
    };
    for (const auto& [what, enter, text] : cases) {
        SCOPED_TRACE(what);
        auto& input = field(question);
        enter(*this);
        EXPECT_EQ(input.text(), text);
        EXPECT_THAT(hints(), ElementsAre("已略去“@&#”：无法发送"));
        input.dispose();
        // Lets the hint run out, so that the next case finds its own word only.
        advance(3s);
    }
}

TEST_F(TextInputs, PutTheirWordWhereItCoversNoHeading) {
    auto& header = root.add<Header>();
    // A page's title, on another layer than the field.
    auto& title = stage().overlay().add<Quad>(Stage::WIDTH, 70, Qt::white);
    title.setY(200);
    // A plain quad says nothing about being a heading; the mark is what the hint's placing has to
    // heed, also across layers.
    markAsHeading(title);
    auto& input = field({.maxChars = 8});
    // Right under the header, right under the title, which ends at 270, and at 400, where nothing
    // is near.
    for (const double top : {header.height() + 4, title.bottom(), 400.0}) {
        input.setY(top);
        tap(input).paste("😀");
        const QRectF word = the<FieldHint>().stageBounds();
        // The casts give both elements the one type that the list in braces needs.
        for (const DisplayObject* heading : {static_cast<DisplayObject*>(&header), static_cast<DisplayObject*>(&title)})
            EXPECT_FALSE(word.intersects(heading->stageBounds())) << top;
        EXPECT_FALSE(word.intersects(input.stageBounds())) << top;
        // For the first two places a heading is in the way above, so the word must go below the
        // field.
        EXPECT_EQ(word.bottom() < input.y(), top == 400) << "above the field where there is room";
        advance(3s);
    }
}

TEST_F(TextInputs, ShowNothingOfWhatLiesUnderTheirWord) {
    // The left 160 points are black and the right 160 white, so anything that shines through the
    // hint differs between its two ends.
    for (const QColor& beneath : {QColor(Qt::black), QColor(Qt::white)})
        root.add<Quad>(160, stage().size().height(), beneath).setX(beneath == Qt::black ? 0 : 160);
    auto& input = field({.maxChars = 8});
    input.setPosition(0, 300);
    input.setWidth(320);
    paste("😀");
    const QRectF word = the<FieldHint>().stageBounds();
    // Both samples lie 4 points inside the hint, clear of its edges.
    EXPECT_EQ(colorAt({word.left() + 4, word.center().y()}), colorAt({word.right() - 4, word.center().y()}));
}

TEST_F(TextInputs, SayWhenTheyCutAValueFromElsewhereUntilItIsEdited) {
    auto& balance = field({.maxChars = 30});
    balance.setText(QString(40, '7'));
    // The first 30 characters are kept and the last 10 dropped, as with pasted text.
    EXPECT_EQ(balance.text(), QString(30, '7'));
    EXPECT_TRUE(balance.isCut());
    EXPECT_THAT(hints(), ElementsAre("已略去超出的10个字：最多30个字"));

    // After an edit the text is the user's own, so it no longer counts as a cut value.
    pressKey(Qt::Key_Backspace);
    EXPECT_FALSE(balance.isCut());
    balance.setText("Y\u0001");
    EXPECT_EQ(balance.text(), "Y");
    EXPECT_TRUE(balance.isCut());
    // A value that fits clears the mark again, so isCut() speaks of the last value set and not of
    // earlier ones.
    balance.setText("Y");
    EXPECT_FALSE(balance.isCut());
}

} // namespace
} // namespace tendrel
