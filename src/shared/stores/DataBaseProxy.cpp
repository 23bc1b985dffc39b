#include "shared/stores/DataBaseProxy.h"

#include "platform/io/Files.h"
#include "shared/names/OSType.h"
#include "shared/state/Global.h"
#include "shared/util/MyUtils.h"

namespace tendrel {
namespace {

constexpr auto DATABASE = "ovu.db";

} // namespace

bool DataBaseProxy::setUp() {
    QString path = MyUtils::packagedPath(DATABASE);
    if (Global::OS == OSType::IOS || !pathExists(path))
        path = MyUtils::installedPath(DATABASE);
    return pathExists(path) && sqlConnection.open(path);
}

void DataBaseProxy::onRegister() {
    DBTool::proxy = this;
}

void DataBaseProxy::onRemove() {
    DBTool::proxy = nullptr;
}

} // namespace tendrel
