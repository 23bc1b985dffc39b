#pragma once

#include <QString>

#include <optional>

namespace tendrel {

struct UpdateListItemVO;

/// The words and places of a file-list update, which works in the app's storage.
namespace UpdateGlobal {

/// The framework setting that holds one of the four states below.
inline constexpr auto CONFIG_KEY = "updateState";
inline constexpr auto DOWNLOADING = "downLoading";
inline constexpr auto INSTALL = "install";
inline constexpr auto COMMIT = "commit"; ///< The installed set is to be reported to the server.
inline constexpr auto LATEST = "latest";

inline constexpr auto TEMP_FOLDER = "tmpOVU/";
inline constexpr auto UPDATE_FILE_PATH = "tmpOVU/updateInfor.by";

/// Where an entry's file belongs, and where it waits to be installed.
/// An entry whose name or version would lead elsewhere has neither, and every step passes it over.
std::optional<QString> getLocalFile(const UpdateListItemVO& entry);
std::optional<QString> getTempFile(const UpdateListItemVO& entry);

/// Lets go of the SQL store, whose file may be about to be read or replaced.
void closeDatabase();

} // namespace UpdateGlobal
} // namespace tendrel
