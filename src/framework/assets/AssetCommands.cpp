/*
 * Carries assets from the configuration to the places that use them. The configuration fills
 * AssetTool's map of views, and AssetLibProxy works through one view's list, or a list given by a
 * request, file by file. Each loaded file is stored or has its fonts registered, and only then is
 * the next one asked for, so a file that fails to save holds up the list. A library that the
 * server sends in chunks takes a separate path: it is written to a file, read back and loaded
 * without the proxy's list.
 */
#include "framework/assets/AssetCommands.h"

#include "framework/assets/AssetLibProxy.h"
#include "framework/assets/AssetTool.h"
#include "framework/assets/Assets.h"
#include "framework/assets/FileLoadProxy.h"
#include "platform/display/Pictures.h"
#include "platform/io/Encoding.h"
#include "platform/io/FileStream.h"
#include "platform/io/Files.h"
#include "platform/io/Xml.h"
#include "platform/messaging/Facade.h"
#include "shared/names/CoreConst.h"
#include "shared/records/Reply.h"
#include "shared/state/Global.h"
#include "shared/util/FileRead.h"
#include "shared/util/Trace.h"

#include <QFontDatabase>

namespace tendrel {
namespace {

constexpr auto INIT_VIEW = "init";

AssetLibProxy& libProxy() {
    return *Facade::core().retrieveProxy<AssetLibProxy>();
}

std::vector<AssetsLib> libsOf(const XmlElement& view) {
    std::vector<AssetsLib> libs;
    for (const XmlElement& asset : view.childrenNamed("asset"))
        libs.push_back({.path = asset.text,
                        .type = asset.attribute("type"),
                        .parameters = asset.attribute("parameters"),
                        .domain = asset.attribute("domain")});
    return libs;
}

constexpr auto CONFIGURATION = "tendrel/assets.xml";

// Skips every entry but global pictures, and those whose path does not resolve inside the packaged
// files.
void decodeAhead(const QDir& packagedFiles, const AssetsLib& entry) {
    if (entry.type != AssetsType::BMP || entry.domain != AssetsDomain::GLOBAL)
        return;
    if (const auto path = resolveInside(packagedFiles, Global::localPath + entry.path))
        Pictures::decodeAhead(*path);
}

// The cast yields null for an empty class as well as for one that is no font, so unknown names can
// be passed in and are ignored.
void registerFont(const LibClass& libClass) {
    if (const auto* font = std::any_cast<FontClass>(&libClass))
        QFontDatabase::addApplicationFont(font->file);
}

} // namespace

void InitializeAssetsConfigCommand::execute() {
    // If the text does not parse, the map stays as it was. A view that is listed twice keeps its
    // last list.
    if (const auto config = XmlElement::parse(FileRead::getValue(CONFIGURATION)))
        for (const XmlElement& view : config->childrenNamed("view"))
            AssetTool::assetsMap[view.attribute("name")] = libsOf(view);
}

void InitializeAssetsConfigCommand::decodePicturesAhead(const QDir& packagedFiles) {
    // Reads the file from the given root and converts it from GBK here. The map of views is left
    // alone, so execute() still has to run.
    const auto bytes = readFile(joinPath(packagedFiles, Global::localPath + CONFIGURATION));
    if (const auto config = bytes ? XmlElement::parse(fromGbk(*bytes)) : std::nullopt)
        for (const XmlElement& view : config->childrenNamed("view"))
            for (const AssetsLib& entry : libsOf(view))
                decodeAhead(packagedFiles, entry);
}

void FileLoadCommand::execute(const FileVO& file) {
    facade().retrieveProxy<IFileLoadProxy>()->load(file);
}

void AssetSaveCommand::execute(const LoadedFile& loaded) {
    // The parameters must hold the list entry that AssetLibProxy put there, as this cast throws on
    // anything else.
    const auto& purpose = std::any_cast<const IFileVO&>(loaded.file.parameters).purpose;
    // Damaged content returns before the notification at the end, so the list does not move on by
    // itself.
    if (const auto* entry = std::get_if<AssetsLib>(&purpose); entry && !save(*entry, loaded.result))
        return facade().retrieveProxy<FileLoadProxy>()->reportDamage();
    // A style names its fonts without carrying them, so they are looked up among the classes of
    // the libraries loaded so far.
    if (const auto* style = std::get_if<StyleVO>(&purpose))
        for (const QString& font : style->fonts)
            registerFont(AssetTool::getCurrentLibClass(font));
    sendNotification(CoreConst::LOAD_NEXT_LIB);
}

void AssetSaveCommand::registerLibFont(const AssetsLib& entry, const CodeLibrary& library) {
    // The parameters of a library are font names separated by semicolons: "a;;b" registers "a" and
    // "b".
    for (const QString& font : entry.parameters.split(u';', Qt::SkipEmptyParts))
        registerFont(library.getDefinition(font));
}

// The entry's type decides what its parameters mean: font names for a style library, the key in
// the store for the rest. XML is stored parsed, other content as it came.
bool AssetSaveCommand::save(const AssetsLib& entry, const std::any& content) {
    if (entry.type == AssetsType::STYLE) {
        const auto* library = std::any_cast<CodeLibrary>(&content);
        if (library)
            registerLibFont(entry, *library);
        return library != nullptr;
    }
    if (entry.type == AssetsType::XML) {
        const auto document = XmlElement::parse(QString::fromUtf8(std::any_cast<QByteArray>(content)));
        if (document)
            Assets::store[entry.parameters] = *document;
        return document.has_value();
    }
    // Without a key there is nothing to store it under, which still counts as success.
    if (!entry.parameters.isEmpty())
        Assets::store[entry.parameters] = content;
    return true;
}

void LoadNextLibCommand::execute() {
    libProxy().loadNextLib();
}

void AssetsLoadCommand::execute(const AssetsLoadVO& request) {
    // Set first, because an empty list sends its completion from within loadLibs().
    libProxy().completeNotice = request.completeNotice;
    libProxy().loadLibs(request.assets);
}

void LoadInitLibCommand::execute() {
    // Must come before the list starts, since it empties the store that the list is about to fill.
    Assets::clean();
    // Without a configured "init" view nothing is added, the list is empty and the completion is
    // sent at once.
    if (const auto view = AssetTool::assetsMap.find(INIT_VIEW); view != AssetTool::assetsMap.end())
        view->second.push_back({.id = 999,
                                .path = "media/images/menuVocabulary.png",
                                .type = AssetsType::BMP,
                                .parameters = "menuVocabulary",
                                .domain = AssetsDomain::CHILD});
    libProxy().completeNotice = CoreConst::LIB_INITIALIZED;
    libProxy().loadLibByViewId(INIT_VIEW);
}

void LibInitializedCommand::execute() {
    sendNotification(CoreConst::START_GET_INITIALIZE_DATA);
}

void LoadSwfBytes::execute(const Reply& reply) {
    const auto& target = reply.para<Target>();
    auto& stream = *target.stream;
    if (reply.failed())
        return stream.close();
    if (reply.status().startsWith(u'!')) {
        // Closed before the last chunk, it has lost one: like a download, the transfer ends with nothing to show.
        *target.hasLastChunk = stream.isOpen();
        stream.close();
    } else if (stream.isOpen() && !stream.write(reply.bytes(2))) {
        // With the stream closed, later chunks are skipped and the closing "!" reply finds it
        // shut, so the incomplete file is never loaded.
        traceFailedSave(stream.position());
        stream.close();
    }
    // Tested after the branches above, so one reply can both close the file and end the answer.
    // The exchange resets the shared flag, so the library is loaded once.
    if (reply.isEnd() && std::exchange(*target.hasLastChunk, false))
        loadLibrary(target);
}

// Any failure, be it the path, the reading or the signature, leads to the download notification
// for the same path, and the completion is then not sent.
void LoadSwfBytes::loadLibrary(const Target& target) {
    const auto path = resolveInside(Global::document(), target.entry.path);
    const auto bytes = path ? readFile(*path) : std::nullopt;
    const auto library = bytes ? CodeDomain::own()->load(*bytes) : std::nullopt;
    if (!library)
        return sendNotification(CoreConst::EASY_DOWNLOAD, target.entry.path);
    AssetSaveCommand::registerLibFont(target.entry, *library);
    sendNotification(target.completeNotice);
}

} // namespace tendrel
