#pragma once

#include <memory>

#include "engine/base/geometry.h"

namespace engine {

class Texture;

namespace Screen {

// In pixels. Screen points start at the lower left corner.
Vector2 Size();
// Dots per inch; 160 where the system does not say.
float Dpi();
// The picture as it would be drawn now.
std::shared_ptr<Texture> Capture();

}  // namespace Screen
}  // namespace engine
