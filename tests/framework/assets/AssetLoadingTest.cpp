#include "framework/assets/AssetCommands.h"
#include "framework/assets/AssetLibProxy.h"
#include "framework/assets/AssetTool.h"
#include "framework/assets/Assets.h"
#include "framework/assets/FileLoadProxy.h"
#include "framework/transfer/DownloadCommands.h"
#include "platform/display/Pictures.h"
#include "platform/display/Stage.h"
#include "platform/io/FileStream.h"
#include "platform/io/Files.h"
#include "platform/io/ZipArchive.h"
#include "shared/names/WorldConst.h"
#include "shared/state/Global.h"
#include "shared/util/MyUtils.h"
#include "support/TestLink.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QImage>
#include <QStandardPaths>

namespace tendrel {
namespace {

constexpr Topic<> DONE{"AssetLoadingTestDone"};
constexpr auto LIBRARY = "tendrel-library\nknown.Screen\nunknown.Screen\n";
/// Holds "page.txt".
constexpr auto ZIP_BASE64 = "UEsDBBQAAAAIAAAAIVrS7o+zEgAAABAAAAAIAAAAcGFnZS50eHTLz0tOVSgtyM9TSFQoycxNBQBQSwECFAMUAAAACA"
                            "AAACFa0u6PsxIAAAAQAAAACAAAAAAAAAAAAAAAgAEAAAAAcGFnZS50eHRQSwUGAAAAAAEAAQA2AAAAOAAAAAAA";

QString anyFontFile() {
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::FontsLocation))
        if (QDirIterator fonts(folder, {"*.tt[cf]"}, QDir::Files, QDirIterator::Subdirectories); fonts.hasNext())
            return fonts.next();
    return {};
}

struct AssetLoading : Test, TestLink {
    AssetLoading() {
        screen.start();
        core.registerProxy<FileLoadProxy>();
        core.registerCommand<InitializeAssetsConfigCommand>(CoreConst::INITIALIZE_ASSETS_CONFIG);
        core.registerCommand<FileLoadCommand>(CoreConst::FILE_LOAD);
        core.registerCommand<AssetSaveCommand>(CoreConst::ASSETS_SAVE);
        core.registerCommand<LoadNextLibCommand>(CoreConst::LOAD_NEXT_LIB);
        core.registerCommand<AssetsLoadCommand>(CoreConst::ASSETS_LOAD);
        core.registerCommand<EasyDownloadCommand>(CoreConst::EASY_DOWNLOAD);
        core.listen(*this, WorldConst::SET_MODAL, [this](bool on, const QString& type) {
            EXPECT_EQ(type, "a");
            events.append(on ? "lock" : "unlock");
        });
        core.listen(*this, CoreConst::ERROR_REPORT, [this](const QString& report) { events.append(report); });
        core.listen(*this, DONE, [this] { events.append("done"); });
        CodeDomain::compileIn("known.Screen", 1);
        CodeDomain::compileIn("unlisted.Screen", 2);
    }

    /// Loads a view, and tells what happened.
    QStringList load(const QString& view) {
        core.sendNotification(CoreConst::INITIALIZE_ASSETS_CONFIG);
        events.clear();
        loader.completeNotice = DONE;
        loader.loadLibByViewId(view);
        device.settle();
        return events;
    }

    QStringList loadAssets(const QString& assets) {
        package("tendrel/assets.xml", "<xml><view name='View'>" + assets + "</view></xml>");
        return load("View");
    }

    template <class Content>
    static Content stored(const QString& key) {
        return std::any_cast<Content>(Assets::store.at(key));
    }

    Stage screen;
    AssetLibProxy& loader = core.registerProxy<AssetLibProxy>();
    std::vector<FileVO>& filesRead = record(CoreConst::FILE_LOAD);
    QStringList events;
};

TEST_F(AssetLoading, TheDesktopReusesTheAtlasThatTheLoginPageLoaded) {
    EXPECT_THAT(load("HomePageMediator"), ElementsAre("lock", "lock", "unlock", "done"));
    EXPECT_FALSE(stored<QImage>("TendrelTexture").isNull());
    EXPECT_THAT(stored<XmlElement>("TendrelXML").children, Not(IsEmpty()));

    EXPECT_THAT(load("DesktopViewMediator"), ElementsAre("lock", "lock", "unlock", "done"));
    EXPECT_THAT(filesRead, SizeIs(2));
}

TEST_F(AssetLoading, StoresTheAtlasThatWasDecodedWhileTheAppStarted) {
    InitializeAssetsConfigCommand::decodePicturesAhead(Global::document());
    EXPECT_THAT(load("HomePageMediator"), ElementsAre("lock", "lock", "unlock", "done"));
    const QImage atlas = stored<QImage>("TendrelTexture");
    EXPECT_EQ(atlas, Pictures::load(MyUtils::packagedPath("tendrel/textures/tendrel.png")));
    EXPECT_EQ(atlas.format(), QImage::Format_ARGB32_Premultiplied);
}

TEST_F(AssetLoading, AViewWithoutAssetsCompletesWithoutTheLock) {
    EXPECT_THAT(load("Unlisted"), ElementsAre("done"));
    EXPECT_THAT(loadAssets(""), ElementsAre("done"));
}

TEST_F(AssetLoading, TheDomainDecidesHowOftenAFileIsRead) {
    QString assets;
    for (const QString domain : {"g", "c", "", "x"}) {
        package("in-" + domain, "<a/>");
        assets += QString("<asset type='xml' domain='%1'> in-%1 </asset>").arg(domain);
    }
    const auto filesOfOneLoad = [&] {
        filesRead.clear();
        EXPECT_THAT(loadAssets(assets), Contains("done"));
        QStringList paths;
        std::ranges::transform(filesRead, std::back_inserter(paths), &FileVO::filePath);
        return paths;
    };

    EXPECT_THAT(filesOfOneLoad(), ElementsAre("ovu/in-g", "ovu/in-c", "ovu/in-"));
    EXPECT_THAT(filesOfOneLoad(), ElementsAre("ovu/in-"));
    AssetTool::fileLoadProxy->disposeLibsDomain();
    EXPECT_THAT(filesOfOneLoad(), ElementsAre("ovu/in-c", "ovu/in-"));
}

TEST_F(AssetLoading, ArchivesAreOpenedAndTextureFilesOnlyNamed) {
    package("sky.atf", "not read");
    writeFile(MyUtils::packagedPath("book.fla"), QByteArray::fromBase64(ZIP_BASE64));

    loadAssets(
        "<asset type='atf' parameters='Sky'>sky.atf</asset><asset type='fla' parameters='Book'>book.fla</asset>");

    EXPECT_EQ(stored<QString>("Sky"), "ovu/sky.atf");
    const auto book = stored<ZipArchive>("Book");
    EXPECT_THAT(book.names(), ElementsAre("page.txt"));
    EXPECT_EQ(book.read("page.txt"), "once upon a time");
    EXPECT_FALSE(book.read("missing.txt"));
}

TEST_F(AssetLoading, ALibraryDefinesOnlyTheCompiledInClassesThatItNames) {
    package("module.swf", LIBRARY);
    loadAssets("<asset type='swf' domain='c'>module.swf</asset>");

    EXPECT_EQ(std::any_cast<int>(ModuleUtils::getModuleClass("known.Screen")), 1);
    EXPECT_FALSE(AssetTool::getAppClass("known.Screen").has_value());
    EXPECT_FALSE(AssetTool::hasLibClass("unknown.Screen") || AssetTool::hasLibClass("unlisted.Screen"));
    EXPECT_THAT(Assets::store, IsEmpty());

    AssetTool::fileLoadProxy->disposeLibsDomain();
    EXPECT_FALSE(AssetTool::hasLibClass("known.Screen"));

    loadAssets("<asset type='swf' domain='g'>module.swf</asset>");
    AssetTool::fileLoadProxy->disposeLibsDomain();
    EXPECT_TRUE(AssetTool::hasLibClass("known.Screen"));
}

TEST_F(AssetLoading, AMissingOrDamagedAssetIsReportedAndReleasesTheLock) {
    package("junk", "neither picture nor library");
    package("../outside", "<a/>");
    const struct {
        QString type, path, report;
    } cases[] = {
        {"bmp", "missing", "ovu/missing does not exist"},
        {"xml", "../outside", "ovu/../outside does not exist"},
        {"bmp", "junk", "文件出错ovu/junk"},
        {"xml", "junk", "文件出错ovu/junk"},
        {"fla", "junk", "文件出错ovu/junk"},
        {"bmp", "tendrel", "文件出错ovu/tendrel"},
    };
    for (const auto& [type, path, report] : cases) {
        const auto asset = QString("<asset type='%1' domain='g' parameters='Key'>%2</asset>").arg(type, path);
        EXPECT_THAT(loadAssets(asset + asset), ElementsAre("lock", "unlock", report));
    }
    EXPECT_THAT(loader.libs, IsEmpty());
    EXPECT_THAT(Assets::store, IsEmpty());
}

TEST_F(AssetLoading, AResultWaitsForTheGpuLayerAndForTheAppToBeBack) {
    screen.stop();
    load("HomePageMediator");
    device.advance(5s);
    screen.start();
    screen.setContextLost(true);
    device.advance(5s);
    screen.setContextLost(false);
    device.setInBackground(true);
    device.advance(5s);
    EXPECT_THAT(events, ElementsAre("lock"));

    device.setInBackground(false);
    EXPECT_THAT(events, ElementsAre("lock", "lock", "unlock", "done"));
}

TEST_F(AssetLoading, ASingleFileIsReadAsBytesOrAsText) {
    constexpr Topic<LoadedFile> LOADED{"AssetLoadingTestLoaded"};
    const auto& results = record(LOADED);
    package("file", "abc小明");
    const auto read = [&](const QString& encoded, qint64 position, qint64 length) {
        core.sendNotification(CoreConst::FILE_LOAD, {.filePath = "ovu/file",
                                                     .onLoadNotification = LOADED,
                                                     .encoded = encoded,
                                                     .position = position,
                                                     .length = length});
        if (results.empty())
            throw Error("Nothing was loaded");
        return results.back().result;
    };

    EXPECT_EQ(std::any_cast<QByteArray>(read("byte", 1, 2)), "bc");
    EXPECT_EQ(std::any_cast<QString>(read("cn-gb", 2, -1)), "c小明");
}

TEST_F(AssetLoading, ALibraryFromTheServerIsLoadedAfterItsLastChunkOnceTheAnswerHasEndedWell) {
    core.registerCommand<LoadSwfBytes>(CoreConst::LOAD_SWF_BYTES);
    const QByteArray library = LIBRARY;
    const std::vector<DataResultVO> chunks{{.result = {"001", "", library.first(20)}},
                                           {.result = {"002", "", library.sliced(20)}}};
    const DataResultVO last{.result = {"!!!"}}, goodEnd{.isEnd = true, .result = {"000"}},
        failedEnd{.isEnd = true, .isErr = true, .result = {"E01"}};
    const struct {
        std::vector<DataResultVO> after;
        bool isLoaded;
    } cases[] = {
        {{last, failedEnd}, false},
        {{last}, false},
        {{last, goodEnd}, true},
        {{DataResultVO{.isEnd = true, .result = {"!!!"}}}, true},
    };
    for (const auto& [after, isLoaded] : cases) {
        package("fetched.swf", "");
        const LoadSwfBytes::Target target{std::make_shared<FileStream>(), DONE, {.path = "ovu/fetched.swf"}};
        target.stream->open(MyUtils::packagedPath("fetched.swf"), FileMode::Write);
        auto packages = chunks;
        packages.insert(packages.end(), after.begin(), after.end());
        for (DataResultVO& package : packages) {
            package.para = target;
            core.sendNotification(CoreConst::LOAD_SWF_BYTES, package);
        }
        EXPECT_EQ(std::exchange(events, {}), isLoaded ? QStringList{"done"} : QStringList{});
    }
    EXPECT_TRUE(AssetTool::hasLibClass("known.Screen"));
}

TEST_F(AssetLoading, ALibraryFromTheServerIsNotLoadedOnceAChunkCouldNotBeWritten) {
    core.registerCommand<LoadSwfBytes>(CoreConst::LOAD_SWF_BYTES);
    // What the file held before would pass for the library.
    package("fetched.swf", LIBRARY);
    const LoadSwfBytes::Target target{std::make_shared<FileStream>(), DONE, {.path = "ovu/fetched.swf"}};
    target.stream->open(MyUtils::packagedPath("fetched.swf"), FileMode::Read);

    for (const DataResultVO& package : {DataResultVO{.result = {"001", "", QByteArray(LIBRARY)}, .para = target},
                                        {.result = {"!!!"}, .para = target},
                                        {.isEnd = true, .result = {"000"}, .para = target}})
        core.sendNotification(CoreConst::LOAD_SWF_BYTES, package);

    EXPECT_THAT(events, IsEmpty());
    EXPECT_FALSE(AssetTool::hasLibClass("known.Screen"));
}

TEST_F(AssetLoading, AStyleRegistersTheFontsThatItNamesAndItsLibraryDefines) {
    for (const QString name : {"fonts.Named", "fonts.Unnamed", "fonts.Undefined"})
        CodeDomain::compileIn(name, FontClass{anyFontFile()});
    package("fonts.swf", "tendrel-library\nfonts.Named\nfonts.Unnamed\nknown.Screen");
    const auto registeredFonts = [] {
        int count = 0;
        while (!QFontDatabase::applicationFontFamilies(count).isEmpty())
            ++count;
        return count;
    };

    loadAssets("<asset type='style' parameters='fonts.Named;;fonts.Undefined;known.Screen'>fonts.swf</asset>");
    EXPECT_EQ(registeredFonts(), 1);

    events.clear();
    const StyleVO style{"fonts.swf", {"fonts.Unnamed", "fonts.Undefined"}};
    core.sendNotification(CoreConst::ASSETS_LOAD, {.assets = {IFileVO::of(style)}, .completeNotice = DONE});
    device.settle();
    EXPECT_EQ(registeredFonts(), 2);
    EXPECT_THAT(events, ElementsAre("lock", "unlock", "done"));
    EXPECT_THAT(Assets::store, IsEmpty());
}

TEST_F(AssetLoading, AnEmptyListOfTheCallersOwnLeavesNoLockBehind) {
    core.sendNotification(CoreConst::ASSETS_LOAD, {.completeNotice = DONE});
    EXPECT_THAT(events, ElementsAre("done"));
}

TEST_F(AssetLoading, TheInitialLibrariesReplaceWhatWasLoadedBeforeTheStartUpGoesOn) {
    core.registerCommand<LoadInitLibCommand>(WorldConst::LOAD_INIT_LIB);
    core.registerCommand<LibInitializedCommand>(CoreConst::LIB_INITIALIZED);
    const int& goneOn = count(CoreConst::START_GET_INITIALIZE_DATA);
    package("any.xml", "<a/>");
    package("media/images/menuVocabulary.png", "");
    QImage picture(1, 1, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.save(MyUtils::packagedPath("media/images/menuVocabulary.png"));
    loadAssets("<asset type='xml' domain='g' parameters='Old'>any.xml</asset>");

    AssetTool::assetsMap["init"] = {{.path = "any.xml", .type = "xml", .parameters = "New", .domain = "g"}};
    core.sendNotification(WorldConst::LOAD_INIT_LIB);
    device.settle();
    EXPECT_THAT(Assets::store, UnorderedElementsAre(Key("New"), Key("menuVocabulary")));
    EXPECT_EQ(goneOn, 1);

    AssetTool::assetsMap.erase("init");
    core.sendNotification(WorldConst::LOAD_INIT_LIB);
    EXPECT_EQ(goneOn, 2);
}

} // namespace
} // namespace tendrel
