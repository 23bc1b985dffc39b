#pragma once

/// The words that Global::OS holds.
namespace tendrel::OSType {

inline constexpr auto WIN = "win";
inline constexpr auto ANDROID = "android";
inline constexpr auto MAC = "mac";
inline constexpr auto IOS = "ios";

} // namespace tendrel::OSType
