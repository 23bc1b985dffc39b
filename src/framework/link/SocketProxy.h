#pragma once

#include "framework/link/Exchange.h"
#include "platform/io/TcpClient.h"
#include "shared/records/LinkNotices.h"
#include "shared/records/LoginVO.h"

namespace tendrel {

/// The one connection to the application server. When it is lost it comes back, logs in again and repeats the request
/// that was cut off, so that the requester sees nothing but a late answer. A request that is cut off a second time is
/// ended as failed: a server that breaks it every time must cost its requester no more than that.
class SocketProxy final : public Proxy {
public:
    static constexpr auto NAME = "SocketProxy";
    /// Carried down by the gateway: `giveUp`.
    static constexpr Topic<> GIVE_UP{"CoregiveUpRequest"};
    /// The name of a second connection, which nothing registers.
    static constexpr auto IM_NAME = "IMSocketProxy";
    static constexpr int RECONNECT_MAX_TIMES = 10;
    /// The delay before each attempt grows by this.
    static constexpr Duration RECONNECT_STEP = 3s;
    /// Downloads whose chunk answers the link has given up in a row, each for trickling or being lost twice, after
    /// which it takes no download for a while: each of them held the link, and so would the next.
    static constexpr int MOST_DOWNLOADS_GIVEN_UP = 3;
    /// How long it then takes none.
    static constexpr Duration DOWNLOADS_REST = Patience::SCREEN;

    explicit SocketProxy(PackData& packData);
    /// The background core's.
    static SocketProxy& instance();

    /// Counts from the next connect.
    void setServer(const QString& host, int port);
    /// The server's host and port, as an address is written.
    QString address() const;
    /// Connects afresh and logs in.
    void login(const LoginOptions& options);
    void reLogin();
    void close();

    // How a login ended, as the login chain has judged it.
    void loginAnswered();
    void loginRejected(const LoginOptions& retry);
    /// The server refused the account. `isForGood` when the credentials no longer hold, so that asking again would
    /// be refused again.
    void loginRefused(const LoginVO& login, bool isForGood);
    /// Later re-logins are plain ones, no longer repeats of the login page's.
    void B0LoginComplete() { loginOptions_ = {}; }

    /// Sends the request, or keeps it for after the next login. Throws `PacketTooBig`, having failed the request.
    void send(SendCommandVO request);
    void sendHostCmd1N(SendCommandVO request);
    void sendHostCmd11(SendCommandVO request);
    /// With the header and the keys that the login chain has put into the record.
    void sendLoginCmd(SendCommandVO request);
    /// Asks for the next batch of rows.
    void keepSend();
    void stopPackRec();
    /// Ends the request that is out, or kept for after the login, as lost and without a resend: nobody waits for it,
    /// and someone waits behind it.
    void giveUp();
    /// Whether a download is refused, after a run of them that the server let trickle or lost.
    bool refusesDownloads() const;
    void breakNotification() { exchange_.mute(); }
    void cancelDownload() { exchange_.cancelAtBatchEnd(); }
    const DataResultVO& lastPackage() const { return exchange_.lastPackage(); }

    // The one kept request.
    void resendLastRequest();
    void failLastRequest();
    void forgetLastRequest() { takeLastRequest(); }

private:
    enum class Retry { AtOnce, AfterDelay };

    void onRemove() override { drop(); }

    bool isLoggedIn() const;
    bool sendEnable() const;
    /// With the fields as they travel.
    void sendHostCmd1N(SendCommandVO request, const QByteArrayList& fields);
    void flush(SendCommandVO request);
    void flush(SendCommandVO request, const QByteArrayList& fields);
    void cacheRequest(SendCommandVO request);
    std::optional<SendCommandVO> takeLastRequest();
    /// Ends a request that the server has failed, for good.
    void endAsLost(const SendCommandVO& request);

    void connect();
    void connectHandle();
    void closeHandle();
    void errorHandle();
    void timeOutHandle();
    void overrunHandle();
    void dataErrorHandle();
    void drop();
    void lose();
    void keepOrEnd(std::optional<SendCommandVO> cutOff);
    void tryRelogin(Retry retry = Retry::AfterDelay);
    /// Tells whoever waits for a login that has not succeeded whether the connection tries again.
    void reportLoginEnd(bool isTriedAgain);
    void traceStep(const char* step, int number = 0) const;

    PackData& packData_;
    TcpClient socket_;
    Exchange exchange_{*this, packData_};
    QString host_ = runtime().deployment().host;
    int port_ = 4180;
    LoginOptions loginOptions_;
    std::optional<SendCommandVO> lastRequest_;
    Subscription relogin_;
    Subscription lastRequestDue_;
    int downloadsGivenUp_ = 0;
    Duration lastDownloadGivenUp_{};
    int currentReconnectTimes_ = 0;
    bool isConnecting_ = false;
    bool isError_ = false;
    bool wasLoginRejected_ = false;
    /// The server refused the account of a re-login for good: until the login page logs in, nothing will.
    bool isSignedOut_ = false;
};

} // namespace tendrel
