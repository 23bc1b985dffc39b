#include "components/lists/PullPictures.h"

#include "framework/assets/Assets.h"
#include "platform/io/Files.h"
#include "platform/runtime/Error.h"
#include "shared/state/Global.h"

namespace tendrel {
namespace {

PullPictures picturesIn(const TextureAtlas& atlas, const QString& folder) {
    return {.arrow = atlas.getTexture(folder + "arrow_down"),
            .pullTip = atlas.getTexture(folder + "downTips"),
            .releaseTip = atlas.getTexture(folder + "upTips"),
            .loadingTip = atlas.getTexture(folder + "loadingTips"),
            .loadingFrames = atlas.getTextures(folder + "loading_")};
}

/// The chat's atlas as it is packaged: its picture and its description, read once like a part of the program.
struct PackagedChatAtlas {
    QImage picture;
    XmlElement description;
};

const PackagedChatAtlas& packagedChatAtlas() {
    static const PackagedChatAtlas packaged = [] {
        const QString path = joinPath(Global::document(), Global::localPath + "tendrel/textures/chat");
        QImage picture = QImage(path + ".png").convertToFormat(QImage::Format_ARGB32_Premultiplied);
        auto description = XmlElement::parse(QString::fromUtf8(readFile(path + ".xml").value_or(QByteArray())));
        if (picture.isNull() || !description)
            throw Error("Cannot read the atlas " + path);
        return PackagedChatAtlas{std::move(picture), std::move(*description)};
    }();
    return packaged;
}

/// Each list makes a texture of its own from the packaged picture, which goes with the list's last picture.
TextureAtlas readChatAtlas() {
    const auto& [picture, description] = packagedChatAtlas();
    // A copy, or the list's pixels would be those kept here, and would never go.
    return {Texture(picture.copy(), 2), description};
}

} // namespace

PullPictures PullPictures::ofApp() {
    return picturesIn(Assets::getTendrelAtlas(), "pullToFresh/");
}

PullPictures PullPictures::ofChat() {
    return picturesIn(readChatAtlas(), {});
}

} // namespace tendrel
