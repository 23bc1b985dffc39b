#pragma once

/// The keys of Global's shared-property store.
namespace tendrel::ShareConst {

inline constexpr auto IP = "ip";
inline constexpr auto PORT = "port";
inline constexpr auto NETWORK_ID = "networkId";
inline constexpr auto ADDRESS = "address";
inline constexpr auto REC_DATA = "recData";
inline constexpr auto UI_MEM = "uiMem";
inline constexpr auto MEM_LOCK = "memLock";
inline constexpr auto DOWNLOAD_CMD = "downLoadCmd";
inline constexpr auto LOADING_DISABLE = "loadingDisable";

} // namespace tendrel::ShareConst
