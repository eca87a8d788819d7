#pragma once
// The about box's fireworks: one timer tick of its three bursts, drawn on the box's picture in
// its 0..500 user scale (y downwards).
#include <functional>

#include "platform/graphics/Surface.h"

namespace vesk {

// Uniform random numbers in [0, 1).
using UniformRandom = std::function<double()>;

// Each burst in turn is scheduled, explodes and draws or erases its trail segments.
void FireworksTick(graphics::Surface& picture, const UniformRandom& random);

}  // namespace vesk
