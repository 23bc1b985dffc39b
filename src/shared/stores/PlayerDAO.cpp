/*
 * Keeps the accounts in one XML document in memory, shared by reference among all PlayerDAO
 * objects, and writes it back to the accounts file as a whole in GBK after each change. Both
 * insert and update go through store, and single accounts are found through findUser, which also
 * requires that the file still exists. Passwords are encrypted in the document and plain in a
 * Player, so store and findPlayerByUsername convert them on the way.
 */
#include "shared/stores/PlayerDAO.h"

#include "platform/io/Encoding.h"
#include "platform/io/Files.h"
#include "platform/io/Numbers.h"
#include "platform/io/Xml.h"
#include "shared/state/Global.h"
#include "shared/stores/EncryptTool.h"
#include "shared/stores/UserSection.h"
#include "shared/util/Trace.h"

#include <array>

namespace tendrel {
namespace {

constexpr auto TRACE_MARK = "PlayerDAO";
constexpr auto DEFAULT_USER = "defaultUser";

struct StoredField {
    const char* element;
    QString Player::*member;
};

// Drives both reading and writing, so an entry added here is loaded and stored alike. The element
// names are the file's format: renaming one loses the value in files already written.
constexpr std::array<StoredField, 9> STORED_FIELDS{{
    {"logincnt", &Player::logincnt},
    {"realname", &Player::name},
    {"operId", &Player::operId},
    {"password", &Player::password},
    {"region", &Player::region},
    {"tokennext", &Player::tokennext},
    {"userName", &Player::userName},
    {"savePassword", &Player::savePassword},
    {"lastLoginTime", &Player::lastLoginTime},
}};

QString accountsPath() {
    return joinPath(Global::configDocument(), Global::localPath + "login.ini");
}

XmlElement loadAccounts() {
    const QString path = accountsPath();
    if (auto accounts = XmlElement::parse(fromGbk(readFile(path).value_or(QByteArray()))))
        return *accounts;
    // Content that does not parse is set aside, because the next save would otherwise overwrite
    // it.
    if (fileSize(path) > 0)
        setAside(path);
    // findUser treats a missing file as having no accounts, so an empty one is put in place at
    // once.
    if (!pathExists(path))
        writeFile(path, {});
    return {.name = "login"};
}

XmlElement& sharedAccounts() {
    // Initialised by the first call only, so the paths in Global must be set before the first
    // PlayerDAO is made.
    static XmlElement accounts = loadAccounts();
    return accounts;
}

} // namespace

PlayerDAO::PlayerDAO() : accounts_(sharedAccounts()) {}

std::optional<Player> PlayerDAO::findPlayerByUsername(const QString& userName) {
    trace("findPlayerByUsername", TRACE_MARK);
    const XmlElement* user = findUser(userName);
    if (!user)
        return std::nullopt;

    Player player;
    for (const auto& [element, member] : STORED_FIELDS)
        player.*member = user->childText(element);
    // Decrypted before the check below, so a password that decrypts to nothing also counts as
    // missing.
    player.password = EncryptTool::dencyptRC4(player.password);

    if (player.operId.isEmpty() || player.password.isEmpty() || player.userName.isEmpty())
        return std::nullopt;
    // An ID such as "0" or "0.5" truncates to 0. The account is then deleted, while one with an
    // empty field has already returned above and stays stored.
    if (truncateToInt(toNumber(player.operId)) == 0) {
        deleteUser(userName);
        return std::nullopt;
    }
    return player;
}

void PlayerDAO::insert(const Player& player) {
    trace("insert", TRACE_MARK);
    store(player);
}

void PlayerDAO::update(const Player& player) {
    trace("update", TRACE_MARK);
    store(player);
}

void PlayerDAO::deleteUser(const QString& userName) {
    trace("deleteUser", TRACE_MARK);
    if (!findUser(userName))
        return;
    accounts_.removeChildrenWithId(USER_SECTION, userName);
    save();
}

QString PlayerDAO::getDefUser() const {
    trace("getDefUser", TRACE_MARK);
    return accounts_.childText(DEFAULT_USER);
}

QString PlayerDAO::getUserInfByKey(const QString& userName, const QString& key) const {
    trace("getUserInfByKey", TRACE_MARK);
    const XmlElement* user = findUser(userName);
    return user ? user->childText(key) : QString();
}

QStringList PlayerDAO::getFileUserName() const {
    trace("getFileUserName", TRACE_MARK);
    QStringList names;
    for (const XmlElement& user : accounts_.childrenNamed(USER_SECTION))
        names.append(user.attribute("id"));
    return names;
}

const XmlElement* PlayerDAO::findUser(const QString& userName) const {
    return pathExists(accountsPath()) ? accounts_.childWithId(USER_SECTION, userName) : nullptr;
}

void PlayerDAO::store(const Player& player) {
    // Asks the document directly, not findUser: with the file gone, findUser finds nothing and an
    // account still in memory would be added twice.
    if (!accounts_.childWithId(USER_SECTION, player.userName))
        accounts_.children.push_back(newUserSection(player.userName));
    accounts_.setChildText(DEFAULT_USER, player.userName);

    Player stored = player;
    stored.password = EncryptTool::encyptRC4(player.password);
    // Looked up only after the account and the default user are in place, since adding a child can
    // move the others and leave an earlier pointer dangling.
    XmlElement& user = *accounts_.childWithId(USER_SECTION, player.userName);
    for (const auto& [element, member] : STORED_FIELDS)
        user.setChildText(element, stored.*member);
    save();
}

void PlayerDAO::save() const {
    writeFile(accountsPath(), toGbk(accounts_.toText()));
}

} // namespace tendrel
