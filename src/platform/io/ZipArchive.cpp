#include "platform/io/ZipArchive.h"

#include "platform/io/Modules.h"

namespace tendrel {

std::optional<ZipArchive> ZipArchive::open(const QString& path) {
    using Open = decltype(&tendrelOpenZip);
    static const Open openWithModule = moduleFunction<Open>("zip-reader", "tendrelOpenZip", "No archive can be opened");
    std::shared_ptr<const Reader> reader;
    if (openWithModule)
        openWithModule(path, reader);
    return reader ? std::optional(ZipArchive(std::move(reader))) : std::nullopt;
}

} // namespace tendrel
