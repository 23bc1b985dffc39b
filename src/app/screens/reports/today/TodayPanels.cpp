/*
 * Builds the panels that can cover or overlay the home tab, and the text pieces that they share
 * with its header. The two full panels start with addSheet and place their parts around the middle
 * that it returns. Taps are only passed on to the callbacks that the caller hands in; nothing here
 * decides what they do.
 */
#include "app/screens/reports/today/TodayPanels.h"

#include "app/state/MyTools.h"
#include "app/tabbar/BottomTab.h"
#include "components/text/TendrelLabel.h"
#include "components/theme/MyTheme.h"
#include "framework/assets/Assets.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Quad.h"
#include "platform/display/Tap.h"

namespace tendrel {
namespace {

constexpr double WIDTH = MyTools::standWidth;

/// Fills the stage behind the panel's parts, and gives the middle of what the tab bar leaves of it.
double addSheet(Sprite& panel) {
    // Has to be the panel's first child, so that whatever is added later lies over it.
    panel.add<Quad>(WIDTH, MyTools::standHeight, Palette::BACKDROP);
    return (MyTools::standHeight - BottomTab::HEIGHT) / 2;
}

} // namespace

QString accountLine(const ChildVO& child, const QString& between) {
    const QString id = "学习ID:" + child.operId;
    // The header's line break or the leave panel's space goes in only when there is a code;
    // otherwise the ID stands alone, without a stray separator.
    return child.operCode.isEmpty() ? id : "登录账号:" + child.operCode + between + id;
}

LeavePanel::LeavePanel(const ChildVO& child, Callback resetPassword) {
    const double middle = addSheet(*this);
    add<Image>(Assets::getTendrelTexture("askLeaveTip")).centerAt(WIDTH / 2, middle - 80);
    const Label& name = addCenteredLine(*this, child.realName, 20, Palette::TEXT, middle + 4);
    // Placed from the bottom of the name, and the footer in turn from the bottom of this line, so
    // the lines keep their distances if a text height changes.
    const Label& state = addCenteredLine(*this, "今天请假了", 20, Palette::ACCENT, name.bottom() + 6);

    // The account and the link share one sprite, so that they shrink and are centred as a unit. If
    // they are 1.25 times as wide as the room for them, the scale is 0.8; a shorter pair keeps its
    // size.
    auto& footer = add<Sprite>();
    auto& account = footer.add<TendrelLabel>(16, Palette::MUTED_TEXT);
    account.setText(accountLine(child, " "));
    Button& link = addResetLink(footer, Palette::ACCENT_PRESSED, std::move(resetPassword));
    // The link starts where the account text ends, so the text must be set before this. Half the
    // difference in height centres the link on the line.
    link.setPosition(account.right(), (account.height() - link.height()) / 2);
    // A long login code makes the line smaller rather than push the link off the stage.
    footer.setScale(std::min(1.0, (WIDTH - Theme::GUTTER) / link.right()));
    footer.centerAt(WIDTH / 2 + 3, state.bottom() + 48);
}

NotStartedPanel::NotStartedPanel(const ChildVO& child, Callback askForLeave) {
    const double middle = addSheet(*this);
    addCenteredLine(*this, ":)", 20, Palette::ACCENT, middle - 120);
    addCenteredLine(*this, child.realName, 20, Palette::TEXT, middle - 80);
    addCenteredLine(*this, "今天还没开始做作业", 25, Palette::MUTED_TEXT, middle - 36);
    addCenteredLine(*this, "记得给孩子一个鼓励", 30, Palette::ACCENT, middle + 12);

    auto& link = add<TendrelLabel>(18, Palette::ACCENT_PRESSED, Qt::AlignRight);
    link.setText("需要请假？");
    // Worked out from the label's width, so it must follow setText; the right edge then ends at
    // the gutter.
    link.setPosition(WIDTH - Theme::GUTTER - link.width(), MyTools::standHeight - BottomTab::HEIGHT - 40);
    link.setTouchable(true);
    onTap(link, TapRule::Near, std::move(askForLeave));
}

PushWarning::PushWarning(Callback explain) {
    setPosition(20, 20);
    const auto& strip = add<Quad>(280, 30, withAlpha(Qt::white, 0.7));
    auto& label = add<TendrelLabel>(14, Palette::TEXT, Qt::AlignCenter);
    label.setText("消息通知异常，点击这里");
    // As large as the strip, so that the text is centred on it. The tap handler sits on the whole
    // sprite.
    label.setSize(strip.size());
    onTap(*this, TapRule::Inside, std::move(explain));
}

Label& addCenteredLine(Sprite& parent, const QString& text, double size, const QColor& color, double top) {
    auto& label = parent.add<TendrelLabel>(size, color, Qt::AlignHCenter);
    label.setText(text);
    // Centring comes from a label as wide as the stage that starts at x = 0, so the parent must
    // start at the stage's left edge. `top` counts from the parent's own top.
    label.setWidth(WIDTH);
    label.setY(top);
    return label;
}

Button& addResetLink(Sprite& parent, const QColor& color, Callback triggered) {
    // A copy, so the changes below stay out of the theme. Both states get one text colour, to suit
    // the background that the caller has. The caller also has to position the link.
    ButtonStyle style = Theme::current().button(MyTheme::ALPHA_BTN);
    style.up.text = style.down.text = color;
    style.label = {.size = 12, .bold = true, .underline = true};
    style.padding = 6;
    auto& link = parent.add<Button>("重置密码", style);
    link.triggered.connect(parent, std::move(triggered));
    return link;
}

} // namespace tendrel
