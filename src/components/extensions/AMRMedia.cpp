/*
 * Turns the extension's status codes into signals; other codes and the level are ignored.
 */
#include "components/extensions/AMRMedia.h"

namespace tendrel {

void AMRMedia::onStatus(const QString& code, const QString&) {
    if (code == "PLAYAMR_FINISH")
        playComplete.emit();
    else if (code == "PLAYAMR_ERROR")
        playError.emit();
    else if (code == "PLAYAMR_SEARCH_END")
        searchEnd.emit();
}

} // namespace tendrel
