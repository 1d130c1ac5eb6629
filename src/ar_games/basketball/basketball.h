#pragma once

#include <memory>

#include "engine/base/callback.h"
#include "engine/base/geometry.h"
#include "engine/base/subscription.h"
#include "engine/scene/component.h"
#include "platform/prelude.h"

namespace engine {
class AudioClip;
class AudioSource;
class Rigidbody;
struct Collision;
}  // namespace engine

namespace Trovi {

// A pooled ball: it waits in front of the camera, turning, until a swipe throws it; the ground or the score trigger
// puts it back in the pool.
class Basketball final : public Component {
 public:
  using ThrowTheBall = Event<void()>;

  // Raised on every throw while the basketball tutorial is not complete.
  static ThrowTheBall& ThrowTheBallCallback();

  // `angle` in degrees, 0 straight ahead and positive to the right; `force` along the throw.
  void ThrowBySwipeValue(float angle, float force);
  Vector3 ReadyPosition() const;
  void ReadyBall();
  // The basket tells a counted ball so.
  void OnGoalIn();
  bool IsThrown() const { return _isThrown; }

  bool grounded = false;
  bool GoalIn = false;
  float m_readyCameraOffsetZ = 0.1f;
  float m_readyCameraOffsetY = 0.1f;
  float m_hoopDownPower = 200;
  float m_ballAngularVel = 0.1f;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnCollision(const Collision& collision);

  void PlayOnce(const std::shared_ptr<const AudioClip>& clip);

  Ref<Rigidbody> rigidBody;
  // The template names its sounds.
  std::shared_ptr<const AudioClip> clipThrow, clipShot, clipBounce;
  Ref<AudioSource> audioSource;
  Subscription _touches;
  bool m_readyBallState = false;
  bool _isThrown = false;
};

}  // namespace Trovi
