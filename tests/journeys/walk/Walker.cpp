/*
 * Plays a person who uses the app at random and prints what is done, so that a failed walk can be
 * followed and repeated from its seed. A step waits for a pending update package, prints the state
 * of the screen, takes one weighted action and lets a random pause go by. The actions look at the
 * screen afresh through the functions of Sight, take their texts from Texts, and reach the app by
 * touches, keys or notifications. The saboteur disturbs the server meanwhile, until calmDown ends
 * that. Time passes only as the code advances it, except for HTTP.
 */
#include "journeys/walk/Walker.h"

#include "app/screens/account/news/NewsItemRenderer.h"
#include "journeys/walk/Sight.h"
#include "journeys/walk/Texts.h"
#include "platform/io/Files.h"
#include "platform/runtime/Random.h"
#include "shared/names/TendrelConst.h"

#include <iostream>

namespace tendrel::walk {
namespace {

constexpr std::array SCREEN_SIZES{QSize(640, 1136), QSize(640, 960), QSize(480, 1040)};
constexpr std::array FAULT_PERCENTS{0, 5, 10, 20, 40};
/// The short ones catch a screen in the middle of its switch, its animation or its request.
constexpr std::array<Duration, 8> PAUSES{0ms, 0ms, 30ms, 120ms, 350ms, 350ms, 600ms, 1200ms};
constexpr qsizetype MOST_KEYS = 60;

/// No tab, menu or button leads to these.
constexpr std::array UNLINKED_SCREENS{
    &Screens::ASK_FOR_LEAVE_LIST, &Screens::TIME_LIMIT,     &Screens::NEWS, &Screens::PAD_SETTING,
    &Screens::FEE_HISTORY,        &Screens::TASK_SITUATION, &Screens::TEST, &Screens::TEST2,
};

QString spelled(QPointF place) {
    return QString("(%1, %2)").arg(qRound(place.x())).arg(qRound(place.y()));
}

} // namespace

// The initializers draw from dice_, so the order of the members in the class is part of a walk:
// dice_ must come first, and swapping the draws would change the walk that a seed gives. The
// saboteur gets dice of its own, seeded with the complement, so that its draws do not shift the
// walker's.
Walker::Walker(quint32 seed, Server server)
    : dice_(seed), parent_(dice_.pick(SCREEN_SIZES)),
      saboteur_(parent_.server, Dice(~seed), dice_.pick(FAULT_PERCENTS),
                [this](const QString& text) { note("  the app " + text); }) {
    // This shared generator must be seeded before the launch, or draws made while the app starts
    // would not follow from the seed.
    chance().seed(seed);
    // This too precedes the launch, so that the commands sent at the start are counted.
    if (server == Server::OneBroken)
        saboteur_.breakForGood(dice_.between(1, 8));
    parent_.settings().staticFileUrl.clear();
    if (dice_.percent(30))
        parent_.rememberLogin(plausibleText(dice_, "手机号码", {}));
    parent_.launch();
}

void Walker::step() {
    // This comes before the summary, which would otherwise depend on how far the download's thread
    // has got.
    awaitUpdatePackage();
    std::cout << ++steps_ << ". at " << parent_.elapsed().count() << " ms on " << qPrintable(summary(parent_)) << '\n';
    takeAction();
    parent_.advance(dice_.pick(PAUSES));
}

void Walker::calmDown() {
    awaitUpdatePackage();
    saboteur_.relent();
    parent_.guard([this] { parent_.setInBackground(false); });
}

void Walker::takeAction() {
    static constexpr struct {
        int weight;
        void (Walker::*take)();
    } ACTIONS[] = {
        {104, &Walker::tapSomething}, {10, &Walker::tapAnywhere},  {28, &Walker::drag},
        {24, &Walker::type},          {12, &Walker::goBack},       {7, &Walker::openUnlinkedScreen},
        {3, &Walker::logOut},         {4, &Walker::leaveOrReturn}, {3, &Walker::loseNetwork},
        {5, &Walker::wait},
    };

    // In the background there is nothing to touch, so the walker either returns or lets time pass.
    if (parent_.isInBackground())
        return dice_.percent(70) ? leaveOrReturn() : wait();
    // Chance alone would seldom get past these.
    if (popUp(parent_) && dice_.percent(60))
        return tapSomething();
    // An empty screen name stands for the home page, where the login button is looked for.
    if (!popUp(parent_) && parent_.screen().isEmpty() && dice_.percent(70))
        return logIn();

    int total = 0;
    for (const auto& action : ACTIONS)
        total += action.weight;
    // The weights add up to 200, so a weight of 104 is a chance of 52 percent. The draw is used up
    // action by action: 120 leaves 16 after the first and 6 after the second, and the third, drag,
    // takes it below zero and is chosen. As the draw is at most the total, an action is always
    // found. The predicate changes rest, so it must run once per action and in order.
    int rest = dice_.between(1, total);
    const auto* chosen =
        std::ranges::find_if(ACTIONS, [&](const auto& action) { return (rest -= action.weight) <= 0; });
    (this->*chosen->take)();
}

void Walker::tapSomething() {
    const auto found = targets(parent_);
    if (found.empty())
        return wait();
    // What has not been tapped yet leads deeper.
    const auto timesTapped = [&](const DisplayObject* each) { return taps_[captionOf(*each)]; };
    // Of two random targets the one tapped less often wins, and the first wins a tie. The counts
    // go by caption, so objects with the same caption share one.
    const DisplayObject* one = dice_.pick(found);
    const DisplayObject* other = dice_.pick(found);
    const DisplayObject& target = timesTapped(other) < timesTapped(one) ? *other : *one;
    ++taps_[captionOf(target)];
    // The place is worked out before the tap, because the tap may remove the target. The second
    // tap of a double tap uses only this stored point.
    const QPointF place = dice_.percent(70) ? placeOf(target).center() : dice_.inside(placeOf(target));
    const bool isDouble = !popUp(parent_) && dice_.percent(8);
    tapAt(place, '"' + captionOf(target) + '"');
    // The first tap may have opened a pop-up, which the second would hit by accident.
    if (isDouble && !popUp(parent_))
        tapAt(place, "again");
}

void Walker::tapAnywhere() {
    if (popUp(parent_))
        return tapSomething();
    tapAt(dice_.inside({{}, stage().size()}), "blindly");
}

void Walker::tapAt(QPointF place, const QString& what) {
    // A news row opens the web view, whose engine keeps its own time.
    const auto isHit = [&](const DisplayObject* row) { return row->stageBounds().contains(place); };
    if (!popUp(parent_) && std::ranges::any_of(parent_.findAll<NewsItemRenderer>(), isHit))
        return note("leaves an article unread");
    note("taps " + what + " at " + spelled(place));
    parent_.tapAt(place);
}

void Walker::drag() {
    // The start keeps 50 pixels away from the top and bottom edges.
    const QPointF from = dice_.inside(QRectF({}, stage().size()).adjusted(0, 50, 0, -50));
    const QPointF way = dice_.pick<QPointF>({{0, -300}, {0, -300}, {0, -90}, {0, 300}, {5, 60}, {-120, 0}, {270, 20}});
    // With 1 the walker goes back in the middle of the drag and then holds the finger still, with
    // 2 to 6 it only holds, and with 7 to 10 it lifts the finger at once, while the movement is
    // still fresh.
    const int ending = dice_.between(1, 10);
    note("drags from " + spelled(from) + " by " + spelled(way));
    parent_.press(from).moveTo(from + way, dice_.pick<Duration>({70ms, 160ms}));
    // Whatever is under the finger may go away before it is lifted.
    if (ending == 1)
        goBack();
    if (ending <= 6)
        parent_.advance(160ms);
    parent_.release();
}

void Walker::type() {
    std::vector<TextInput*> fields;
    // Going through targets leaves out fields that are covered by a pop-up, off the stage or not
    // touchable.
    for (DisplayObject* target : targets(parent_))
        if (auto* field = dynamic_cast<TextInput*>(target))
            fields.push_back(field);
    if (fields.empty())
        return tapSomething();
    fill(*dice_.pick(fields));
    if (dice_.percent(25)) {
        note("presses return");
        parent_.pressKey(Qt::Key_Return);
    }
}

// Replaces the field's content: it taps the field for the focus, selects all, deletes and types.
// Absurd texts can run to thousands of characters and are cut to MOST_KEYS, here 60. The log shows
// the text simplified, so that line breaks in it do not tear the line.
void Walker::fill(TextInput& field) {
    const QString text = dice_.percent(80) ? plausibleText(dice_, field.prompt(), parent_.server.today())
                                           : absurdText(dice_).left(MOST_KEYS);
    tapAt(placeOf(field).center(), "the field \"" + field.prompt() + '"');
    note("types \"" + text.simplified() + '"');
    parent_.pressKey(Qt::Key_A, Qt::ControlModifier).pressKey(Qt::Key_Backspace).type(text);
}

void Walker::goBack() {
    note("presses back");
    parent_.back();
}

void Walker::logIn() {
    const auto fields = parent_.findAll<TextInput>();
    const DisplayObject* button = parent_.find("loginBtn");
    if (fields.empty() || !button || !button->isTouchable())
        return wait();
    // The place is taken before the field is filled, since the button may be gone or covered
    // afterwards. The button is not touched again through its pointer.
    const QPointF place = placeOf(*button).center();
    fill(*fields.back());
    if (!popUp(parent_))
        tapAt(place, "the login button");
    if (dice_.percent(50))
        parent_.advance(2s);
}

/// As the button does, but from any screen: few walks would come by it.
void Walker::logOut() {
    // Without a screen name nobody is past the home page, so there is no one to log out.
    if (parent_.screen().isEmpty() || popUp(parent_))
        return wait();
    note("logs out");
    parent_.guard([] { Facade::core().sendNotification(TendrelConst::SYS_LOG_OUT); });
}

void Walker::openUnlinkedScreen() {
    if (parent_.screen().isEmpty() || popUp(parent_))
        return wait();
    // Some of them have no way out.
    const ScreenClass* screen = dice_.percent(30) ? &Screens::MAIN_MENU : dice_.pick(UNLINKED_SCREENS);
    note(QString("opens ") + screen->name);
    parent_.guard([&] { Facade::core().sendNotification(LatticeSwitcher::SWITCH_SCREEN, {.screen = screen}); });
}

void Walker::leaveOrReturn() {
    note(parent_.isInBackground() ? "returns to the app" : "leaves the app");
    parent_.guard([this] { parent_.setInBackground(!parent_.isInBackground()); });
}

void Walker::loseNetwork() {
    if (dice_.percent(30)) {
        note("changes networks");
        return parent_.guard([this] { parent_.networkChanged.emit(); });
    }
    // The outage runs on while the walker goes on acting, as no time is advanced here. With 0 ms
    // the open connections are still closed, but new ones are not held off.
    const auto time = dice_.pick<Duration>({0ms, 500ms, 3s, 20s});
    note(QString("loses the server for %1 ms").arg(time.count()));
    saboteur_.cutOff(time);
}

void Walker::wait() {
    const auto time = dice_.pick<Duration>({1s, 2s, 2s, 6s, 35s});
    note(QString("waits %1 ms").arg(time.count()));
    parent_.advance(time);
}

void Walker::awaitUpdatePackage() {
    // HTTP runs in a thread of its own, outside the stepped time. A person sees the update's bar before doing anything
    // more, and so does the walker, so that a walk goes the same way each time.
    const QString package = joinPath(parent_.directories().documents, "ovu/Tendrel.apk");
    // An empty file means that the download has begun but brought nothing yet. The wait ends with
    // the first bytes or when the file goes away; without a file there is no wait. If the wait
    // fails, the walk notes it and goes on.
    if (pathExists(package) && !parent_.waitUntil([&] { return !pathExists(package) || fileSize(package) > 0; }))
        note("waits in vain for the update's package");
}

void Walker::note(const QString& text) const {
    // The flush matters: if the action that follows crashes the app, its line has already been
    // written, along with the step's heading before it.
    std::cout << "    " << qPrintable(text) << std::endl;
}

} // namespace tendrel::walk
