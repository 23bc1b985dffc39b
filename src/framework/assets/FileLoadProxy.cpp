/*
 * Reads one local file at a time and sends its content under the notification that its request
 * names. A request is checked against its root folder and opened; then libraries and pictures are
 * decoded, archives are opened, and text or plain bytes are read. Good results pass through
 * deliver(), which waits until the stage can draw, and failures through fail(). Posted decoding
 * and retries share one scope, so clearing it cancels them.
 */
#include "framework/assets/FileLoadProxy.h"

#include "framework/assets/AssetLibProxy.h"
#include "framework/assets/AssetTool.h"
#include "platform/display/Pictures.h"
#include "platform/display/Stage.h"
#include "platform/io/Encoding.h"
#include "platform/io/FileStream.h"
#include "platform/io/Files.h"
#include "platform/io/ZipArchive.h"
#include "platform/messaging/Facade.h"
#include "platform/runtime/Runtime.h"
#include "shared/names/CoreConst.h"
#include "shared/names/OSType.h"
#include "shared/state/Global.h"
#include "shared/util/Trace.h"

namespace tendrel {
namespace {

constexpr Duration GPU_RETRY = 500ms;

void traceLoad(const QString& step) {
    trace("fileLoadProxy " + step);
}

} // namespace

// The fallback matters while the child's parent is not the current application domain: right after
// registration, or after resetAppDomain(), which leaves an existing child with the parent it was
// made with.
LibClass FileLoadProxy::getLibClass(const QString& name) const {
    const LibClass libClass = childDomain_->getDefinition(name);
    return libClass.has_value() ? libClass : getAppClass(name);
}

void FileLoadProxy::disposeLibsDomain() {
    resetChildDomain();
    facade().retrieveProxy<IAssetLibProxy>()->newDomainLibs.clear();
}

void FileLoadProxy::load(const FileVO& file) {
    // Cancels the decoding or the retry of an earlier file, which would otherwise go on with file_
    // already changed.
    loading_.clear();
    file_ = file;
    file_.isLoaded = false;
    traceLoad("open:" + file_.filePath);

    const QDir root = file_.root == FileRoot::Packaged ? Global::document() : Global::requestFilePath();
    // A path that leads out of the root resolves to nothing and is reported just like a missing
    // file.
    const auto path = resolveInside(root, file_.filePath);
    if (!path || !pathExists(*path)) {
        const QString report = file_.filePath + " does not exist";
        traceLoad(report);
        return fail(CoreConst::ERROR_REPORT, report);
    }

    FileStream stream;
    if (!stream.open(*path, FileMode::Read))
        reportDamage();
    else if (file_.encoded == FileVO::AS_BYTES && file_.isLib)
        loadLibrary(stream);
    else
        deliver(readContent(stream));
}

void FileLoadProxy::saveLib(const QByteArray& bytes) {
    // Decoding takes a while: the event that asked for it ends first.
    runtime().post(loading_, [this, bytes] {
        CodeDomain& domain = file_.domain == AssetsDomain::GLOBAL ? *appDomain_ : *childDomain_;
        std::any content;
        if (const auto library = domain.load(bytes))
            content = *library;
        else if (const QImage picture = Pictures::decode(bytes); !picture.isNull())
            content = picture;
        else
            return reportDamage();
        traceLoad("load complete:" + file_.filePath);
        deliver(content);
    });
}

void FileLoadProxy::reportDamage() {
    fail(CoreConst::EASY_DOWNLOAD, file_.filePath);
}

void FileLoadProxy::onRegister() {
    resetAppDomain();
    childDomain_ = std::make_shared<CodeDomain>(CodeDomain::own());
    AssetTool::fileLoadProxy = this;
}

void FileLoadProxy::onRemove() {
    loading_.clear();
    AssetTool::fileLoadProxy = nullptr;
}

void FileLoadProxy::loadLibrary(FileStream& stream) {
    if (file_.type != AssetsType::FLA)
        saveLib(stream.readRest());
    else if (const auto archive = ZipArchive::open(stream.path()))
        deliver(*archive);
    else
        reportDamage();
}

// Text is read from the position to the end, whatever the length says. For bytes, position 10 and
// length 4 ask for the four bytes from 10 on, while length 0 or -1 gives all the rest. An ATF file
// yields only its path.
std::any FileLoadProxy::readContent(FileStream& stream) const {
    stream.seek(file_.position);
    if (file_.encoded != FileVO::AS_BYTES)
        return decodeText(stream.readRest(), file_.encoded == FileVO::AS_UTF8 ? "utf-8" : file_.encoded);
    if (file_.type == AssetsType::ATF)
        return file_.filePath;
    return file_.length > 0 ? stream.read(file_.length) : stream.readRest();
}

// Starts afresh on each retry, so both conditions are checked again: a stage that is ready after
// 1.2 s gets the result at the third retry, at about 1.5 s.
void FileLoadProxy::deliver(const std::any& result) {
    loading_.clear();
    const auto retry = [this, result] { deliver(result); };
    if (!stage().canDraw()) {
        runtime().setTimeout(loading_, GPU_RETRY, retry);
    } else if (Global::OS != OSType::WIN && runtime().isInBackground()) {
        runtime().activated.connect(loading_, retry);
    } else {
        file_.isLoaded = true;
        sendNotification(file_.onLoadNotification, {.file = file_, .result = result});
    }
}

void FileLoadProxy::fail(Topic<QString> report, const QString& text) {
    // Before the report, whose alert must be able to take a tap.
    if (file_.onLoadNotification == CoreConst::ASSETS_SAVE)
        facade().retrieveProxy<AssetLibProxy>()->abandonList();
    sendNotification(report, text);
}

} // namespace tendrel
