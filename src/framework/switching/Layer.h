#pragma once

#include "shared/names/WorldConst.h"

namespace tendrel {

/// The two layers of whole-view screens. The classic one, `Cpu`, is drawn above the other.
enum class Layer { Gpu, Cpu };

/// The layer's bit in CLEAN_SCREEN.
constexpr unsigned layerBit(Layer layer) {
    return layer == Layer::Gpu ? WorldConst::GPU : WorldConst::CPU;
}

} // namespace tendrel
