#include "app/update/CheckTendrelVersionCommand.h"

#include "app/state/MyTools.h"
#include "platform/io/Files.h"
#include "shared/names/CoreConst.h"
#include "shared/state/Global.h"

namespace tendrel {
namespace {

constexpr auto VERSION_FILE = "OVUChart.ver";

QString chartPath(const QDir& root, const QString& file = {}) {
    return joinPath(root, Global::localPath + MyTools::CHART_FOLDER + file);
}

} // namespace

void CheckTendrelVersionCommand::execute() {
    retain();
    sendNotification(CoreConst::STARTUP_STEP_BEGIN, "版本检查！");
    const auto stored = readFile(chartPath(Global::appDocument(), VERSION_FILE));
    const auto packaged = readFile(chartPath(Global::document(), VERSION_FILE));
    if (!stored)
        copyAll("初始化本地素材");
    else if (packaged && packaged != stored)
        copyAll("更新本地素材");
    else
        complete();
}

void CheckTendrelVersionCommand::copyAll(const QString& caption) {
    sendNotification(CoreConst::STARTUP_STEP_BEGIN, caption);
    waiting_ = filesBelow(chartPath(Global::document()));
    // The version goes last, and only after every other file, so that an unfinished copy is done again at the next
    // start.
    if (waiting_.removeOne(VERSION_FILE))
        waiting_.append(VERSION_FILE);
    copyNext();
}

void CheckTendrelVersionCommand::copyNext() {
    if (waiting_.isEmpty()) {
        complete();
        return;
    }
    const QString file = waiting_.takeFirst();
    job_.copyFile(chartPath(Global::document(), file), chartPath(Global::appDocument(), file),
                  [this](bool copied, const QString& failure) {
                      if (!copied) {
                          qDebug("拷贝出错%s", qUtf8Printable(failure));
                          waiting_.removeOne(VERSION_FILE);
                      }
                      copyNext();
                  });
}

void CheckTendrelVersionCommand::complete() {
    sendNotification(CoreConst::INITIALIZE_ASSETS_CONFIG);
    sendNotification(CoreConst::BOOT_COMPLETE);
    release();
}

} // namespace tendrel
