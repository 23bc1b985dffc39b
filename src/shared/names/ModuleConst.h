#pragma once

/// The names under which the framework's proxies and mediators are registered.
namespace tendrel::ModuleConst {

inline constexpr auto ASSET_LIB_PROXY = "AssetLibProxy";
inline constexpr auto FILE_LOAD_PROXY = "FileLoadProxy";
inline constexpr auto MAIN_VIEW = "MainViewMediator";
inline constexpr auto CONFIGPROXY = "DefaultUserProxy";
inline constexpr auto SWITCH_SCREEN_PROXY = "switchScreenProxy";
inline constexpr auto GAME = "game";

} // namespace tendrel::ModuleConst
