#pragma once

#include "framework/filesync/UpdateListVO.h"
#include "platform/messaging/Notifier.h"

namespace tendrel {

/// Downloads the outdated files of a set, one after another.
class UpdateProxy final : public Proxy {
public:
    static constexpr auto NAME = "UpdateProxy";
    UpdateProxy() : Proxy(NAME) {}

    /// Both replace the set that was running.
    void updateFileSet(UpdateFileSet entries);
    void updateByVO(const UpdateListVO& list) { updateFileSet(list.list); }
    void markLoaded(const QString& path);
    /// Downloads the first outdated entry or, with none left, completes.
    void updateNext();

    /// Set it before starting a set.
    Notification completeNotice;
    /// Finished downloads stay temp files until they are installed.
    bool updateMode = false;

private:
    bool isOutdated(const UpdateListItemVO& entry) const;
    void download(const std::shared_ptr<UpdateListItemVO>& entry);

    UpdateFileSet fileSets_;
};

} // namespace tendrel
