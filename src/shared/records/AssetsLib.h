#pragma once

#include <QString>

namespace tendrel {

/// What a packaged file is, which decides how it is loaded.
namespace AssetsType {
inline constexpr auto STYLE = "style"; ///< A library of fonts.
inline constexpr auto ASSET = "asset";
inline constexpr auto BMP = "bmp";
inline constexpr auto XML = "xml";
inline constexpr auto PBOOK = "p";
inline constexpr auto ATF = "atf"; ///< A texture that is read only when it is first drawn.
inline constexpr auto SWF = "swf"; ///< A code module.
inline constexpr auto FLA = "fla"; ///< A zip archive.
inline constexpr auto MP4 = "mp4";
} // namespace AssetsType

/// How long a loaded file is kept. One without a domain is loaded every time it is asked for.
namespace AssetsDomain {
inline constexpr auto GLOBAL = "g";
inline constexpr auto CHILD = "c"; ///< Until the next whole-view switch.
} // namespace AssetsDomain

/// One packaged file that a view needs.
struct AssetsLib {
    int id = 0;
    QString path; ///< In the local folder of the packaged files.
    QString type;
    QString version;
    QString parameters; ///< Its key in the asset registry; for a style, font class names separated by ";".
    QString domain;

    bool operator==(const AssetsLib&) const = default;
};

} // namespace tendrel
