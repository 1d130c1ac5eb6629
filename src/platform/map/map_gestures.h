#pragma once

#include "engine/base/geometry.h"

namespace platform {

class MapView;

// Turns the pointer into a map's pan, zoom and orbit.
class MapGestures {
 public:
  void Update(MapView& map);
  // Ends the glide that follows a flick.
  void Halt() { _glide = {}; }

 private:
  void Pan(MapView& map);
  void Glide(MapView& map);
  void Zoom(MapView& map) const;
  void Orbit(MapView& map);

  enum class Touch { None, Down, Panning } _touch = Touch::None;
  engine::Vector2 _heldAt;  // the screen point whose ground is under the finger
  engine::Vector3 _glide;   // world units a frame
  bool _orbiting = false;
};

}  // namespace platform
