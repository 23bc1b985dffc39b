#pragma once

#include <QString>

#include <any>
#include <map>

namespace tendrel {

/// The loaded assets, by key.
class Assets final {
public:
    Assets() = delete;

    /// Releases everything, so that it is loaded again when it is next needed.
    static void clean();

    /// Each is a QImage, an XmlElement, a ZipArchive, a CodeLibrary or the path of a texture file.
    static inline std::map<QString, std::any> store;
};

} // namespace tendrel
