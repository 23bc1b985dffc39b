#pragma once

#include "platform/io/FileStream.h"
#include "platform/messaging/Notifier.h"
#include "shared/records/RecordVO.h"

#include <memory>

namespace tendrel {

/// Writes the trace log, and moves it away whenever it has grown too long.
class FlowRecordProxy final : public Proxy {
public:
    static constexpr auto NAME = "FlowRecordProxy";
    static constexpr qint64 MAX_SIZE = 900'000;

    /// Proxies that share a file must share its stream. Without one, the proxy opens its own.
    explicit FlowRecordProxy(QString file, std::shared_ptr<FileStream> stream = {});

    void record(const RecordVO& record);

private:
    void onRegister() override;
    void rotate();

    QString file_;
    std::shared_ptr<FileStream> stream_;
};

class FlowRecordCommand final : public Command {
public:
    void execute(const RecordVO& record);
};

/// Turns the trace on in both cores. It stays off if its file cannot be opened.
void startTrace(Facade& background, Facade& core);

} // namespace tendrel
