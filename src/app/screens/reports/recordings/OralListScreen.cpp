#include "app/screens/common/DesktopScreen.h"
#include "app/screens/common/EmptyHint.h"
#include "app/screens/reports/recordings/OralContentScreen.h"
#include "app/screens/reports/recordings/Recording.h"
#include "components/extensions/AMRMedia.h"
#include "components/extensions/IOSExtensions.h"
#include "components/lists/PullToRefreshNewList.h"
#include "platform/controls/Drawers.h"
#include "platform/io/Files.h"
#include "platform/runtime/Runtime.h"
#include "shared/names/CmdStr.h"
#include "shared/names/CoreConst.h"
#include "shared/records/RemoteFileLoadVO.h"
#include "shared/state/Global.h"

namespace tendrel {
namespace {

constexpr int MOST_RECORDINGS = 50;
constexpr double ROOM_FOR_TAB_BAR = 75;
constexpr auto ORAL_TASK = "@y.O";
constexpr auto TEXT_SIDE = Drawers::Side::Right;

void stopPlayback() {
    AMRMedia::getInstance()->stopAMR();
}

/// The native path of the recording's copy, if it has been fetched.
std::optional<QString> storedCopy(const QString& serverPath) {
    const auto copy = localCopyPath(serverPath);
    if (!copy)
        return std::nullopt;
    const QString file = joinPath(Global::appDocument(), *copy);
    return pathExists(file) ? std::optional(file) : std::nullopt;
}

/// The chosen child's oral-practice recordings. A tap plays one, and opens its exercise's text.
class OralListScreen final : public DesktopScreen {
public:
    static constexpr auto NAME = "OralListScreen";
    OralListScreen() : DesktopScreen(NAME) {
        on(GET_ORAL_LIST, &OralListScreen::showList);
        on(CLICK, &OralListScreen::fetchAndOpen);
        on(DOWN_ORAL_FILE, &OralListScreen::open);
        on(DOWN_ORAL_FAILED, &OralListScreen::sayNotFetched);
        on(GET_ORAL_DATA, &OralListScreen::showText);
    }

private:
    static constexpr Topic<DataResultVO> GET_ORAL_LIST{"OralListScreenGetOralList"};
    static constexpr Topic<DataResultVO> GET_ORAL_DATA{"OralListScreenGetOralData"};
    // Both carry the path on the server.
    static constexpr Topic<QString> CLICK{"OralListScreenCLICK"};
    static constexpr Topic<QString> DOWN_ORAL_FILE{"OralListScreenDownOralFile"};
    static constexpr Topic<RemoteFileLoadVO> DOWN_ORAL_FAILED{"OralListScreenDownOralFailed"};

    void initialize() override;
    void onDispose() override;
    void addList(double top);
    void installPanel();

    void requestList();
    void showList(const Reply& reply);
    void fetchAndOpen(const QString& path);
    void open(const QString& path);
    void sayNotFetched(const RemoteFileLoadVO& download);
    void forgetUnplayable();
    void showText(const Reply& reply);

    ListCollection<Recording> recordings_;
    /// The recording tapped last: only its download opens it, and only its text is heard.
    QString tapped_;
    /// The stored copy that is playing, which goes when it cannot be played, for the next tap to fetch it again.
    QString playing_;
    /// The download of the recording tapped last. One tapped before stops at its next chunk request, and so does this
    /// one when the screen goes: what came stays for a later tap to resume from.
    Scope download_;
    Scope textQuestion_;
    PullToRefreshNewList<Recording>* list_ = nullptr;
    EmptyHint* hint_ = nullptr;
    OralContentScreen* panel_ = nullptr;
    Subscription drawerClosing_;
};

void OralListScreen::initialize() {
    showTabBar(false);
    addList(addHeader({.title = "口语", .back = leadingTo(Screens::MAIN_MENU), .height = 46}).height());
    hint_ = &add<EmptyHint>(size());
    requestList();
    installPanel();
    AMRMedia::getInstance()->playError.connect(*this, [this] { forgetUnplayable(); });
}

void OralListScreen::onDispose() {
    // First, as the next screen decides about the tab bar.
    drawerClosing_.cancel();
    download_.clear();
    textQuestion_.clear();
    if (panel_ && MyTools::drawers)
        MyTools::drawers->removeDrawer(TEXT_SIDE);
    stopPlayback();
    DesktopScreen::onDispose();
}

void OralListScreen::addList(double top) {
    list_ = &add<PullToRefreshNewList<Recording>>();
    list_->setY(top);
    list_->setSize(width(), height() - top);
    list_->setLayout({.bottom = ROOM_FOR_TAB_BAR});
    list_->setNeedBottomLoad(false);
    list_->setStandardRows([](const Recording& recording) { return RowText{.label = recording.time}; });
    list_->setDataProvider(recordings_);
    list_->triggered.connect(*this, [this](const Recording& recording) { sendNotification(CLICK, recording.path); });
    list_->newerWanted().connect(*this, [this] {
        // A list that opened empty also asks after its first scroll, which is no pull.
        if (list_->status() == PullSigns::Status::Loading)
            requestList();
    });
}

void OralListScreen::installPanel() {
    Drawers& drawers = *MyTools::drawers;
    panel_ = &drawers.setDrawer<OralContentScreen>(TEXT_SIDE);
    addBackButton(panel_->header(), [&drawers] { drawers.close(); });
    drawerClosing_ = drawers.closed.connect(*this, [] {
        showTabBar(true);
        stopPlayback();
    });
}

// The list keeps its rows until an answer replaces them. Behind a download or another request, it waits for them.
void OralListScreen::requestList() {
    ask(GET_ORAL_LIST, {TendrelCmdStr::QUI_USER_AMR_FILE, MyTools::myChild.operId, MOST_RECORDINGS},
        {.essential = true, .mostRows = MOST_RECORDINGS});
}

void OralListScreen::showList(const Reply& reply) {
    // Posted, because a list that has just been laid out empty only starts to show that it is loading after this event.
    runtime().post(*this, [this] { list_->stopLoading(); });
    if (reply.failed())
        return hint_->setText(recordings_.size() == 0 ? EmptyHint::LOAD_FAILED : "");
    recordings_.clear();
    for (const Reply row : reply.rows())
        if (row.text(2).section('.', -1) == "amr")
            recordings_.append({.time = row.text(4), .path = row.text(2)});
    hint_->setText(recordings_.size() == 0 ? "还没有口语录音" : "");
}

void OralListScreen::fetchAndOpen(const QString& path) {
    stopPlayback();
    tapped_ = path;
    // The text of the recording tapped before would show under this one.
    textQuestion_.clear();
    download_.clear();
    // The sign of one tapped before goes with its download.
    showLoaded();
    if (storedCopy(path))
        open(path);
    else if (const auto copy = localCopyPath(path)) {
        // Until it plays or fails, over the list, whose rows still take taps.
        showLoading(QRectF(list_->position(), list_->size()));
        sendNotification(CoreConst::REMOTE_FILE_LOAD, {.remotePath = path,
                                                       .localPath = *copy,
                                                       .completeNotice = Notification(DOWN_ORAL_FILE, path),
                                                       .failNotice = DOWN_ORAL_FAILED,
                                                       .requester = download_.lifetime(),
                                                       .downType = RemoteFileLoadVO::USER_FILE});
    }
}

void OralListScreen::open(const QString& path) {
    if (path != tapped_)
        return;
    showLoaded();
    // Waits, rather than being refused, behind the question for a recording tapped before.
    if (const QString exercise = exerciseId(path); !exercise.isEmpty())
        sendRequest(textQuestion_, Intent::Ask, GET_ORAL_DATA,
                    {CmdStr::GET_YYOralByIdV2, QString::number(operatorId()), ORAL_TASK, exercise},
                    {.essential = true});
    IOSAmrExtension::getInstance()->stopAmr();
    if (const auto file = storedCopy(path)) {
        playing_ = *file;
        AMRMedia::getInstance()->playAMR(*file);
    }
}

void OralListScreen::sayNotFetched(const RemoteFileLoadVO& download) {
    // One that a later tap stopped or replaced was not asked for any more.
    if (download.requester && download.requester->isAlive()) {
        showLoaded();
        toast("录音下载失败，请稍后再试");
    }
}

void OralListScreen::forgetUnplayable() {
    const QString file = std::exchange(playing_, {});
    if (file.isEmpty())
        return;
    removePath(file);
    toast("录音无法播放，请再点一次重新下载");
}

void OralListScreen::showText(const Reply& reply) {
    if (reply.failed())
        return;
    MyTools::drawers->open(TEXT_SIDE);
    showTabBar(false);
    panel_->setText(reply.text(8).remove('`'));
}

} // namespace

const ScreenClass Screens::ORAL_LIST = ScreenClass::of<OralListScreen>();

} // namespace tendrel
