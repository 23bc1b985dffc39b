#include "framework/assets/AssetCommands.h"
#include "framework/assets/AssetLibProxy.h"
#include "framework/assets/AssetTool.h"
#include "framework/assets/FileLoadProxy.h"
#include "framework/filesync/FileListCommands.h"
#include "framework/filesync/FileSetCommands.h"
#include "framework/filesync/UpdateProxy.h"
#include "framework/settings/ConfigProxy.h"
#include "platform/display/Stage.h"
#include "platform/io/Files.h"
#include "platform/io/Json.h"
#include "server/commands/FileLists.h"
#include "shared/names/CmdStr.h"
#include "shared/names/CmdStrPad.h"
#include "shared/names/OSType.h"
#include "shared/names/ShareConst.h"
#include "shared/state/Global.h"
#include "support/FullDisk.h"
#include "support/TestDownloads.h"

#include <sys/stat.h>

namespace tendrel {
namespace {

using namespace CoreConst;

struct FileSync : TestDownloads {
    FileSync() {
        core.registerCommand<GetUpdateListCommandByDefault>(GET_UPDATE_LIST);
        core.registerCommand<RecUpdateListCommand>(REC_UPDATE_LIST);
        core.registerCommand<UpdateAssetsCommand>(UPDATE_ASSETS);
        core.registerCommand<UpdateSingleFileCompleteCommand>(UPDATE_SINGLE_FILE_COMPLETE);
        core.registerCommand<CommitUpdateCommand>(COMMIT_UPDATE);
        core.registerCommand<RemoveUpdateFileCommand>(REMOVE_UPDATE_FILE);
        Global::setSharedProperty(ShareConst::DOWNLOAD_CMD, CmdStr::USERWJ_DOWN_HOST_FILE);
        update.updateMode = true;
    }

    void publish(const QString& name, const QByteArray& bytes, const QString& version = "2") {
        auto& entries = server.state<standin::FileLists>().entries;
        entries.push_back({.id = QString::number(entries.size() + 1), .name = name, .version = version});
        server.files().add(name, bytes);
    }

    /// Sends the list to a step, and waits for that step's completion.
    template <class Completion>
    void run(Topic<std::shared_ptr<UpdateListVO>> step, Topic<Completion> completion, const QString& type = {}) {
        const int& completions = count(completion);
        core.sendNotification(step, list, type);
        ASSERT_TRUE(device.waitUntil([&] { return completions > 0; })) << step.name;
    }
    void fetchList() { run(GET_UPDATE_LIST, UPDATE_READY); }
    void check(const QString& mode) { run(CHECK_UPDATE_FILES, CHECK_UPDATE_FILES_COMPLETE, mode); }
    void downloadSet() { run(UPDATE_ASSETS, UPDATE_COMPLETE); }
    void install() { run(OPER_UPDATE, OPER_UPDATE_COMPLETE); }

    QStringList states() const {
        QStringList words;
        for (const auto& entry : list->list)
            words.append(entry->isUpdate ? "done" : entry->hasLoaded ? "loaded" : "outdated");
        return words;
    }

    UpdateProxy& update = core.registerProxy<UpdateProxy>();
    IConfigProxy& config = core.registerProxy<ConfigProxy>();
    std::shared_ptr<UpdateListVO> list = std::make_shared<UpdateListVO>(UpdateListVO{REC_UPDATE_LIST});
    const std::vector<RemoteFileLoadVO>& downloads = record(REMOTE_FILE_LOAD);
};

TEST_F(FileSync, AListGoesThroughCheckDownloadInstallCommitAndRemoval) {
    const QByteArray large = content(70'000);
    publish("changed.txt", "new");
    publish("module/Main.swf", large, "1.5");
    publish("current.txt", "same");
    writeFile(inStorage("ovu/changed.txt"), "old");
    writeFile(inStorage("ovu/current.txt"), "same");

    fetchList();
    EXPECT_THAT(server.lastParameters(CmdStr::LIST_NEWER_BIN_FILE), ElementsAre("150", "SWF0"));
    check("l");
    EXPECT_THAT(states(), ElementsAre("outdated", "outdated", "done"));

    downloadSet();
    check("");
    EXPECT_THAT(states(), ElementsAre("loaded", "loaded", "done"));
    EXPECT_THAT(downloads, SizeIs(2));
    EXPECT_EQ(readFile(inStorage("ovu/changed.txt")), "old");
    EXPECT_TRUE(Global::reboot);

    install();
    EXPECT_THAT(states(), Each("done"));
    EXPECT_EQ(readFile(inStorage("ovu/changed.txt")), "new");
    EXPECT_TRUE(readFile(inStorage("ovu/module/Main.swf")) == large);
    const auto record =
        QString::fromUtf8(*readFile(inStorage("tmpOVU/updateInfor.by"))).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_THAT(record, ElementsAre(HasText("\"isUpdate\":false"), Not(HasText("\"isUpdate\":false"))));
    EXPECT_TRUE(Json::parse(record.last()));

    run(COMMIT_UPDATE, COMMIT_UPDATE_COMPLETE);
    EXPECT_THAT(server.requests(CmdStr::SIGN_DOWN_HOST_FILE), IsEmpty());
    config.updateValue("updateState", "commit");
    run(COMMIT_UPDATE, COMMIT_UPDATE_COMPLETE);
    EXPECT_THAT(server.lastParameters(CmdStr::SIGN_DOWN_HOST_FILE),
                ElementsAre("150", "1,2,changed.txt;2,1.5,module/Main.swf;3,2,current.txt;"));

    core.sendNotification(REMOVE_UPDATE_FILE);
    EXPECT_FALSE(pathExists(inStorage("tmpOVU")));
    EXPECT_EQ(config.getValue("updateState"), "latest");
}

TEST_F(FileSync, AFailedListIsNeverReadyAndTakesNoneOfItsRows) {
    publish("first", "content");
    publish("second", "content");
    const int& ready = count(UPDATE_READY);
    for (const auto fault : {Fault::ErrorStatus, Fault::OneByteError}) {
        for (const int afterRows : {0, 1}) {
            toasts.clear();
            server.failNext(CmdStr::LIST_NEWER_BIN_FILE, fault, afterRows);
            core.sendNotification(GET_UPDATE_LIST, list);
            device.settle();
            EXPECT_THAT(toasts, Contains("更新数据有错"));
        }
    }
    EXPECT_EQ(ready, 0);
    EXPECT_THAT(list->list, IsEmpty());
}

TEST_F(FileSync, ACompletionThatNamesNoEntryLeavesTheRunningSetAlone) {
    publish("file", "content");
    fetchList();
    server.hold(CmdStr::USERWJ_DOWN_HOST_FILE);
    const int& completions = count(UPDATE_COMPLETE);
    core.sendNotification(UPDATE_ASSETS, list);
    core.sendNotification(UPDATE_SINGLE_FILE_COMPLETE, nullptr);
    EXPECT_THAT(states(), ElementsAre("outdated"));

    server.release(CmdStr::USERWJ_DOWN_HOST_FILE);
    device.settle();
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(downloads, SizeIs(1));
    EXPECT_THAT(states(), ElementsAre("loaded"));
}

TEST_F(FileSync, AStepSentWithoutAListEndsAsIfItsListWereEmpty) {
    struct Step {
        Topic<std::shared_ptr<UpdateListVO>> topic;
        const int* completions;
    };
    const std::vector<Step> steps{{GET_UPDATE_LIST, nullptr},
                                  {CHECK_UPDATE_FILES, &count(CHECK_UPDATE_FILES_COMPLETE)},
                                  {UPDATE_ASSETS, &count(UPDATE_COMPLETE)},
                                  {OPER_UPDATE, &count(OPER_UPDATE_COMPLETE)},
                                  {COMMIT_UPDATE, &count(COMMIT_UPDATE_COMPLETE)}};
    const auto requestsBefore = server.requests().size();
    for (const Step& step : steps) {
        core.sendNotification(step.topic, nullptr);
        device.settle();
        if (step.completions) {
            EXPECT_EQ(*step.completions, 1) << step.topic.name;
        }
    }
    EXPECT_EQ(server.requests().size(), requestsBefore);
    EXPECT_THAT(downloads, IsEmpty());
}

TEST_F(FileSync, SomeEntriesAreComparedBySizeAloneOrNotAtAll) {
    Global::OS = OSType::ANDROID;
    Global::appName = "app.apk";
    server.on(CmdStr::LIST_NEWER_BIN_FILE, standin::Answer::rows({{1, "no-checksum", "", 1, "", 3},
                                                                  {2, "song.mp3", "", 1, "", 3, 99},
                                                                  {3, "no-size", "", 1, "", "?"},
                                                                  {4, "mp3/ESOUND_a", "", 1, "", 3, 99},
                                                                  {5, "app.apk", "", 1, "", 3, 99}}));
    writeFile(inStorage("ovu/no-checksum"), "abc");
    writeFile(inStorage("ovu/song.mp3"), "abc");
    writeFile(inStorage("ovu/no-size"), "");
    server.files().add("no-size", "abc");

    fetchList();
    check("l");
    downloadSet();

    EXPECT_THAT(states(), ElementsAre("done", "done", "loaded", "done", "outdated"));
    EXPECT_THAT(downloads, SizeIs(1));
}

TEST_F(FileSync, ADamagedOrUnfinishedTempFileIsFetchedAgainInsteadOfInstalled) {
    publish("damaged", "sound");
    publish("unfinished", "sound");
    writeFile(inStorage("tmpOVU/ovu/damaged.2.tmp"), "wrong");
    writeFile(inStorage("tmpOVU/ovu/unfinished.2.tmp"), "so");
    fetchList();

    check("s");
    EXPECT_THAT(states(), ElementsAre("loaded", "outdated"));
    check("");
    install();
    EXPECT_THAT(states(), Each("outdated"));

    downloadSet();
    install();
    EXPECT_EQ(readFile(inStorage("ovu/damaged")), "sound");
    EXPECT_EQ(readFile(inStorage("ovu/unfinished")), "sound");
}

TEST_F(FileSync, AnEntryThatCannotTakeItsPlaceIsNotMarkedAsInstalled) {
    publish("blocked/file", "content");
    publish("free", "content");
    writeFile(inStorage("ovu/blocked"), "a file in the folder's place");
    fetchList();
    downloadSet();
    install();
    EXPECT_THAT(states(), ElementsAre("loaded", "done"));
}

TEST_F(FileSync, AnInstallThatFindsTheDiskFullKeepsTheLastRecordWhole) {
    publish("free", "content");
    fetchList();
    downloadSet();
    const QByteArray last = "{\"updateType\":\"the last install\"}\n";
    writeFile(inStorage("tmpOVU/updateInfor.by"), last);
    {
        const FullDisk full(0);
        install();
    }
    EXPECT_THAT(states(), ElementsAre("done"));
    EXPECT_EQ(readFile(inStorage("tmpOVU/updateInfor.by")), last);
}

TEST_F(FileSync, ASlowCheckTellsItsProgressUntilItIsDone) {
    publish("slow", "");
    fetchList();
    QDir().mkpath(inStorage("ovu"));
    // The checksum of a pipe waits until somebody has opened its other end.
    const QString pipe = inStorage("ovu/slow");
    ASSERT_EQ(mkfifo(qPrintable(pipe), S_IRWXU), 0);
    const int& completions = count(CHECK_UPDATE_FILES_COMPLETE);
    core.sendNotification(CHECK_UPDATE_FILES, list, "l");

    const auto& progress = record(LOADING_TOTAL_PROCESS_MSG);
    device.advance(1s);
    EXPECT_THAT(progress, AllOf(SizeIs(2), Each(FieldsAre(1, 0, "正在对比文件"))));

    EXPECT_TRUE(QFile(pipe).open(QFile::WriteOnly));
    ASSERT_TRUE(device.waitUntil([&] { return completions == 1; }));
    device.advance(1s);
    EXPECT_THAT(progress, SizeIs(2));
    EXPECT_THAT(states(), ElementsAre("done"));
}

TEST_F(FileSync, ARequestedSetComesBackToItsRequesterOnceItIsDownloaded) {
    constexpr Topic<UpdateFilesVO> DOWNLOADED{"FileSyncTestDownloaded"};
    core.registerCommand<UpdateFilesCommand>(UPDATE_FILES);
    const auto& answers = record(DOWNLOADED);
    const int& cancelable = count(ENABLE_CANCEL_DOWNLOAD);
    publish("file", "content");
    fetchList();

    core.sendNotification(UPDATE_FILES, {.files = list->list, .completeNotice = DOWNLOADED, .cancelable = true});
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_EQ(cancelable, 1);

    device.settle();
    EXPECT_THAT(answers, ElementsAre(testing::Field(&UpdateFilesVO::files, list->list)));
    EXPECT_THAT(states(), ElementsAre("loaded"));
}

TEST_F(FileSync, NamesAndVersionsCannotLeaveTheirFolder) {
    publish("../outside", "evil");
    publish("a\\..\\..\\outside", "evil");
    publish("name", "evil", "/../../outside");
    fetchList();
    EXPECT_THAT(list->list, IsEmpty());

    // A list of the caller's own making, with files where its entries lead.
    for (const auto& entry : server.state<standin::FileLists>().entries)
        list->list.push_back(std::make_shared<UpdateListItemVO>(
            UpdateListItemVO{.wfname = entry.name, .version = entry.version, .size = 4}));
    for (const QString path : {"outside", "tmpOVU/outside.2.tmp", "tmpOVU/outside.tmp"})
        writeFile(inStorage(path), "mine");
    check("l");
    downloadSet();
    install();

    EXPECT_THAT(states(), Each("outdated"));
    EXPECT_THAT(downloads, IsEmpty());
    EXPECT_THAT(filesBelow(inStorage("tmpOVU")), ElementsAre("outside.2.tmp", "outside.tmp", "updateInfor.by"));
}

TEST_F(FileSync, AFileThatIsListedTwiceIsDownloadedOnce) {
    publish("twice", "content");
    publish("twice", "content");
    fetchList();
    downloadSet();
    EXPECT_THAT(downloads, SizeIs(1));
}

TEST_F(FileSync, ASetsCodeModulesAreLoadedOnceTheyAreInPlace) {
    constexpr Topic<> LOADED{"FileSyncTestLoaded"};
    Stage screen;
    screen.start();
    core.registerProxy<AssetLibProxy>();
    core.registerProxy<FileLoadProxy>();
    core.registerCommand<FileLoadCommand>(FILE_LOAD);
    core.registerCommand<AssetSaveCommand>(ASSETS_SAVE);
    core.registerCommand<LoadNextLibCommand>(LOAD_NEXT_LIB);
    core.registerCommand<LocalFilesLoadCommand>(LOCAL_FILES_LOAD);
    core.registerCommand<LocalFilesLoadUpdateCompleteCommand>(LOCAL_FILES_LOAD_UPDATE_COMPLETE);
    CodeDomain::compileIn("games.Quiz", 1);
    update.updateMode = false;
    publish("module/Quiz.swf", "tendrel-library\ngames.Quiz\n");
    publish("quiz.txt", "no library");
    fetchList();

    const int& loaded = count(LOADED);
    core.sendNotification(LOCAL_FILES_LOAD, {.files = list->list, .completeNotice = LOADED});
    device.settle();

    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(AssetTool::hasLibClass("games.Quiz"));
    MyUtils::MaterialCmp(*list);
    EXPECT_THAT(list->list, IsEmpty());
}

} // namespace
} // namespace tendrel
