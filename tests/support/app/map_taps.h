#pragma once

#include <optional>

#include "engine/base/geometry.h"

namespace Trovi {

class MapPinBase;

// The middle of the pin's round head on the screen, the part that takes its taps; nothing without a camera.
std::optional<engine::Vector2> HeadOf(const MapPinBase& pin);

// Where a tap on the map reaches this pin and no other: its middle when that is clear, or else the point nearest it,
// on a grid over the pin's picture, that no pin in front covers. Pins crowd one another, so a tap at a middle can open
// a neighbour. Nothing when the pin is wholly covered.
std::optional<engine::Vector2> UncoveredPointOf(const MapPinBase& pin);

}  // namespace Trovi
