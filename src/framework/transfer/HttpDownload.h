#pragma once

#include "framework/transfer/DownloadBounds.h"
#include "platform/io/HttpClient.h"

namespace tendrel {

/// An HTTP download into a file, held to the bounds of every download: the size that the server states must fit beside
/// the file, and keep fitting; the body must keep to the least rate; and nothing beyond the stated size is taken.
/// A listener may close or destroy it.
class HttpDownload final : public virtual Owner {
public:
    enum class Failure {
        Exchange, ///< Another status, no connection, a body cut short, or a minute of silence.
        Overlong, ///< The body runs past the size that the answer stated.
        NoRoom,   ///< What is still to come would not fit with room to spare.
        TooSlow,  ///< A window went by with fewer bytes than the least rate.
    };

    HttpDownload();

    Signal<const HttpResponse&> responded;
    Signal<const QByteArray&> received;
    Signal<> completed;
    Signal<Failure> failed;

    /// The bytes are to go to `file`, whose volume is measured.
    void load(const HttpRequest& request, const QString& file);
    /// Raises no signal.
    void close();
    bool isLoading() const { return http_.isLoading(); }

private:
    void begin(const HttpResponse& response);
    void take(const QByteArray& bytes);
    void watchPace();
    void fail(Failure failure);

    HttpClient http_;
    QString file_;
    std::optional<qint64> stillToCome_;
    LeastRate rate_;
    Scope exchange_;
};

} // namespace tendrel
