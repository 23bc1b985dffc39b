/*
 * Builds a modal card from an optional title, a message and a row of buttons, and closes it on a
 * button, a tap or the back key. The constructor lays the content out from the top down, then
 * draws the paper to the height that came of it and centres the card last. The list of buttons
 * also decides whether goBack() may close the alert.
 */
#include "platform/controls/Alert.h"

#include "platform/controls/Button.h"
#include "platform/display/Tap.h"

namespace tendrel {
namespace {

constexpr double CARD_WIDTH = 280;
constexpr double CARD_RADIUS = 12;
constexpr double MARGIN = 18;
constexpr double INNER_WIDTH = CARD_WIDTH - 2 * MARGIN;
constexpr double HEADER_HEIGHT = 46;
constexpr int MESSAGE_LINES = 14;

QPainterPath headerBar() {
    QPainterPath card;
    // The rounded card is made twice as high as the bar and cut at 46. Its lower corners end at
    // 92, beyond the cut, so only the upper ones are round.
    card.addRoundedRect(0, 0, CARD_WIDTH, 2 * HEADER_HEIGHT, CARD_RADIUS, CARD_RADIUS);
    QPainterPath bar;
    bar.addRect(0, 0, CARD_WIDTH, HEADER_HEIGHT);
    return card & bar;
}

} // namespace

Alert::Alert(const QString& message, const QString& title, const std::vector<AlertButton>& buttons,
             const QColor& headerColor) {
    auto& card = add<Sprite>();
    // Added first so that it lies behind the texts and buttons, though it can be drawn only when
    // their height is known.
    auto& paper = card.add<Shape>();
    const bool hasBar = headerColor.isValid();
    double top = MARGIN;
    if (!title.isEmpty()) {
        const QColor color = hasBar ? Palette::SURFACE : Palette::TEXT;
        auto& heading = card.add<Label>(title, TextFormat{.size = 17, .color = color, .bold = true});
        heading.centerAt(CARD_WIDTH / 2, hasBar ? HEADER_HEIGHT / 2 : MARGIN + heading.height() / 2);
        top = hasBar ? HEADER_HEIGHT + MARGIN : heading.bottom() + Theme::GUTTER;
    }

    auto& text = card.add<Label>(message, TextFormat{.size = 15,
                                                     .color = Palette::TEXT,
                                                     .align = hasBar ? Qt::AlignLeft : Qt::AlignHCenter,
                                                     .wordWrap = true,
                                                     .maxLines = MESSAGE_LINES,
                                                     .leading = 2});
    // The width comes before the first use of text.bottom(), because the wrapping decides the
    // height.
    text.setWidth(INNER_WIDTH);
    text.setPosition(MARGIN, top);
    addButtons(card, text.bottom() + MARGIN, buttons);

    // The card still stands at 0 here, so its bottom equals the height of its content. Centred
    // earlier, it would give a shifted figure.
    paper.drawRoundRect({0, 0, CARD_WIDTH, card.bottom() + MARGIN}, CARD_RADIUS, Palette::SURFACE);
    if (hasBar)
        paper.drawPath(headerBar(), headerColor);
    card.centerAt(width() / 2, height() / 2);
    if (buttons.empty())
        onTap(*this, TapRule::Inside, [this] { dispose(); });
    canBeCancelled_ = buttons.empty() || std::ranges::any_of(buttons, [](const auto& each) { return !each.action; });
}

void Alert::goBack() {
    if (canBeCancelled_)
        dispose();
}

void Alert::addButtons(Sprite& card, double top, const std::vector<AlertButton>& buttons) {
    const auto preferred = std::find_if(buttons.begin(), buttons.end(), std::mem_fn(&AlertButton::preferred));
    double left = MARGIN;
    for (const AlertButton& choice : buttons) {
        // Compared by address, so exactly one button stands out even if labels repeat or several
        // are preferred: the first preferred one, or else the last. For an empty list the loop
        // never runs, so back() is not reached.
        const bool standsOut = &choice == (preferred == buttons.end() ? &buttons.back() : &*preferred);
        auto& button = card.add<Button>(choice.label, standsOut ? Theme::PRIMARY : Theme::SECONDARY);
        button.setPosition(left, top);
        // Equal shares of the inner width, 280 - 36 = 244, less the gutters between them. Were the
        // gutter 10, two buttons would get (244 + 10) / 2 - 10 = 117 each, and 117 + 10 + 117
        // fills the 244.
        button.setWidth((INNER_WIDTH + Theme::GUTTER) / buttons.size() - Theme::GUTTER);
        left += button.width() + Theme::GUTTER;
        // The action is copied, since the caller's list may be gone by the time of the tap.
        button.triggered.connect(*this, [this, action = choice.action] {
            dispose();
            if (action)
                action();
        });
    }
}

} // namespace tendrel
