/*
 * Downloads one file at a time over HTTP into a temp file and moves it into place under the
 * request folder when the transfer is complete. loadServerFile() opens the temp file and starts
 * the request; the response then drives begin(), append() and complete(), and a failure in these
 * ends in fail(). The record, the target and the temp stream are kept between the callbacks, so a
 * new load replaces the state of the one before. The outcome goes to the core as notifications,
 * except that a miss raises `missed` in place of the error.
 */
#include "framework/transfer/StaticFileLoader.h"

#include "framework/link/Request.h"
#include "platform/io/Files.h"
#include "platform/messaging/Facade.h"
#include "platform/runtime/Runtime.h"
#include "shared/names/CoreConst.h"
#include "shared/state/Global.h"
#include "shared/util/SoundKinds.h"
#include "shared/util/StorageCleanUp.h"
#include "shared/util/Trace.h"

namespace tendrel {
namespace {

constexpr int DEFAULT_PORT = 3000;
constexpr int NOT_FOUND = 404;
constexpr int RANGE_NOT_SATISFIABLE = 416;
constexpr int UNAVAILABLE = 503;

/// The setting is a whole address, or a bare host.
QUrl downloadUrl() {
    const auto& setting = runtime().deployment().staticFileUrl;
    const bool isBareHost = !setting.contains("://");
    auto url = QUrl(isBareHost ? "http://" + setting : setting).adjusted(QUrl::StripTrailingSlash);
    // A bare "media" gets port 3000, and "media:8080" keeps 8080. A whole address without a port
    // is left to the default of its scheme.
    if (isBareHost)
        url.setPort(url.port(DEFAULT_PORT));
    // A path of "/files" becomes "/files/d/". cleanPath() drops a trailing slash, so that is added
    // after it.
    url.setPath(QDir::cleanPath(url.path() + "/d") + '/');
    return url;
}

} // namespace

// The version is part of the name, so that a part left from one version is not continued with
// bytes of another.
std::optional<QString> staticTempFileOf(const QString& remotePath, const QString& ver) {
    return resolveInside(MyUtils::staticTempFolder(), remotePath + '_' + ver);
}

StaticFileLoader::StaticFileLoader() {
    http_.responded.connect(*this, [this](const HttpResponse& response) { begin(response); });
    http_.received.connect(*this, [this](const QByteArray& bytes) { append(bytes); });
    http_.completed.connect(*this, [this] { complete(); });
    http_.failed.connect(*this, [this](HttpDownload::Failure) { fail(); });
}

void StaticFileLoader::loadServerFile(const StaticFileVO& file) {
    file_ = file;
    const auto root = Global::requestFilePath();
    const auto target = resolveInside(root, file.localPath);
    const auto temp = staticTempFileOf(file.remotePath, file.ver);
    // Append keeps what an earlier run left, and its size becomes the start of the requested
    // range.
    if (!target || !temp || !temp_.open(*temp, FileMode::Append))
        return fail();

    target_ = *target;
    trace("staticFile", file.remotePath);
    // The server decodes the name once more than a form needs.
    const auto name = QString::fromLatin1(QUrl::toPercentEncoding(file.remotePath, "!'()*"));
    http_.load({.url = downloadUrl(),
                .form = {{"name", name}, {"userid", QString::number(operatorId())}},
                .rangeFrom = temp_.size()},
               temp_.path());
}

void StaticFileLoader::close() {
    http_.close();
    temp_.close();
}

void StaticFileLoader::begin(const HttpResponse& response) {
    const int status = response.status;
    // Set before the checks below, since fail() reads it to choose between `missed` and the error
    // notifications.
    file_.isMiss = status == NOT_FOUND || status == UNAVAILABLE;
    // With 1000 bytes in the temp file, a range from 900 would repeat bytes and one from 1100
    // would leave a gap, so only a start at exactly 1000 is accepted.
    const bool resumes = status == HttpResponse::PARTIAL_CONTENT && response.rangeStart == temp_.size();
    // A 200 brings the whole file again. After a 416 the part could never be resumed, so it goes too.
    if (status == HttpResponse::OK || status == RANGE_NOT_SATISFIABLE)
        temp_.open(temp_.path(), FileMode::Write);
    // A 416 still fails here, but with the part gone the next attempt asks from byte 0.
    if (!temp_.isOpen() || (status != HttpResponse::OK && !resumes))
        return fail();
    // The response's length counts only the bytes still to come: 1000 in the file and 4000 in the
    // response make 5000. After a 200 the file is empty and the length stands alone.
    total_ = temp_.size() + response.length.value_or(0);
}

void StaticFileLoader::append(const QByteArray& bytes) {
    if (!temp_.write(bytes))
        return fail();
    // Both figures include what an earlier run left, so a resumed download does not count from
    // zero.
    Facade::core().sendNotification(CoreConst::LOADING_TOTAL, total_);
    Facade::core().sendNotification(CoreConst::LOADING_PROCESS, temp_.size());
}

void StaticFileLoader::complete() {
    close();
    if (fileSize(temp_.path()) > 0 && !SoundKinds::fileStartsAsNamed(temp_.path(), target_)) {
        trace("not the sound it names", file_.remotePath);
        // Left in place, these bytes would be taken by the next attempt as a beginning to resume
        // from.
        removePath(temp_.path());
        return fail();
    }
    if (fileSize(temp_.path()) > 0 && !moveFile(temp_.path(), target_))
        return fail();

    // A copy, since a receiver may start the next load.
    const auto file = file_;
    auto& core = Facade::core();
    core.sendNotification(CoreConst::LOADING, false);
    core.sendNotification(CoreConst::LOADING_CLOSE_PROCESS);
    core.sendNotification(CoreConst::FILE_DOWNLOADED_CANCELED);
    core.sendNotification(CoreConst::FILE_LOADING_COMPLETE, file);
}

void StaticFileLoader::fail() {
    close();
    const auto file = file_;
    auto& core = Facade::core();
    core.sendNotification(CoreConst::LOADING, false);
    // The receiver of `missed` may still get the file by another route, so no error is announced
    // for it.
    if (file.isMiss)
        return missed.emit(file);

    core.sendNotification(CoreConst::FILE_DOWNLOADED_CANCELED);
    core.sendNotification(CoreConst::DOWN_LOAD_ERR, file);
    core.sendNotification(file.data.failNotice, file.data);
}

} // namespace tendrel
