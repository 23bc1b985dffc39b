#pragma once

#include <vector>

namespace tendrel {

/// A day's coins fly in within ten seconds or so, whatever amount the server names.
inline constexpr std::size_t MOST_GOLD_PIECES = 50;

/// Cuts coins into random pieces of 20 to 50 and a rest. They add up to the amount without its fraction.
std::vector<int> cutGoldInPiece(double amount);

} // namespace tendrel
