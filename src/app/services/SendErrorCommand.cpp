#include "app/services/SendErrorCommand.h"

#include "app/state/MyTools.h"
#include "framework/link/Packet.h"
#include "framework/link/Request.h"
#include "shared/names/CmdStr.h"
#include "shared/names/CoreConst.h"

namespace tendrel {

void SendErrorCommand::execute(const QString& error) {
    const auto& child = MyTools::myChild;
    const Fields report{CmdStr::Send_FAQ_Info, child.operId, "parent Error",
                        reportText({child.operId, child.operCode}, error)};
    // Sending what cannot be sent would raise the next error to report.
    if (fitsPacket(report))
        sendRequest(Intent::Change, CoreConst::REC_ERR_INFOR, report);
}

} // namespace tendrel
