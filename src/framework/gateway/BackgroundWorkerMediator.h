#pragma once

#include "framework/gateway/GatewaySlot.h"
#include "platform/messaging/Facade.h"
#include "shared/records/LinkNotices.h"
#include "shared/records/RemoteFileLoadVO.h"

namespace tendrel {

/// The app's side of the gateway between the two cores. It lets one request or download through at a time, and hands
/// each package of the answer to whoever asked. A download yields to the requests that wait between its chunk requests.
class BackgroundWorkerMediator final : public Mediator {
public:
    static constexpr auto NAME = "BackgroundWorkerMediator";

    /// `backFacade` fills itself when it receives STARTUP.
    explicit BackgroundWorkerMediator(Facade& backFacade);

private:
    template <class Body, class Function>
    void handle(Topic<Body> topic, Function handler);
    void handleName(std::string_view name, Handler handler);
    /// With the trace lines around it. `handler` tells whether it ended as usual: the exits that answer "busy" or
    /// hand the request to the silent queue write no closing line.
    static void traceHandling(std::string_view name, const std::function<bool()>& handler);
    void carryDown(const Notification& notification);

    void startBackground(const StartupOptions& options);
    void announceBackground();

    /// Whether it ended as usual.
    bool admit(Topic<SendCommandVO> name, SendCommandVO request);
    bool refuse(const SendCommandVO& request);
    void put(Topic<SendCommandVO> name, const SendCommandVO& request);
    void deliver(DataResultVO package);
    void deliverEnd(DataResultVO package);
    void releaseHeldBack();
    /// Someone waits for the link: what holds it for nobody is given up.
    void giveWay();
    bool isWanted() const;

    void admitDownload(const Notification& download);
    void startDownload(const Notification& download);
    /// Between two chunk requests of the download: what waits goes first.
    void takeLink(const RemoteFileLoadVO& download);
    void dropDownload(const Notification& download);
    void endDownload(const Notification& sequel = {});
    void stopDownload();

    void requestQuit();
    void grantQuit();

    Facade& backFacade_;
    GatewaySlot slot_;
    Notification downloadFailure_;
    std::optional<Lifetime> downloadRequester_;
    bool quiting_ = false;
    std::any quitParameter_;
};

} // namespace tendrel
