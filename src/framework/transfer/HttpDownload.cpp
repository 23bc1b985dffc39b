/*
 * Wraps an HTTP client and ends the transfer once it breaks a bound on size, free space or pace.
 * begin() and take() check what arrives before listeners hear of it, while a timer covers the time
 * when nothing arrives. Failures go out through fail().
 */
#include "framework/transfer/HttpDownload.h"

#include "platform/runtime/Runtime.h"

namespace tendrel {

HttpDownload::HttpDownload() {
    http_.responded.connect(*this, [this](const HttpResponse& response) { begin(response); });
    http_.received.connect(*this, [this](const QByteArray& bytes) { take(bytes); });
    http_.completed.connect(*this, [this] {
        // The timer goes before the signal, since a listener may destroy this object.
        exchange_.clear();
        completed.emit();
    });
    http_.failed.connect(*this, [this] { fail(Failure::Exchange); });
}

void HttpDownload::load(const HttpRequest& request, const QString& file) {
    close();
    file_ = file;
    rate_.start();
    http_.load(request);
    watchPace();
}

void HttpDownload::close() {
    exchange_.clear();
    stillToCome_.reset();
    http_.close();
}

void HttpDownload::begin(const HttpResponse& response) {
    if (response.isSuccess())
        stillToCome_ = response.length;
    if (stillToCome_ && !DownloadBounds::hasRoomFor(file_, *stillToCome_))
        return fail(Failure::NoRoom);
    responded.emit(response);
}

// With 100 bytes stated, pieces of 60 and 50 leave 40 and then -10: the second fails as Overlong
// and is not passed on.
void HttpDownload::take(const QByteArray& bytes) {
    if (stillToCome_)
        *stillToCome_ -= bytes.size();
    if (stillToCome_ && *stillToCome_ < 0)
        return fail(Failure::Overlong);
    // Without a stated size, each piece is measured as it comes.
    if (!stillToCome_ && !DownloadBounds::hasRoomFor(file_, bytes.size()))
        return fail(Failure::NoRoom);
    if (!rate_.count(bytes.size()))
        return fail(Failure::TooSlow);
    received.emit(bytes);
}

void HttpDownload::watchPace() {
    // Other apps may fill the volume meanwhile.
    runtime().setInterval(exchange_, DownloadBounds::WINDOW, [this] {
        // Without a stated size the question is asked for 0 bytes, which still demands that
        // SPARE_BYTES be free.
        if (!DownloadBounds::hasRoomFor(file_, stillToCome_.value_or(0)))
            fail(Failure::NoRoom);
        else if (!rate_.isKept())
            fail(Failure::TooSlow);
    });
}

void HttpDownload::fail(Failure failure) {
    // Closing comes first, so that a listener can start a new load from within the signal without
    // its being closed here.
    close();
    failed.emit(failure);
}

} // namespace tendrel
