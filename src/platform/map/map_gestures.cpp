/*
 * Turns drags, the wheel, pinches and the secondary pointer into changes to a MapView, once for
 * each Update. Where a press lands decides whether the drag belongs to the map. Such a drag pans
 * the map and leaves a speed behind, which Glide spends once the finger is up.
 */
#include "platform/map/map_gestures.h"

#include <cmath>

#include "engine/scene/input.h"
#include "engine/ui/pointer_events.h"
#include "platform/map/map_view.h"

namespace platform {

using namespace engine;

namespace {

constexpr float kTapSlop = 8;  // pixels: a shaky tap on a pin must not move the map
constexpr float kGlideKept = 0.9f;
constexpr float kSlowestGlide = 0.2f;
constexpr float kFastestGlide = 80;
constexpr float kZoomPerNotch = 0.25f;
constexpr float kOrbitDegreesPerPixel = 0.3f;
constexpr float kMaxTilt = 55;

bool IsOverMap(Vector2 screenPoint) { return !PointerEvents::ObjectAt(screenPoint); }

}  // namespace

void MapGestures::Update(MapView& map) {
  // Orbit goes first because Pan reads _orbiting: a second finger thus ends the drag in the same
  // frame.
  Orbit(map);
  Zoom(map);
  Pan(map);
}

void MapGestures::Pan(MapView& map) {
  const Input::Pointer& finger = Input::Primary();
  if (finger.pressed) {
    Halt();
    _touch = IsOverMap(finger.position) ? Touch::Down : Touch::None;
    _heldAt = finger.position;
  }
  if (!map.AllowPan || _orbiting) Halt();
  if (!finger.held || !map.AllowPan || _orbiting) _touch = Touch::None;
  if (_touch == Touch::None) return Glide(map);
  if (_touch == Touch::Down && Distance(finger.position, _heldAt) < kTapSlop) return;

  _touch = Touch::Panning;
  const auto from = map.ScreenToGround(std::exchange(_heldAt, finger.position));
  const auto to = map.ScreenToGround(finger.position);
  // A ray that misses the ground ends the glide. _heldAt has already moved on, so the drag resumes
  // later without a jump.
  if (!from || !to) return Halt();
  // Half old, half new: from rest, ground steps of 10 give 5, then 7.5. A finger that rests before
  // it lifts lets the speed die away.
  _glide = MoveTowards({}, Lerp(_glide, *to - *from, 0.5f), kFastestGlide);
  if (*from != *to) map.Pan(*from, *to);
}

void MapGestures::Glide(MapView& map) {
  if (_glide.Length() < kSlowestGlide) return;
  _glide *= kGlideKept;
  map.Pan({}, _glide);
}

// About the centre, so that a map that follows the player keeps doing so.
void MapGestures::Zoom(MapView& map) const {
  // A pinch factor of 2 adds one level, 0.5 takes one away and 1 changes nothing.
  const float change = Input::Wheel().y * kZoomPerNotch + std::log2(Input::Pinch());
  if (change != 0 && map.AllowZoom && IsOverMap(Input::Primary().position)) map.SetZoom(map.Zoom() + change);
}

void MapGestures::Orbit(MapView& map) {
  const Input::Pointer& finger = Input::Secondary();
  if (finger.pressed) _orbiting = IsOverMap(finger.position);
  if (!finger.held) _orbiting = false;
  if (!_orbiting || !map.AllowOrbit) return;
  map.CameraYaw = Repeat(map.CameraYaw + finger.delta.x * kOrbitDegreesPerPixel, 360);
  map.CameraTilt = Clamp(map.CameraTilt + finger.delta.y * kOrbitDegreesPerPixel, 0, kMaxTilt);
}

}  // namespace platform
