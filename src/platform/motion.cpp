/*
 * Turns drags with the secondary pointer into compass and gyroscope readings. Both sensors read
 * the same PhoneAim, which FollowDrag changes while either is on and LookAlong changes at once.
 * AimedSensors holds the two switches and the one input subscription behind them.
 */
#include "platform/motion.h"

#include <cmath>

#include "engine/base/per_run.h"
#include "engine/base/subscription.h"
#include "engine/scene/engine.h"
#include "engine/scene/input.h"
#include "engine/scene/screen.h"
#include "platform/desktop_hints.h"

namespace platform {

using namespace engine;

namespace {

constexpr float kDegreesPerScreenHeight = 180;
constexpr float kMaxPitch = 80;

// Hears the drag while either sensor is on.
class AimedSensors : public Tracked {
 public:
  void Switch(bool& sensor, bool on) {
    sensor = on;
    // Ending first means that switching the second sensor on does not leave FollowDrag registered
    // twice.
    _listening.End();
    if (compassOn || gyroscopeOn) _listening.Add(Engine::Current().OnInput, this, &AimedSensors::FollowDrag);
  }

  bool compassOn = false;
  bool gyroscopeOn = false;

 private:
  void FollowDrag() {
    const Input::Pointer& pointer = Input::Secondary();
    if (!pointer.held) return;
    // On a screen 1000 high, dragging 100 to the right is 18 degrees, so heading 10 becomes 352.
    const Vector2 turn = pointer.delta * (kDegreesPerScreenHeight / Screen::Size().y);
    PhoneAim& aim = Use<PhoneAim>();
    aim.heading = Repeat(aim.heading - turn.x, 360);
    aim.pitch = Clamp(aim.pitch + turn.y, -kMaxPitch, kMaxPitch);
  }

  Subscription _listening;
};

AimedSensors& Sensors() { return PerRun<AimedSensors>(); }

class AimedCompass final : public Compass {
  void SetEnabled(bool on) override { Sensors().Switch(Sensors().compassOn, on); }
  float TrueHeading() const override { return Sensors().compassOn ? Repeat(Use<PhoneAim>().heading, 360) : 0; }
};

class AimedGyroscope final : public Gyroscope {
  void SetEnabled(bool on) override {
    // Taken only while off, so enabling twice does not move the zero of the yaw.
    if (!Sensors().gyroscopeOn) _firstHeading = Use<PhoneAim>().heading;
    if (on) HintOnce(DesktopHints::Hint::Turn);
    Sensors().Switch(Sensors().gyroscopeOn, on);
  }

  Quaternion Attitude() const override {
    if (!Sensors().gyroscopeOn) return {};
    const Quaternion camera = Quaternion::Euler({0, -_firstHeading, 0}) * Use<PhoneAim>().Rotation();
    // Solves the equation at Gyroscope::Attitude for the attitude.
    return Quaternion::Euler({90, 180, 180}).Inverse() * camera * Quaternion::Euler({0, 0, 180}).Inverse();
  }

  float _firstHeading = 0;
};

}  // namespace

void PhoneAim::LookAlong(Vector3 direction, const Quaternion& camera) {
  constexpr float kRadToDeg = 57.29578f;
  const Vector3 along = direction.Normalized();
  const float yaw = std::atan2(along.x, along.z) * kRadToDeg;
  // Adds a difference, since the camera's yaw may count from another zero: heading 100, camera 10
  // and target 40 give 130.
  heading = Repeat(heading + yaw - camera.EulerAngles().y, 360);
  // Pitch grows downwards, hence -y; the inner clamp keeps rounding from making asin NaN.
  pitch = Clamp(std::asin(Clamp(-along.y, -1.f, 1.f)) * kRadToDeg, -kMaxPitch, kMaxPitch);
}

void PhoneAim::Install() {
  Provide(std::make_shared<PhoneAim>());
  Provide<Compass>(std::make_shared<AimedCompass>());
  Provide<Gyroscope>(std::make_shared<AimedGyroscope>());
}

}  // namespace platform
