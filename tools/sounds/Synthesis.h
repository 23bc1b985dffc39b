#pragma once

#include "Recipe.h"

#include <vector>

namespace tendrel {

/// Mono sound, each sample between -1 and 1.
using Samples = std::vector<float>;

/// Plays the recipe at the given number of samples per second.
Samples synthesize(const Recipe& recipe, int rate);

} // namespace tendrel
