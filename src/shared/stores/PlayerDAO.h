#pragma once

#include "shared/records/Player.h"
#include "shared/stores/IDAO.h"

#include <optional>

namespace tendrel {

struct XmlElement;

class IPlayerDAO : public IDAO<Player> {
public:
    virtual std::optional<Player> findPlayerByUsername(const QString& userName) = 0;
};

/// The accounts that have signed in on this device. Every instance works on the same document, read once.
class PlayerDAO final : public IPlayerDAO {
public:
    /// The first one loads the accounts file, and creates it if it is missing.
    PlayerDAO();

    /// Nothing for an incomplete account. One whose operator ID is unusable is deleted as well.
    std::optional<Player> findPlayerByUsername(const QString& userName) override;
    /// Accounts are only ever looked up by name, so this lists none.
    std::vector<Player> findAll() override { return {}; }

    /// Both store the account, new or not, and make it the default user.
    void insert(const Player& player) override;
    void update(const Player& player) override;

    void deleteItem(const Player& player) override { deleteUser(player.userName); }
    void deleteUser(const QString& userName);

    /// The name of the account that was stored last.
    QString getDefUser() const;
    /// One element of an account, as it is stored.
    QString getUserInfByKey(const QString& userName, const QString& key) const;
    QStringList getFileUserName() const;

private:
    const XmlElement* findUser(const QString& userName) const;
    void store(const Player& player);
    void save() const;

    XmlElement& accounts_;
};

} // namespace tendrel
