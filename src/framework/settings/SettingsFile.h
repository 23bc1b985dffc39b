#pragma once

#include "platform/messaging/Notifier.h"

namespace tendrel {

/// What a person is told when a settings file could not be written: the old one stays as it was.
inline constexpr auto SETTINGS_NOT_SAVED = "存储空间不足，设置未能保存";

/// Writes a settings file whole, and has `by` tell the person when that failed, as on a full disk: a change that the
/// next start would not know of, such as a logout, must not pass for kept.
bool writeSettings(const Notifier& by, const QString& path, QByteArrayView content);

} // namespace tendrel
