#include "server/StandInServer.h"

#include "server/Session.h"

#include <QPointer>
#include <QTcpServer>

#include <algorithm>

namespace tendrel {

using standin::Session;

namespace {

Deployment demoDeployment(const QString& httpUrl) {
    const auto loopback = QHostAddress(QHostAddress::LocalHost).toString();
    return {
        .host = loopback,
        .port = 0,
        .password = "abcdefgh",
        .clientSeed = 2'000'000'001,
        .serverSeed = 3'000'000'007,
        .superUserNumber = standin::School::SUPER_USER_PHONE,
        .errorReportHost = loopback,
        .staticFileUrl = httpUrl,
        .distributionUrl = httpUrl,
        .installPassword = "abc",
        .passwordKey = "demo-key",
        .supportHandle = "tendrel-demo",
        .operatorName = "演示学校",
    };
}

} // namespace

StandInServer::StandInServer(std::function<QDateTime()> clock)
    : clock_(std::move(clock)), listener_(std::make_unique<QTcpServer>()) {
    deployment_ = demoDeployment(http_.url());
    QObject::connect(listener_.get(), &QTcpServer::newConnection, [this] { accept(); });
    listen();
    standin::addTopics(*this);
}

StandInServer::~StandInServer() = default;

void StandInServer::on(const QString& command, Handler handler) {
    handlers_[command] = std::move(handler);
}

void StandInServer::on(const QString& command, Answer answer) {
    on(command, [answer = std::move(answer)](const Request&) { return answer; });
}

void StandInServer::onStudent(const QString& command,
                              std::function<Answer(const Request&, standin::Student&)> handler) {
    on(command, [this, handler = std::move(handler)](const Request& request) {
        standin::Student* student = school().find(request.text(1));
        return student ? handler(request, *student) : standin::School::noSuchStudent();
    });
}

StandInServer::Handler StandInServer::handler(const QString& command) const {
    if (const auto found = handlers_.find(command); found != handlers_.end())
        return found->second;
    return [](const Request& request) { return Answer::error("未知命令 " + request.command()); };
}

void StandInServer::failNext(const QString& command, Fault fault, int afterRows) {
    faults_[command].push_back({fault, afterRows});
}

void StandInServer::failAlways(const QString& command, Fault fault, int afterRows) {
    faults_[command].push_back({fault, afterRows, true});
}

void StandInServer::mend(const QString& command) {
    faults_.erase(command);
}

void StandInServer::hold(const QString& command) {
    held_.try_emplace(command);
}

void StandInServer::release(const QString& command) {
    if (const auto waiting = held_.extract(command))
        for (const auto& respond : waiting.mapped())
            respond();
}

void StandInServer::stop() {
    listener_->close();
    closeConnections();
}

void StandInServer::listen() {
    if (!listener_->isListening() && !listener_->listen(QHostAddress::LocalHost, deployment_.port))
        throw Error("The stand-in server cannot listen: " + listener_->errorString());
    deployment_.port = listener_->serverPort();
}

void StandInServer::trickle() {
    std::erase_if(sessions_, [](const QPointer<Session>& session) { return !session; });
    for (const auto& session : sessions_)
        session->trickle();
}

void StandInServer::closeConnections() {
    for (auto* socket : listener_->findChildren<QTcpSocket*>())
        socket->disconnectFromHost();
}

std::vector<standin::Request> StandInServer::requests(const QString& command) const {
    auto matching = requests_;
    std::erase_if(matching, [&](const Request& request) { return request.command() != command; });
    return matching;
}

QStringList StandInServer::commands() const {
    QStringList names;
    for (const auto& request : requests_)
        names.append(request.command());
    return names;
}

QStringList StandInServer::lastParameters(const QString& command) const {
    const auto matching = requests(command);
    return matching.empty() ? QStringList() : matching.back().parameters();
}

void StandInServer::forgetRequests() {
    requests_.clear();
    messages_.clear();
}

void StandInServer::accept() {
    while (auto* socket = listener_->nextPendingConnection()) {
        ++connectionCount_;
        // The socket owns its session, and the listener owns the socket.
        sessions_.emplace_back(new Session(*this, *socket));
    }
}

void StandInServer::receive(Session& session, const Request& request) {
    requests_.push_back(request);
    if (onRequest)
        onRequest(request);

    auto respond = [this, session = QPointer(&session), request] {
        if (session)
            session->send(request, answerTo(request));
    };
    if (const auto held = held_.find(request.command()); held != held_.end())
        held->second.push_back(std::move(respond));
    else
        respond();
}

standin::Answer StandInServer::answerTo(const Request& request) {
    const auto command = request.command();
    const auto carryOut = handler(command);
    const auto planned = faults_.find(command);
    if (planned == faults_.end() || planned->second.empty())
        return carryOut(request);

    const auto [fault, afterRows, lasts] = planned->second.front();
    if (!lasts)
        planned->second.pop_front();
    auto answer = standin::carriesOut(fault) || afterRows > 0 ? carryOut(request) : Answer::single();
    answer.fault = fault;
    answer.faultAfterRows = afterRows;
    return answer;
}

} // namespace tendrel
