/*
 * Splits an amount of coins into a bounded number of random pieces whose sum is the truncated
 * amount.
 */
#include "app/screens/reports/situation/GoldPieces.h"

#include "platform/io/Numbers.h"
#include "platform/runtime/Random.h"

#include <array>

namespace tendrel {
namespace {

constexpr std::array PIECES{20, 25, 30, 35, 40, 45, 50};

} // namespace

std::vector<int> cutGoldInPiece(double amount) {
    std::vector<int> pieces;
    int sum = 0;
    // One place stays free for the rest, which can therefore exceed 50 when the amount is large.
    while (amount - sum > PIECES.back() && pieces.size() + 1 < MOST_GOLD_PIECES) {
        pieces.push_back(PIECES.at(chance().bounded(int(PIECES.size()))));
        sum += pieces.back();
    }
    // With 50.5 and a first piece of 50 the rest is 0 and is left out; a negative amount skips the
    // loop and becomes one negative piece.
    if (const int rest = truncateToInt(amount) - sum; rest != 0)
        pieces.push_back(rest);
    return pieces;
}

} // namespace tendrel
