/*
 * Loads the texture atlas picture and its XML description, which share one base path under the
 * runtime's application directory, into the static asset store.
 */
#include "support/AppAtlas.h"

#include "framework/assets/Assets.h"
#include "platform/io/Files.h"
#include "platform/runtime/Runtime.h"

namespace tendrel {

void loadAppAtlas() {
    const QString atlas = joinPath(runtime().directories().application, "assets/sdcard/ovu/tendrel/textures/tendrel");
    Assets::store[Assets::TENDREL_TEXTURE] = QImage(atlas + ".png");
    Assets::store[Assets::TENDREL_XML] = XmlElement::parse(QString::fromUtf8(readFile(atlas + ".xml").value())).value();
}

} // namespace tendrel
