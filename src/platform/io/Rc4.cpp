#include "platform/io/Rc4.h"

#include <nettle/arcfour.h>

namespace tendrel {

std::optional<QByteArray> rc4(QByteArrayView key, QByteArrayView bytes) {
    if (key.isEmpty() || key.size() > ARCFOUR_MAX_KEY_SIZE)
        return std::nullopt;
    arcfour_ctx state{};
    arcfour_set_key(&state, size_t(key.size()), reinterpret_cast<const uint8_t*>(key.data()));
    QByteArray result = bytes.toByteArray();
    auto* data = reinterpret_cast<uint8_t*>(result.data());
    arcfour_crypt(&state, size_t(result.size()), data, data);
    return result;
}

} // namespace tendrel
