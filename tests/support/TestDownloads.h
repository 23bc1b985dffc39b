#pragma once

#include "shared/records/RemoteFileLoadVO.h"
#include "support/TestLink.h"

namespace tendrel {

/// The base of tests that download: signed in, with the download commands in the app's core.
struct TestDownloads : SignedInTest {
    static constexpr Topic<RemoteFileLoadVO> DONE{"TestDownloadsDone"};
    static constexpr Topic<RemoteFileLoadVO> FAILED{"TestDownloadsFailed"};

    TestDownloads();

    /// Bytes in which a misplaced or repeated piece shows.
    static QByteArray content(qsizetype size);

    /// Asks for the download, to be counted in `done` or `failed`, and lets all happen that needs no time.
    void download(RemoteFileLoadVO request);
    QString inStorage(const QString& path) const;
    /// The files that have appeared in the storage since the test began.
    QStringList storedFiles() const;

    int& done = count(DONE);
    int& failed = count(FAILED);

private:
    QStringList filesAtStart_;
};

} // namespace tendrel
