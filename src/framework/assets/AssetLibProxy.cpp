/*
 * Works through a queue whose front is the file now loading. startEntry() takes the input lock and
 * requests that file; the loader's side answers with loadNextLib(), which records the file, drops
 * it and starts the next. After the last one the lock is released and the completion sent, whereas
 * abandonList() releases the lock alone. Starting another list replaces the queue.
 */
#include "framework/assets/AssetLibProxy.h"

#include "framework/assets/AssetTool.h"
#include "shared/names/CoreConst.h"
#include "shared/names/WorldConst.h"
#include "shared/state/Global.h"

namespace tendrel {

std::vector<AssetsLib> AssetLibProxy::getLibByViewId(const QString& viewId) const {
    const auto found = AssetTool::assetsMap.find(viewId);
    return found == AssetTool::assetsMap.end() ? std::vector<AssetsLib>() : found->second;
}

void AssetLibProxy::loadLibByViewId(const QString& viewId) {
    std::vector<IFileVO> list;
    std::ranges::transform(getLibByViewId(viewId), std::back_inserter(list), IFileVO::of<AssetsLib>);
    loadLibs(list);
}

void AssetLibProxy::loadLibs(const std::vector<IFileVO>& list) {
    remaining_.assign(list.begin(), list.end());
    if (remaining_.empty())
        loadNextLib();
    else
        startEntry();
}

void AssetLibProxy::loadNextLib() {
    if (!remaining_.empty()) {
        const IFileVO& entry = remaining_.front();
        // Recorded before the pop, as the entry is a reference into the queue. Skipped files pass
        // here too, so the check keeps their paths from being added twice.
        if (QStringList* loaded = loadedPaths(entry.domain); loaded && !loaded->contains(entry.path))
            loaded->append(entry.path);
        remaining_.pop_front();
        if (!remaining_.empty())
            return startEntry();
        sendNotification(WorldConst::SET_MODAL, false, LOCK_TYPE);
    }
    // A copy, as its receiver usually sets the next list's completion.
    sendNotification(Notification(completeNotice));
}

void AssetLibProxy::abandonList() {
    remaining_.clear();
    sendNotification(WorldConst::SET_MODAL, false, LOCK_TYPE);
}

void AssetLibProxy::startEntry() {
    sendNotification(WorldConst::SET_MODAL, true, LOCK_TYPE);
    const IFileVO& entry = remaining_.front();
    const QString path = Global::localPath + entry.path;
    loadLib({.id = path,
             .filePath = path,
             .onLoadNotification = CoreConst::ASSETS_SAVE,
             .isLib = entry.type != AssetsType::XML && entry.type != AssetsType::ATF,
             .type = entry.type,
             .domain = entry.domain,
             .root = entry.root,
             .parameters = entry});
}

void AssetLibProxy::loadLib(const FileVO& file) {
    const IFileVO& entry = remaining_.front();
    const QStringList* loaded = loadedPaths(entry.domain);
    // An entry without a domain is requested every time. One whose domain is neither global nor
    // child has no list of loaded paths and is skipped.
    if (entry.domain.isEmpty() || (loaded && !loaded->contains(entry.path)))
        sendNotification(CoreConst::FILE_LOAD, file);
    else
        loadNextLib();
}

QStringList* AssetLibProxy::loadedPaths(const QString& domain) {
    if (domain == AssetsDomain::GLOBAL)
        return &libs;
    return domain == AssetsDomain::CHILD ? &newDomainLibs : nullptr;
}

} // namespace tendrel
