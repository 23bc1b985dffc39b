#pragma once

#include <QString>

#include <map>

namespace tendrel {

class StandInServer;

namespace standin {

/// What the students have earned by studying, by student ID.
struct Wallets {
    struct Wallet {
        int coins = 0;
        int diamonds = 0;
        /// Played today, and paid for with a coin each.
        int gameMinutes = 0;
    };

    explicit Wallets(StandInServer& server);

    std::map<QString, Wallet> byId;
};

} // namespace standin
} // namespace tendrel
