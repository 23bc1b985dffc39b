/*
 * Appends trace lines to one log file that two cores share, and starts a fresh file once the old
 * one is too long. startTrace() opens the stream and gives it to a proxy in each core;
 * FlowRecordCommand passes records on while Global::debug is set.
 */
#include "framework/trace/FlowRecordProxy.h"

#include "platform/io/Dates.h"
#include "platform/io/Encoding.h"
#include "platform/io/Files.h"
#include "platform/messaging/Facade.h"
#include "shared/names/CoreConst.h"
#include "shared/state/Global.h"

namespace tendrel {
namespace {

QString orNull(const QString& text) {
    return text.isNull() ? "null" : text;
}

QString rotatedPath(const QDateTime& now) {
    // These names have always counted the months from 0.
    const QString stamp = formatDate(now, "yyyy") + QString::number(now.date().month() - 1) + formatDate(now, "dHms");
    return joinPath(Global::logDocument(),
                    Global::localPath + "records/" + Global::logPath + "flowRecord_" + stamp + ".txt");
}

} // namespace

FlowRecordProxy::FlowRecordProxy(QString file, std::shared_ptr<FileStream> stream)
    : Proxy(NAME), file_(std::move(file)), stream_(std::move(stream)) {}

void FlowRecordProxy::record(const RecordVO& record) {
    const QStringList parts{formatDate(Global::nowDate(), "yyyy-M-d-H:m:s"), orNull(record.cmd), orNull(record.mark),
                            QString::number(record.num)};
    // The size is tested after the write, so the line that passes 900,000 bytes still lands in the
    // old file.
    if (stream_->write(toGbk(QString(parts.join(u' ') + "\r\n"))) && stream_->position() > MAX_SIZE)
        rotate();
}

void FlowRecordProxy::onRegister() {
    if (stream_)
        return;
    stream_ = std::make_shared<FileStream>();
    stream_->open(file_, FileMode::Append);
}

// The file is closed before it is moved. Reopening the same stream object lets the other core's
// proxy, which holds it too, write on in the new file.
void FlowRecordProxy::rotate() {
    stream_->close();
    moveFile(file_, rotatedPath(Global::nowDate()));
    stream_->open(file_, FileMode::Append);
}

void FlowRecordCommand::execute(const RecordVO& record) {
    if (Global::debug)
        facade().retrieveProxy<FlowRecordProxy>()->record(record);
}

void startTrace(Facade& background, Facade& core) {
    const QString file = joinPath(Global::logDocument(), Global::localPath + Global::logPath + "flowRecord.txt");
    const auto stream = std::make_shared<FileStream>();
    // When the file does not open, neither core gets the proxy or the command.
    if (!stream->open(file, FileMode::Append))
        return;
    for (Facade* facade : {&background, &core}) {
        facade->registerProxy<FlowRecordProxy>(file, stream);
        facade->registerCommand<FlowRecordCommand>(CoreConst::FLOW_RECORD);
    }
}

} // namespace tendrel
