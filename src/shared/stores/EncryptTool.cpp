#include "shared/stores/EncryptTool.h"

#include "platform/io/Rc4.h"
#include "platform/runtime/Runtime.h"

namespace tendrel::EncryptTool {
namespace {

QByteArray cipher(const QByteArray& bytes) {
    return rc4(runtime().deployment().passwordKey.toUtf8(), bytes).value_or(QByteArray());
}

} // namespace

QString encyptRC4(const QString& password) {
    return QString::fromLatin1(cipher(password.toUtf8()).toHex().toUpper());
}

QString dencyptRC4(const QString& stored) {
    return QString::fromUtf8(cipher(QByteArray::fromHex(stored.toLatin1())));
}

} // namespace tendrel::EncryptTool
