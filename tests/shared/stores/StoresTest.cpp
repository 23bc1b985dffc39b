#include "platform/io/Encoding.h"
#include "platform/io/Files.h"
#include "platform/messaging/Facade.h"
#include "shared/stores/CacheTool.h"
#include "shared/stores/DataBaseProxy.h"
#include "shared/util/MyUtils.h"
#include "support/TestRuntime.h"

namespace tendrel {
namespace {

struct Accounts : Test {
    Accounts() { device.settings().passwordKey = "Key"; }

    static Player account(const QString& userName, const QString& operId = "12") {
        return {.name = "王小明", .operId = operId, .userName = userName, .password = "Plaintext", .logincnt = "3"};
    }
    QString stored() const { return fromGbk(readFile(path).value()); }

    TestRuntime device;
    const QString path = joinPath(device.directories().documents, "ovu/login.ini");
};

TEST_F(Accounts, StartAsAnEmptyFileAndAreStoredWithThePasswordEnciphered) {
    PlayerDAO accounts;
    EXPECT_EQ(stored(), "");
    EXPECT_FALSE(accounts.findPlayerByUsername("ann"));

    accounts.insert(account("ann"));

    EXPECT_EQ(stored(), R"(<login>
  <user id="ann">
    <name>ann</name>
    <logincnt>3</logincnt>
    <realname>王小明</realname>
    <operId>12</operId>
    <password>BBF316E8D940AF0AD3</password>
    <region/>
    <tokennext/>
    <userName>ann</userName>
    <savePassword>false</savePassword>
    <lastLoginTime/>
  </user>
  <defaultUser>ann</defaultUser>
</login>)");
    EXPECT_EQ(PlayerDAO().findPlayerByUsername("ann")->password, "Plaintext");
}

TEST_F(Accounts, KeepTheirPlacesWhenUpdated) {
    PlayerDAO accounts;
    accounts.insert(account("ann"));
    accounts.insert(account("bob"));
    accounts.update(account("ann", "13"));

    EXPECT_THAT(accounts.getFileUserName(), ElementsAre("ann", "bob"));
    EXPECT_EQ(accounts.getUserInfByKey("ann", "operId"), "13");
    EXPECT_THAT(stored(), HasText("</user>\n  <defaultUser>ann</defaultUser>\n  <user id=\"bob\">"));

    accounts.deleteItem(account("ann"));
    EXPECT_THAT(stored(), Not(HasText("id=\"ann\"")));
    EXPECT_EQ(accounts.getDefUser(), "ann");
}

TEST_F(Accounts, AreReadFromAnEarlierRun) {
    writeFile(path, toGbk(u"<login><user id='ann'><realname>小明</realname><operId>12</operId><userName>ann</userName>"
                          "<password>bbf316e8d940af0ad3</password></user></login>"));
    const auto ann = PlayerDAO().findPlayerByUsername("ann");
    ASSERT_TRUE(ann);
    EXPECT_EQ(ann->name, "小明");
    EXPECT_EQ(ann->password, "Plaintext");
}

TEST_F(Accounts, WithAnUnusableOperatorIdAreDeletedWhenLookedUp) {
    PlayerDAO accounts;
    for (const QString operId : {"0", "abc", "12abc"}) {
        accounts.insert(account("ann", operId));
        EXPECT_FALSE(accounts.findPlayerByUsername("ann"));
        EXPECT_THAT(stored(), Not(HasText("<user ")));
    }
}

TEST_F(Accounts, StoreNoPasswordWithoutAKey) {
    device.settings().passwordKey.clear();
    PlayerDAO().insert(account("ann"));
    EXPECT_THAT(stored(), HasText("<password/>"));
}

TEST_F(Accounts, ADamagedFileIsSetAside) {
    writeFile(path, "<login><user");
    EXPECT_EQ(PlayerDAO().getDefUser(), "");
    EXPECT_EQ(stored(), "");
    EXPECT_EQ(readFile(path + ".bad"), "<login><user");
}

TEST(ViewConfigs, AreReadWithTheirLibrariesWhileTheStoreIsOpen) {
    const TestRuntime device;
    auto& store = Facade::core().registerProxy<DataBaseProxy>();
    EXPECT_FALSE(store.setUp());

    SqlConnection sql;
    ASSERT_TRUE(sql.open(MyUtils::packagedPath("ovu.db")));
    for (const auto* statement : {
             "CREATE TABLE view_configs (id, view_id)",
             "CREATE TABLE view_config_assets_libs (id, view_config_id, assets_lib_id)",
             "CREATE TABLE assets_libs (id, path, domain, parameters, type, version)",
             "INSERT INTO view_configs VALUES (1, 'Bare'), (2, 'Home')",
             "INSERT INTO view_config_assets_libs VALUES (50, 2, 7)",
             "INSERT INTO assets_libs VALUES (7, 'a.png', 'g', 'Key', 'bmp', 3), (8, 'b.png', 'c', '', 'bmp', 1)",
         })
        ASSERT_TRUE(sql.query(statement));

    ASSERT_TRUE(store.setUp());
    const auto configs = store.viewConfigDAO.findAll();
    ASSERT_THAT(configs, SizeIs(2));
    EXPECT_THAT(configs[0]->assets.get(), IsEmpty());
    EXPECT_EQ(configs[1]->viewId.get(), "Home");
    EXPECT_THAT(configs[1]->assets.get(), ElementsAre(AssetsLib{7, "a.png", "bmp", "3", "Key", "g"}));

    store.close();
    EXPECT_THAT(store.viewConfigDAO.findAll(), IsEmpty());
}

TEST(ViewCache, HandsOutTheStoredValueItselfUntilItIsCleared) {
    const TestRuntime device;
    Facade::core().registerProxy<CacheProxy>();
    CacheTool::put("News", "list", 1);
    CacheTool::add("News", "list", 2);
    EXPECT_EQ(*CacheTool::getByKey<int>("News", "list"), 1);

    CacheTool::put("News", "list", std::vector{1});
    CacheTool::add("News", "list", 2);
    CacheTool::getByKey<std::vector<int>>("News", "list")->push_back(3);
    EXPECT_THAT(*CacheTool::getByKey<std::vector<int>>("News", "list"), ElementsAre(1, 2, 3));

    CacheTool::put("Notices", "count", 4);
    CacheTool::clrView("^Ne.s#");
    EXPECT_FALSE(CacheTool::has("News", "list"));
    EXPECT_TRUE(CacheTool::has("Notices", "count"));
    CacheTool::clr("Notices", "count");
    EXPECT_EQ(CacheTool::getByKey<int>("Notices", "count"), nullptr);
}

} // namespace
} // namespace tendrel
