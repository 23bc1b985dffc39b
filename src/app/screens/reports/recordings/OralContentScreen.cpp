#include "app/screens/reports/recordings/OralContentScreen.h"

#include "app/state/MyTools.h"

namespace tendrel {
namespace {

constexpr double HEADER_HEIGHT = 56;
/// Above and below the scroller.
constexpr double MARGIN = 50;
constexpr double INSET = 16;

} // namespace

OralContentScreen::OralContentScreen()
    : PanelScreen(HEADER_HEIGHT), scroller_(content().add<ScrollContainer>()),
      text_(scroller_.content().add<Label>(
          "", TextFormat{.size = 17, .color = Palette::TEXT, .wordWrap = true, .leading = 6})) {
    setSize(MyTools::standWidth, MyTools::standHeight);
    scroller_.setY(MARGIN);
    scroller_.setSize(width(), height() - 2 * MARGIN);
    scroller_.setLayout({.top = HEADER_HEIGHT - MARGIN + INSET});
    text_.setX(INSET);
    text_.setWidth(width() - 2 * INSET);
}

void OralContentScreen::setText(const QString& text) {
    text_.setText(text);
    scroller_.scrollTo(0);
}

} // namespace tendrel
