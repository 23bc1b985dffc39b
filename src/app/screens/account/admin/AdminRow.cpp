/*
 * Lays out a back-office card and gives the rows built on it their checks, requests and toasts. A
 * tap on the button calls the row's run, which sends a request through ask or change; the answer
 * returns on the topic named there, to the handlers set with on or toastOn.
 */
#include "app/screens/account/admin/AdminRow.h"

#include "platform/display/Stage.h"
#include "platform/messaging/Facade.h"
#include "shared/names/CoreConst.h"
#include "shared/records/ToastVO.h"

namespace tendrel {
namespace {

constexpr double MARGIN = 10;
constexpr double CARD_WIDTH = Stage::WIDTH - 2 * MARGIN;
constexpr double GAP = 8;
constexpr double CONTROL_HEIGHT = 36;
constexpr double TEXT_SIZE = 14;
constexpr double BUTTON_WIDTH = 104;
constexpr double FIRST_INPUT_WIDTH = 96;

ButtonStyle tintedStyle() {
    using namespace Palette;
    return {.up = {ACCENT_PRESSED, ACCENT_TINT},
            .down = {SURFACE, ACCENT},
            .label = {.size = TEXT_SIZE},
            .radius = Theme::RADIUS,
            .padding = GAP,
            .height = CONTROL_HEIGHT};
}

SendCommandVO inTurn(unsigned type, std::any para) {
    return {.para = std::move(para), .type = type, .essential = true};
}

} // namespace

AdminRow::AdminRow(const QString& label, std::vector<TextInputOptions> inputs)
    : button_(add<Button>(label, tintedStyle())) {
    setX(MARGIN);
    const double room = CARD_WIDTH - 2 * PADDING;
    const bool sharesLine = inputs.size() == 1;
    // A button beside an input grows with a long label but is never narrower than BUTTON_WIDTH;
    // otherwise it fills the row.
    button_.setWidth(sharesLine ? std::max(BUTTON_WIDTH, button_.width()) : room);
    button_.setPosition(PADDING + room - button_.width(), PADDING + (inputs.size() > 1 ? CONTROL_HEIGHT + GAP : 0));
    button_.triggered.connect(*this, [this] { run(); });

    // With a room of 440 and a button of 104, a single input runs from 10 to 338, a GAP short of
    // the button at 346. In a pair, the first is 96 wide and the second runs from 114 to 450,
    // above the button.
    const double right = sharesLine ? button_.x() - GAP : button_.right();
    double left = PADDING;
    for (TextInputOptions& options : inputs) {
        options.size = TEXT_SIZE;
        auto& input = add<TextInput>(options);
        input.setPosition(left, PADDING);
        // The last input takes what is left of the line. It is found by its address, so the loop
        // must go by reference.
        input.setSize(&options == &inputs.back() ? right - left : FIRST_INPUT_WIDTH, CONTROL_HEIGHT);
        left += input.width() + GAP;
        inputs_.push_back(&input);
    }
    fitCard();
}

void AdminRow::fitCard() {
    // The old card has to go before the bounds are measured, or it would count as content and grow
    // by PADDING at each call. Controls that end at 46 give a height of 56, however often this
    // runs.
    card_.clear();
    card_.drawRoundRect({0, 0, CARD_WIDTH, localBounds().bottom() + PADDING}, Theme::GUTTER, Palette::SURFACE);
}

bool AdminRow::checkId() const {
    if (!hasId())
        toast(NO_ID);
    return hasId();
}

bool AdminRow::checkFilled(const TextInput& input, const QString& refusal) {
    if (isBlank(input.text()))
        toast(refusal);
    return !isBlank(input.text());
}

void AdminRow::on(Topic<DataResultVO> topic, std::function<void(const Reply&)> handler) {
    Facade::core().listen(*this, topic, std::move(handler));
}

void AdminRow::toastOn(Topic<DataResultVO> topic, const QString& succeeded, const QString& failed) {
    // The texts are captured by value, since the handler outlives this call.
    on(topic, [=](const Reply& reply) { tell(reply, toldOfChange(reply, succeeded, failed)); });
}

// The asker may be a scope of the row's own, which lets the row give up a pending question by
// clearing it, as DiamondRow does when the ID changes.
void AdminRow::ask(const Owner& asker, Topic<DataResultVO> replyTo, Fields fields, unsigned type, std::any para) {
    sendRequest(asker, Intent::Ask, replyTo, std::move(fields), inTurn(type, std::move(para)));
}

void AdminRow::change(const Owner& asker, Topic<DataResultVO> replyTo, Fields fields, unsigned type, std::any para) {
    sendRequest(asker, Intent::Change, replyTo, std::move(fields), inTurn(type, std::move(para)));
}

Reply AdminRow::record(const Reply& end) {
    return end.rows().empty() ? end : Reply(end.rows().back());
}

void AdminRow::tell(const Reply& end, const QString& text) {
    // A refusal with fields carries the server's status, whose message the link raises as it arrives; the one-byte
    // refusal carries none.
    if (end.outcome() != Outcome::Refused || end.size() == 0)
        toast(text);
}

void AdminRow::toast(const QString& text, Duration time) {
    Facade::core().sendNotification(CoreConst::TOAST, {text, time});
}

} // namespace tendrel
