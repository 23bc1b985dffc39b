#pragma once

#include "shared/records/Reply.h"
#include "shared/records/SendCommandVO.h"

namespace tendrel {

class Facade;

/// Asks the server, through the gateway. `fields` are the command and its parameters. The answer goes to `replyTo`
/// once, as its end, which carries the rows before it and says how the request ended; with `Rows::AsTheyCome`, each
/// row goes there first. Nothing is delivered once `sender` has gone.
void sendRequest(const Owner& sender, Intent intent, Topic<DataResultVO> replyTo, Fields fields,
                 SendCommandVO options = {});
/// For a command, which ends before its answer comes: the answer goes to whoever listens then.
void sendRequest(Intent intent, Topic<DataResultVO> replyTo, Fields fields, SendCommandVO options = {});
/// For the members of the background core. The request passes no gateway, and is answered in that core.
void sendBackgroundRequest(Intent intent, Topic<DataResultVO> replyTo, Fields fields, SendCommandVO options = {});

/// The ID of the account that is logged in, for the commands that want it.
quint32 operatorId();

// For those who carry requests. Each request is answered once: what comes after its end is dropped. An error in the
// requester's handler is reported as uncaught and goes no further, so that it cannot leave the link waiting.
void deliverReply(Facade& core, const SendCommandVO& request, DataResultVO package);
/// Ends the request as lost.
void deliverFailure(Facade& core, const SendCommandVO& request);
/// Ends a request of the app's core that was refused or dropped before it went out, as lost.
void reportDropped(const SendCommandVO& request);

} // namespace tendrel
