#include "map/pins/map_character_pin.h"

#include <cmath>

#include "core/config/global_config.h"
#include "core/util/util.h"
#include "engine/scene/time.h"
#include "engine/world/animator.h"
#include "engine/world/camera.h"
#include "engine/world/renderer.h"

namespace Trovi {
namespace {

constexpr std::array<std::string_view, 3> kCircles = {"CircleImage", "CircleImage2", "CircleRotateImage"};
constexpr double kStrideSeconds = 0.6;  // the figure keeps walking this long after each step
constexpr float kTurnPerSecond = 8;

}  // namespace

void MapCharacterPin::Awake() {
  MapPinBase::Awake();
  for (size_t each = 0; each < kCircles.size(); ++each) _circles[each] = Child<SpriteRenderer>(kCircles[each]);
  _anim = Object()->GetComponentInChildren<Animator>();
}

void MapCharacterPin::Init(const MapPinBaseParam& param) {
  MapPinBase::Init(param);
  for (const Ref<SpriteRenderer>& circle : _circles) circle->Object()->SetActive(true);
  _lastStep = Pos();
  _walkUntil = 0;
}

void MapCharacterPin::UpdatePos() {
  MapPinBase::UpdatePos();
  for (const Ref<SpriteRenderer>& circle : _circles)
    ScaleCircle(*circle, GlobalConfig::GetInstance()->_f_mapDiameterKM());
}

void MapCharacterPin::PinEnable(bool enable) {
  MapPinBase::PinEnable(enable);
  for (const Ref<SpriteRenderer>& circle : _circles) circle->Object()->SetActive(enable);
}

void MapCharacterPin::LateUpdate() {
  NoticeStep();
  const bool walking = Time::Now() < _walkUntil;
  if (_anim) _anim->SetBool("Walk", walking);
  // The figure turns towards where it walks, and back to the camera when it stops.
  const Ref<Camera> camera = Camera::Main();
  const float yaw = camera ? camera->Object()->Rotation().EulerAngles().y : 0;
  const float goal = walking ? _heading : yaw + 180;
  _turn =
      Util::LerpDegrees(_turn, Repeat(goal, 360), std::min(1.0f, static_cast<float>(Time::Delta()) * kTurnPerSecond));
  if (_anim) _anim->Object()->SetLocalRotation(Quaternion::Euler({0, _turn, 0}));
}

void MapCharacterPin::NoticeStep() {
  const Vector2 step = Pos() - _lastStep;
  if (step == Vector2()) return;
  _lastStep = Pos();
  // Degrees of longitude shrink towards the poles.
  const float east = step.x * static_cast<float>(std::cos(Pos().y * kPi / 180));
  _heading = static_cast<float>(std::atan2(east, step.y) * 180 / kPi);
  _walkUntil = Time::Now() + kStrideSeconds;
}

}  // namespace Trovi
