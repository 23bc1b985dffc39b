#pragma once

#include "platform/messaging/Topic.h"
#include "shared/records/AssetsLib.h"
#include "shared/records/StyleVO.h"

#include <any>
#include <variant>
#include <vector>

namespace tendrel {

struct LoadedFile;

enum class FileRoot { Packaged, Downloads };

/// One entry of a list of files to load.
struct IFileVO {
    QString path; ///< In the local folder of its root.
    QString type;
    QString version;
    QString domain;
    FileRoot root = FileRoot::Packaged;
    /// Decides what becomes of the loaded file. Without one, the file is only loaded.
    std::variant<std::monostate, AssetsLib, StyleVO> purpose;

    /// For an AssetsLib or a StyleVO.
    template <class Entry>
    static IFileVO of(const Entry& entry) {
        return {
            .path = entry.path, .type = entry.type, .version = entry.version, .domain = entry.domain, .purpose = entry};
    }
};

/// A list to load that belongs to no view.
struct AssetsLoadVO {
    std::vector<IFileVO> assets;
    Notification completeNotice;
};

/// One file for the local file loader.
struct FileVO {
    static constexpr auto AS_BYTES = "byte";
    static constexpr auto AS_UTF8 = "UTF";

    QString id;
    QString filePath; ///< Below its root, which it cannot leave.
    Topic<LoadedFile> onLoadNotification;
    QString encoded = AS_BYTES; ///< Or the name of the text's encoding.
    bool isLib = false;         ///< The bytes are a picture, a code library or an archive.
    qint64 position = 0;
    qint64 length = -1; ///< Of a read of bytes; unless above 0, the rest of the file.
    QString type;
    QString domain = AssetsDomain::CHILD;
    FileRoot root = FileRoot::Packaged;
    std::any parameters; ///< The requester's own.
    bool isLoaded = false;
};

/// A file with its content: a QByteArray, QString, QImage, CodeLibrary or ZipArchive.
struct LoadedFile {
    FileVO file;
    std::any result;
};

} // namespace tendrel
