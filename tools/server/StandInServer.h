#pragma once

#include "platform/runtime/Deployment.h"
#include "server/Answer.h"
#include "server/FileTable.h"
#include "server/HttpServer.h"
#include "server/School.h"

#include <QDateTime>
#include <QPointer>

#include <deque>
#include <functional>
#include <memory>
#include <typeindex>

class QTcpServer;

namespace tendrel {

namespace standin {
class Session;
}

/// The application server's stand-in, for demos and tests. It speaks the real protocol on a free loopback port, runs in
/// its creator's event loop and has no timers. Its commands are in `commands/`, a file for each topic.
class StandInServer final {
public:
    using Request = standin::Request;
    using Answer = standin::Answer;
    using Handler = std::function<Answer(const Request&)>;

    /// The demo data is dated from `clock`.
    explicit StandInServer(std::function<QDateTime()> clock);
    ~StandInServer();

    /// All the settings of an app that is to talk to this server.
    const Deployment& deployment() const { return deployment_; }
    QDateTime now() const { return clock_(); }
    QDate today() const { return now().date(); }

    /// Gives a command its answer, in place of the one it had. A command without one gets an error status.
    void on(const QString& command, Handler handler);
    void on(const QString& command, Answer answer);
    /// For a command whose first parameter is a student's ID. An ID that nobody has gets an error status.
    void onStudent(const QString& command, std::function<Answer(const Request&, standin::Student&)> handler);
    /// For a handler that builds on the present one.
    Handler handler(const QString& command) const;

    standin::School& school() { return state<standin::School>(); }
    /// What the download commands and the static-file route serve, and where uploads go.
    standin::FileTable& files() { return state<standin::FileTable>(); }
    standin::HttpServer& http() { return http_; }

    /// A topic's data. It is made at first use: from this server, if it has such a constructor.
    template <class State>
    State& state() {
        auto& held = states_[typeid(State)];
        if (!held) {
            if constexpr (std::is_constructible_v<State, StandInServer&> && !std::is_aggregate_v<State>)
                held = std::make_shared<State>(*this);
            else
                held = std::make_shared<State>();
        }
        return *static_cast<State*>(held.get());
    }

    /// Spoils the command's next answer; further calls spoil the ones after it. The command takes effect only if some
    /// of its answer is to go out: with a fault that keeps the right answer, or with `afterRows` above 0, which counts
    /// the rows that go out before a fault that cuts the answer short.
    void failNext(const QString& command, Fault fault, int afterRows = 0);
    /// Spoils every answer of the command in that way, until `mend`.
    void failAlways(const QString& command, Fault fault, int afterRows = 0);
    /// Ends the command's planned faults, lasting or not.
    void mend(const QString& command);
    /// The command's requests are received, but neither carried out nor answered until `release`.
    void hold(const QString& command);
    void release(const QString& command);

    /// Sends the next row of every answer that `Fault::Trickles`.
    void trickle();

    /// Closes every connection and refuses new ones, until `listen` opens the same port again.
    void stop();
    void listen();
    void closeConnections();

    /// Everything that was received, logins included, oldest first.
    const std::vector<Request>& requests() const { return requests_; }
    std::vector<Request> requests(const QString& command) const;
    QStringList commands() const;
    /// The parameters of the command's latest request.
    QStringList lastParameters(const QString& command) const;
    /// The one-byte messages that were received, such as "884".
    const QString& messages() const { return messages_; }
    /// The connections that were accepted, open or not.
    int connectionCount() const { return connectionCount_; }
    void forgetRequests();

    /// Called for each request as it arrives.
    std::function<void(const Request&)> onRequest;

private:
    friend class standin::Session;

    struct PlannedFault {
        Fault fault;
        int afterRows;
        bool lasts = false;
    };

    void accept();
    void receive(standin::Session& session, const Request& request);
    Answer answerTo(const Request& request);

    std::function<QDateTime()> clock_;
    Deployment deployment_;
    standin::HttpServer http_;
    std::map<QString, Handler> handlers_;
    std::map<std::type_index, std::shared_ptr<void>> states_;
    std::map<QString, std::deque<PlannedFault>> faults_;
    std::map<QString, std::vector<std::function<void()>>> held_;
    std::vector<Request> requests_;
    QString messages_;
    int connectionCount_ = 0;
    std::unique_ptr<QTcpServer> listener_;
    std::vector<QPointer<standin::Session>> sessions_;
};

namespace standin {

/// Adds the commands of every file in `commands/`.
void addTopics(StandInServer& server);

} // namespace standin
} // namespace tendrel
