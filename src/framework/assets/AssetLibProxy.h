#pragma once

#include "framework/assets/FileVO.h"
#include "platform/messaging/Notifier.h"
#include "shared/names/ModuleConst.h"

#include <QStringList>

#include <deque>

namespace tendrel {

/// What the views need, and which of it has been loaded.
class IAssetLibProxy {
public:
    static constexpr auto NAME = ModuleConst::ASSET_LIB_PROXY;

    virtual ~IAssetLibProxy() = default;

    /// Empty for a view that the configuration lacks.
    virtual std::vector<AssetsLib> getLibByViewId(const QString& viewId) const = 0;

    /// The paths that are loaded in the global domain, and in the child domain.
    QStringList libs;
    QStringList newDomainLibs;
};

/// Loads a list of files one after another, under the asset input lock, skipping those that are loaded already.
class AssetLibProxy final : public Proxy, public IAssetLibProxy {
public:
    static constexpr auto LOCK_TYPE = "a";
    AssetLibProxy() : Proxy(NAME) {}

    std::vector<AssetsLib> getLibByViewId(const QString& viewId) const override;

    /// Both replace the list that was loading. An empty list completes at once, without the lock.
    void loadLibByViewId(const QString& viewId);
    void loadLibs(const std::vector<IFileVO>& list);
    /// Counts the current entry as loaded, and goes on.
    void loadNextLib();
    /// Ends the list at a file that cannot be loaded: input comes back, and there is no completion.
    void abandonList();

    /// Set it before starting a list.
    Notification completeNotice;

private:
    void startEntry();
    void loadLib(const FileVO& file);
    QStringList* loadedPaths(const QString& domain);

    std::deque<IFileVO> remaining_;
};

} // namespace tendrel
