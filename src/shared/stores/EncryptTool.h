#pragma once

#include <QString>

/// The stored form of a password: RC4 under the deployment's password key, in upper-case hexadecimal.
/// Without a key both directions give the empty text, so no password is stored.
namespace tendrel::EncryptTool {

QString encyptRC4(const QString& password);
QString dencyptRC4(const QString& stored);

} // namespace tendrel::EncryptTool
