/*
 * Spins objects, stepwise or smoothly. UIProgressAutoRotate steps from a routine started on
 * enabling, while the others turn on each update by speed times elapsed time. Three of them add
 * their turn to the local rotation through TurnAboutZ; RotateY rewrites the world rotation
 * instead.
 */
#include "core/effects/rotators.h"

#include "engine/base/random.h"
#include "engine/scene/time.h"

namespace Trovi {
namespace {

constexpr float kAutoRotateStep = -22.5f;

// About the object's own z axis.
void TurnAboutZ(SceneObject& object, float degrees) {
  object.SetLocalRotation(object.LocalRotation() * Quaternion::AngleAxis(degrees, {0, 0, 1}));
}

}  // namespace

void UIProgressAutoRotate::OnEnable() {
  Object()->SetLocalRotation(Quaternion::AngleAxis(Random::Range(0.f, 360.f), {0, 0, 1}));
  StartRoutine(Turn());
}

Routine UIProgressAutoRotate::Turn() {
  while (true) {
    co_await Seconds(f_delayTime);
    TurnAboutZ(*Object(), kAutoRotateStep);
  }
}

void UIRotate::Awake() {
  if (const std::string name = Object()->Get("progressTransform").AsString(); !name.empty())
    _progressTransform = Child(name);
  // A list in the template replaces the defaults whole, so one with only two speeds stops the
  // turning.
  if (const Json& speeds = Object()->Get("RotateSpeed"); speeds.IsArray()) {
    RotateSpeed.clear();
    for (const Json& speed : speeds.Items()) RotateSpeed.push_back(speed.AsFloat());
  }
}

// Without its target or three speeds it stands still; only the third speed is used.
void UIRotate::Update() {
  if (_progressTransform && RotateSpeed.size() >= 3) {
    // At 600 degrees a second, a frame of 0.02 s turns it by -12 degrees.
    TurnAboutZ(*_progressTransform, -RotateSpeed[2] * static_cast<float>(Time::UnscaledDelta()));
  }
}

void AudoSelfRotate::Awake() { f_rotateAng = Object()->Get("f_rotateAng").AsFloat(f_rotateAng); }

void AudoSelfRotate::Update() { TurnAboutZ(*Object(), -f_rotateAng * static_cast<float>(Time::Delta())); }

void RotateY::Update() {
  Vector3 angles = Object()->Rotation().EulerAngles();
  angles.y += static_cast<float>(Time::Delta());
  Object()->SetRotation(Quaternion::Euler(angles));
}

}  // namespace Trovi
