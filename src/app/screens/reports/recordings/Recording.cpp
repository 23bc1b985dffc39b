/*
 * Turns a recording's server path into a local path and an exercise number, both by way of
 * withoutFirst.
 */
#include "app/screens/reports/recordings/Recording.h"

#include "platform/io/Files.h"
#include "shared/state/Global.h"

namespace tendrel {
namespace {

constexpr auto SERVER_FOLDER = "/home/vqrt/userdata/";

// Cuts a single occurrence, wherever it stands, and returns a text without it unchanged.
QString withoutFirst(QString text, const QString& unwanted) {
    const auto at = text.indexOf(unwanted);
    return at < 0 ? text : text.remove(at, unwanted.size());
}

} // namespace

std::optional<QString> localCopyPath(const QString& serverPath) {
    const QDir storage = Global::appDocument();
    const auto file =
        resolveInside(joinPath(storage, Global::localPath + "promise/"), withoutFirst(serverPath, SERVER_FOLDER));
    return file ? std::optional(storage.relativeFilePath(*file)) : std::nullopt;
}

// A name without a dash keeps its extension: "R1234.amr" gives "1234.amr".
QString exerciseId(const QString& serverPath) {
    return withoutFirst(serverPath.section('/', -1), "R").section('-', 0, 0);
}

} // namespace tendrel
