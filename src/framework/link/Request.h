#pragma once

#include "shared/records/Reply.h"
#include "shared/records/SendCommandVO.h"

namespace tendrel {

class Facade;

/// Asks the server, through the gateway. `fields` are the command and its parameters; each package of the answer is
/// sent as `replyTo` for as long as `sender` lives.
void sendRequest(const Owner& sender, Topic<DataResultVO> replyTo, Fields fields, SendCommandVO options = {});
/// For a command, which ends before its answer comes: the answer goes to whoever listens then.
void sendRequest(Topic<DataResultVO> replyTo, Fields fields, SendCommandVO options = {});
/// For the members of the background core. The request passes no gateway, and is answered in that core.
void sendBackgroundRequest(Topic<DataResultVO> replyTo, Fields fields, SendCommandVO options = {});

/// The ID of the account that is logged in, for the commands that want it.
quint32 operatorId();

// For those who carry requests. An error in the requester's handler is reported as uncaught and goes no further, so
// that it cannot leave the link waiting.
void deliverReply(Facade& core, const SendCommandVO& request, DataResultVO package);
void deliverFailure(Facade& core, const SendCommandVO& request);
void reportDropped(const SendCommandVO& request);

} // namespace tendrel
