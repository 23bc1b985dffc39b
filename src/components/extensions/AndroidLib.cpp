/*
 * Passes each known status code on as a signal of its own, with the level as the event's data.
 */
#include "components/extensions/AndroidLib.h"

namespace tendrel {

void AndroidLib::onStatus(const QString& code, const QString& level) {
    if (code == "onOpen")
        onOpened.emit({level});
    else if (code == "recv_notify")
        onNotify.emit({level});
    else if (code == "recv_msg")
        onMsg.emit({level});
    else if (code == "registID")
        onRegistID.emit({level});
}

} // namespace tendrel
