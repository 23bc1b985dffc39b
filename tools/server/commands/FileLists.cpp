#include "server/commands/FileLists.h"

#include "platform/io/Crc32.h"
#include "server/StandInServer.h"
#include "shared/names/CmdStr.h"

namespace tendrel::standin {
namespace {

Answer listFiles(StandInServer& server, const Request& request) {
    const auto& lists = server.state<FileLists>();
    const bool newerOnly = request.command() == CmdStr::LIST_NEWER_BIN_FILE;
    std::vector<Fields> rows;
    for (const auto& entry : lists.entries) {
        const auto* file = server.files().find(entry.name);
        if (file && entry.kind == request.text(2) && !(newerOnly && lists.installed.contains(entry.signature())))
            rows.push_back({entry.id, entry.name, entry.kind, entry.version, "", file->size(), crc32Of(*file)});
    }
    return Answer::rows(rows);
}

} // namespace

void addFileLists(StandInServer& server) {
    for (const auto* command :
         {CmdStr::LIST_ALL_BIN_FILE_FOR_PAD, CmdStr::LIST_ALL_BIN_FILE_FOR_PADAUTO, CmdStr::LIST_NEWER_BIN_FILE})
        server.on(command, [&](const Request& request) { return listFiles(server, request); });
    server.on(CmdStr::SIGN_DOWN_HOST_FILE, [&](const Request& request) {
        const auto signatures = request.text(2).split(u';', Qt::SkipEmptyParts);
        server.state<FileLists>().installed.insert(signatures.begin(), signatures.end());
        return Answer::single();
    });
}

} // namespace tendrel::standin
