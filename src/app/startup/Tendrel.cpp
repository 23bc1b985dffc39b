#include "app/startup/Tendrel.h"

#include "app/startup/TendrelFacade.h"
#include "app/state/MyTools.h"
#include "framework/assets/AssetCommands.h"
#include "platform/display/Image.h"
#include "platform/display/Pictures.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/io/Files.h"
#include "platform/runtime/Runtime.h"
#include "shared/names/TendrelConst.h"
#include "shared/state/Global.h"
#include "shared/util/MyUtils.h"

namespace tendrel {
namespace {

constexpr auto LAUNCH_PICTURE = "tendrel/textures/launch.png";

// The log is set across a screen of this many pixels, and scaled to the real one with the launch picture.
constexpr double LOG_SCREEN_WIDTH = 640;
constexpr QColor LOG_COLOR{0xA3, 0x92, 0x8B};

QString packagedFiles() {
    return joinPath(runtime().directories().application, "assets/sdcard");
}

void setFileRoots() {
    const Directories& roots = runtime().directories();
    Global::setDocument(packagedFiles());
    Global::setAppDocument(roots.storage);
    Global::setRequestFilePath(roots.storage);
    Global::setConfigDocument(roots.storage);
    Global::logPath = "tendrel/";
}

} // namespace

void Tendrel::prepare() {
    Pictures::decodeAhead(joinPath(packagedFiles(), Global::localPath + LAUNCH_PICTURE));
    InitializeAssetsConfigCommand::decodePicturesAhead(packagedFiles());
}

Tendrel& Tendrel::launch() {
    auto& app = stage().classicRoot().add<Tendrel>();
    runtime().guard([&app] { app.start(); });
    return app;
}

Tendrel::Tendrel() : Mediator(NAME), startupBMP_(add<Sprite>()), starupInfo_(add<TextField>("start")) {
    on(CoreConst::STARTUP_STEP_BEGIN, [this](const QString& caption) { appendToLog(caption + '\n'); });
    on(CoreConst::SHOW_STARUP_INFOR, [this] { addChild(starupInfo_); });
    on(CoreConst::HIDE_STARUP_INFOR, [this] { starupInfo_.removeFromParent(); });
    // Before the first screen nothing else shows a report, such as that of an asset without which it cannot open.
    on(CoreConst::ERROR_REPORT, [this](const QString& text) { starupInfo_.setText(text); });
    on(TendrelConst::HIDE_STARTUP_LOADING, [this] { startupBMP_.disposeChildren(); });
}

void Tendrel::start() {
    TendrelFacade& core = TendrelFacade::getInstance();
    Global::setNowDate(runtime().now());
    setFileRoots();
    showLaunchPicture();
    core.registerMediator(*this);
    appendToLog("\nset path complete");

    Global::root = this;
    Global::stage = &stage();
    runtime().setFrameRate(Global::FRAME_RATE);
    runtime().uncaughtError.connect(*this, [this](const UncaughtError& error) { starupInfo_.setText(error.text()); });
    core.startup();
}

void Tendrel::showLaunchPicture() {
    const QSizeF screen = stage().screenSize();
    // The picture ends in white, and a taller screen continues it.
    startupBMP_.add<Quad>(screen.width(), screen.height(), Qt::white);
    auto& picture = startupBMP_.add<Image>(Texture(Pictures::load(MyUtils::packagedPath(LAUNCH_PICTURE))));
    picture.setSize(screen.width(), MyTools::standHeight * screen.width() / MyTools::standWidth);
}

void Tendrel::onRegister() {
    const double scale = stage().screenSize().width() / LOG_SCREEN_WIDTH;
    starupInfo_.setFormat({.size = 20, .color = LOG_COLOR, .wordWrap = true, .leading = 4});
    starupInfo_.setWidth(LOG_SCREEN_WIDTH);
    starupInfo_.setScale(scale);
}

void Tendrel::appendToLog(const QString& text) {
    starupInfo_.setText(starupInfo_.text() + text);
}

} // namespace tendrel
