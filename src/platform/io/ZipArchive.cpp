#include "platform/io/ZipArchive.h"

#include <QCoreApplication>
#include <QLibrary>

namespace tendrel {
namespace {

using Open = decltype(&tendrelOpenZip);

Open loadModule() {
    QLibrary module(QCoreApplication::applicationDirPath() + "/../lib/tendrel/zip-reader");
    const auto open = reinterpret_cast<Open>(module.resolve("tendrelOpenZip"));
    if (!open)
        qWarning("No archive can be opened: %s", qUtf8Printable(module.errorString()));
    return open;
}

} // namespace

std::optional<ZipArchive> ZipArchive::open(const QString& path) {
    static const Open openWithModule = loadModule();
    std::shared_ptr<const Reader> reader;
    if (openWithModule)
        openWithModule(path, reader);
    return reader ? std::optional(ZipArchive(std::move(reader))) : std::nullopt;
}

} // namespace tendrel
