/*
 * Swings a camera round a target at a fixed distance. Init records the distance and direction from
 * the starting place. In each frame FollowDrag turns finger movement into a wanted angle, then
 * Update eases the current angle towards it and places the camera anew from the recorded
 * direction, so rounding errors do not pile up.
 */
#include "map/pins/map_camera_move_ctrl.h"

#include "core/util/util.h"
#include "engine/scene/time.h"
#include "map/pins/map_touch.h"

namespace Trovi {
namespace {

// With SensivityY at 1, a drag of 200 pixels turns the wanted angle by 20 degrees.
constexpr float kDegreesPerPixel = 0.1f;

// Corrects by a single turn: 370 becomes 10 and -30 becomes 330.
float Wrapped(float degrees) {
  if (degrees > 360) return degrees - 360;
  if (degrees < 0) return degrees + 360;
  return degrees;
}

}  // namespace

// The scenes here are put together in code, and the collect page puts this on its camera's own object.
void MapCameraMoveCtrl::Awake() {
  if (!Camera) Camera = Object();
}

void MapCameraMoveCtrl::Init(Ref<SceneObject> target, Ref<SceneObject> init) {
  if (!target || target == _target || !init) return;
  _target = target;
  _currentY = _destY = 0;
  Camera->SetPosition(init->Position());
  Camera->LookAt(target->Position());
  // Measured only after the camera has been moved to `init`; earlier, it would record the old
  // place.
  const Vector3 toTarget = target->Position() - Camera->Position();
  _distance = toTarget.Length();
  _dir = toTarget.Normalized();
}

void MapCameraMoveCtrl::AddDestY(float delta) { _destY = Wrapped(_destY + SensivityY * delta); }

void MapCameraMoveCtrl::Update() {
  if (!_target || !FollowDrag()) return;
  // The step is a share of the remaining angle: a delta of 0.02 at speed 1 covers 2% of it, so the
  // swing slows as it arrives.
  _currentY = Util::LerpDegrees(_currentY, _destY, static_cast<float>(Time::Delta()) * RotationSpeed);
  const Vector3 dir = Quaternion::AngleAxis(_currentY, Vector3::Up()) * _dir;
  Camera->SetPosition(_target->Position() - dir * _distance);
  Camera->LookAt(_target->Position());
}

bool MapCameraMoveCtrl::FollowDrag() {
  const std::vector<MapTouch> touches = MapTouch::All();
  if (MapTouch::AnyOverUI(touches)) {
    // The finger must then begin a new touch before it can turn the camera again.
    _tourchID = -1;
    return false;
  }
  for (const MapTouch& touch : touches) {
    if (touch.phase == MapTouch::Phase::Began) {
      // The newest finger takes over the drag, and moves of the earlier one are ignored from here
      // on.
      _tourchID = touch.finger;
    } else if (touch.finger != _tourchID) {
      continue;
    } else if (touch.phase == MapTouch::Phase::Moved) {
      AddDestY(touch.delta.x * kDegreesPerPixel);
    } else {
      _tourchID = -1;
    }
  }
  return true;
}

void MapCameraMoveCtrl::OnApplicationPause(bool paused) {
  if (paused) _tourchID = -1;
}

}  // namespace Trovi
