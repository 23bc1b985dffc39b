/*
 * Covers three stores that keep their data in files: a JSON list of app settings, an XML file with
 * global and per-user values, and a list of servers. The tests write files directly, read them
 * back through the proxies and compare the exact text that is stored. Registering a proxy again
 * stands for the next run of the app. Damaged content must yield empty values and a usable store,
 * with the old bytes kept beside it.
 */
#include "framework/settings/ConfigProxy.h"
#include "framework/settings/IPReaderProxy.h"
#include "framework/settings/TendrelConfigProxy.h"
#include "platform/io/Encoding.h"
#include "platform/io/Files.h"
#include "platform/messaging/Facade.h"
#include "shared/state/Global.h"
#include "support/TestRuntime.h"

namespace tendrel {
namespace {

struct AppSettings : Test {
    // Registers a new proxy on each call, so what it returns afterwards must have come from the
    // file.
    static TendrelConfigProxy& start() { return Facade::core().registerProxy<TendrelConfigProxy>(); }

    TestRuntime device;
    const QString path = joinPath(Global::appDocument(), "ovu/tendrel/parentConfig.ovu");
};

TEST_F(AppSettings, KeepTheirOrderAndOutliveTheRun) {
    auto& settings = start();
    EXPECT_EQ(settings.getValue("phoneNum"), "");
    settings.upValue("phoneNum", "1");
    settings.upValue("gone", "1");
    settings.upValue("autoLogin", "1");
    // A second value for a known key replaces the first in place, so "phoneNum" stays ahead of
    // "autoLogin". The quote and the slash test the escaping.
    settings.upValue("phoneNum", "小明\"/");
    settings.delKey("gone");

    // The file is stored in GBK, so it has to be decoded before it is compared.
    EXPECT_EQ(fromGbk(*readFile(path)), R"([
  {
    "key": "phoneNum",
    "value": "小明\"/"
  },
  {
    "key": "autoLogin",
    "value": "1"
  }
])");
    EXPECT_EQ(start().getValue("phoneNum"), "小明\"/");
}

TEST_F(AppSettings, StrangeEntriesArePassedOver) {
    // Of the five entries, a number, null and an object without a key are skipped. The numeric
    // value is read as the text "1", and the key without a value reads as empty.
    writeFile(path, R"([5, null, {"value": "x"}, {"value": 1, "key": "autoLogin"}, {"key": "phoneNum"}])");
    auto& settings = start();
    EXPECT_EQ(settings.getValue("autoLogin"), "1");
    EXPECT_EQ(settings.getValue("phoneNum"), "");
    settings.upValue("phoneNum", "2");
    EXPECT_EQ(start().getValue("phoneNum"), "2");
}

TEST_F(AppSettings, ADamagedFileIsSetAside) {
    // The first content breaks off in the middle of a string. The second is valid JSON, but an
    // object where a list is expected, and counts as damaged too.
    for (const QByteArray damaged : {R"([{"key": "phoneNum", "val)", R"({"key": "phoneNum", "value": "1"})"}) {
        writeFile(path, damaged);
        auto& settings = start();
        EXPECT_EQ(settings.getValue("phoneNum"), "");
        settings.upValue("phoneNum", "2");
        EXPECT_EQ(readFile(path + ".bad"), damaged);
        EXPECT_EQ(start().getValue("phoneNum"), "2");
    }
}

struct FrameworkSettings : Test {
    QString stored() const { return QString::fromUtf8(readFile(path).value()); }

    TestRuntime device;
    const QString path = joinPath(Global::configDocument(), "ovu/default2.ini");
    IConfigProxy& config = Facade::core().registerProxy<ConfigProxy>();
};

TEST_F(FrameworkSettings, HoldGlobalKeysAndASectionForEachUser) {
    // No user is set yet, so this value has no section to go to and is dropped.
    config.updateValueInUser("userKill", "before any login");
    EXPECT_EQ(config.getValueInUser("userKill"), "");
    EXPECT_EQ(stored(), "<config/>");

    config.updateValue("updateState", "latest");
    Global::setUser("default");
    config.updateValueInUser("userKill", "false");
    EXPECT_EQ(stored(), R"(<config>
  <updateState>latest</updateState>
  <user id="default">
    <name>default</name>
    <userKill>false</userKill>
  </user>
</config>)");

    Global::setUser("ann");
    EXPECT_EQ(config.getValueInUser("userKill"), "");
    // A user without stored values still gets a section that holds the name.
    EXPECT_EQ(config.getUserConfig("ann"), "<user id=\"ann\">\n  <name>ann</name>\n</user>");
}

TEST_F(FrameworkSettings, FollowAnotherWriterAndUseTheFirstOfTwins) {
    // The file is written behind the proxy's back, so the reads below must look at it again.
    // Spaces around a value are trimmed, and of the doubled entries the first counts: 1 and not 3,
    // 2 and not 4.
    writeFile(path, "<config><k> 1 </k><user id='a'><k>2</k></user><k>3</k><user id='a'><k>4</k></user></config>");
    Global::setUser("a");
    EXPECT_EQ(config.getValue("k"), "1");
    EXPECT_EQ(config.getValueInUser("k"), "2");

    config.updateUserConfig("a", "<user id='a'><k>5</k></user>");
    // Markup that cannot be parsed is ignored, and the section set by the line before stays.
    config.updateUserConfig("a", "<user");
    EXPECT_EQ(config.getValueInUser("k"), "5");

    config.updateValue("k", "");
    config.deleteUser("a");
    // An empty value keeps its element. The twins of both the key and the user are gone by now.
    EXPECT_EQ(stored(), "<config>\n  <k/>\n</config>");
}

TEST_F(FrameworkSettings, OnlyADamagedFileIsSetAside) {
    for (const QByteArray content : {"", "<other> </other>", "<config><k>1</k>"}) {
        // Checked at the start of each round, this shows that neither the empty file nor the one
        // with another root element was set aside. Both are simply replaced; the unclosed one
        // alone is kept.
        EXPECT_FALSE(pathExists(path + ".bad"));
        writeFile(path, content);
        EXPECT_EQ(config.getValue("k"), "");
        EXPECT_EQ(stored(), "<config/>");
    }
    EXPECT_EQ(readFile(path + ".bad"), "<config><k>1</k>");
}

TEST(ServerList, GivesTheFirstServerOfANetwork) {
    const TestRuntime device;
    const IPReaderProxy reader;
    EXPECT_FALSE(reader.getIpList());

    writeFile(joinPath(Global::document(), "ovu/ipconfig.dat"),
              toGbk(u"<list><ip id='telecom'><host>first.example</host><port>8820</port><name>电信</name></ip>"
                    "<ip id='telecom'><host>second.example</host></ip></list>"));
    // The first of two entries with the same id wins, and the number that the entry does not give
    // reads as 0.
    EXPECT_THAT(reader.getIpInf("telecom"), Optional(FieldsAre("first.example", 8820, 0, "电信")));
    EXPECT_FALSE(reader.getIpInf("unicom"));

    // The same reader now finds the list among the app's assets, so it follows the document
    // directory as it changes.
    Global::setDocument(joinPath(device.directories().application, "assets/sdcard"));
    EXPECT_TRUE(reader.getIpList());
}

} // namespace
} // namespace tendrel
