/*
 * Sends a file as a chain of segments, with one shared record carrying the position from round to
 * round. upload() sends the record's `initCMD`, whose command requests the server with the bytes
 * from readBytes(). The reply arrives as UPLOAD_SEGMENT_COMPLETE, and its command stores the
 * acknowledged count and calls keepUpload(), which starts the next round or announces completion.
 * Only an accepted reply moves the chain on.
 */
#include "framework/transfer/UploadProxy.h"

#include "platform/io/FileStream.h"
#include "platform/messaging/Facade.h"
#include "shared/records/Reply.h"

namespace tendrel {
namespace {

using Upload = std::shared_ptr<UpLoadCommandVO>;

class UpLoadFileCommand final : public Command {
public:
    void execute(const Upload& upload) { facade().retrieveProxy<UploadProxy>()->upload(upload); }
};

class UploadSegmentCompleteCommand final : public Command {
public:
    void execute(const DataResultVO& package) {
        const Reply reply(package);
        // Only the end acknowledges: a row before it would send the next segment while this one is still out.
        const auto* upload = std::any_cast<Upload>(&package.para);
        // This is the total acknowledged so far, not the length of the last segment: it replaces
        // `process` and is not added to it.
        const auto acknowledged = parseInteger(reply.text(2));
        if (!reply.succeeded() || !upload || !acknowledged)
            return;

        // Of 40,000 bytes, a first 15,100 goes on and a repeated 15,100 stops the chain. A count
        // that reaches the size passes even if it is no advance, so an empty file with 0 of 0
        // still completes.
        auto& record = **upload;
        // The same segment would be sent for ever.
        if (*acknowledged <= record.process && *acknowledged < record.size)
            return;
        record.process = *acknowledged;
        facade().retrieveProxy<UploadProxy>()->keepUpload(*upload);
    }
};

/// The completion of an upload whose requester has named none.
class UploadCompleteCommand final : public Command {
public:
    void execute() {}
};

} // namespace

void UploadProxy::upload(const Upload& upload) {
    sendNotification(upload->initCMD, upload);
    sendNotification(CoreConst::LOADING_TOTAL, upload->size);
    sendNotification(CoreConst::LOADING_PROCESS, upload->process);
}

void UploadProxy::keepUpload(const Upload& upload) {
    if (upload->process >= upload->size)
        sendNotification(upload->completeNotification, upload);
    else
        this->upload(upload);
}

QByteArray UploadProxy::readBytes(UpLoadCommandVO& upload) {
    // 40,000 bytes go out as 15,100, 15,100 and 9,800. The limit is the size in the record, not
    // the file's present one.
    upload.segmentSize = std::min(upload.segmentSize, upload.size - upload.process);
    FileStream stream;
    // The position comes from the record alone, so a second call before the next acknowledgement
    // reads from the same place.
    if (!stream.open(upload.file, FileMode::Read) || !stream.seek(upload.process))
        throw Error("Cannot read " + upload.file);
    return stream.read(upload.segmentSize);
}

void UploadProxy::onRegister() {
    facade().registerCommand<UpLoadFileCommand>(CoreConst::UPLOAD_FILE);
    facade().registerCommand<UploadSegmentCompleteCommand>(CoreConst::UPLOAD_SEGMENT_COMPLETE);
    facade().registerCommand<UploadCompleteCommand>(CoreConst::UPLOAD_COMPLETE);
}

void UploadProxy::onRemove() {
    facade().removeCommand(CoreConst::UPLOAD_FILE);
    facade().removeCommand(CoreConst::UPLOAD_SEGMENT_COMPLETE);
    facade().removeCommand(CoreConst::UPLOAD_COMPLETE);
}

} // namespace tendrel
