/*
 * Takes one pooled ball through waiting, flight and contact. Enabling the object clears its old
 * motion and flags and puts it in front of the camera, where Update keeps it while
 * m_readyBallState is set. A throw clears that flag and leaves the movement to physics, and from
 * then on collisions count. Touching the ground switches the object off, which frees it for its
 * next turn through OnEnable.
 */
#include "ar_games/basketball/basketball.h"

#include "ar_games/basketball/basketball_manager.h"
#include "ar_games/basketball/basketboard.h"
#include "core/player/player_info.h"
#include "core/sound/sound_center.h"
#include "engine/base/per_run.h"
#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/audio.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"

namespace Trovi {
namespace {

constexpr float kThrowPitch = -65;  // the throw leaves 65 degrees above the horizon
const Vector3 kWaitingTurn{-1, 0.5f, -1};

bool TutorialDone() { return PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status.ar_basketball != 0; }

// Draws points in a cube and keeps only those inside the unit sphere, so directions come out even
// instead of crowding towards the cube's corners. (1, 1, 1) has length 1.73 and is drawn again;
// (0.3, 0, 0.4) has length 0.5 and becomes (0.6, 0, 0.8). The lower bound keeps the division away
// from zero.
Vector3 RandomUnitVector() {
  for (;;) {
    const Vector3 v{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
    const float length = v.Length();
    if (length > 1e-3f && length <= 1) return v / length;
  }
}

// A missing collider or object gives an empty tag, which matches neither surface in OnCollision.
std::string TagOf(const Ref<Collider>& collider) {
  return collider && collider->Object() ? collider->Object()->Get("tag").AsString() : std::string();
}

}  // namespace

Basketball::ThrowTheBall& Basketball::ThrowTheBallCallback() { return PerRun<ThrowTheBall>(); }

void Basketball::Awake() {
  rigidBody = Object()->GetComponent<Rigidbody>();
  // A figure's template places no sound source of its own, so the ball brings it.
  audioSource = Object()->GetOrAddComponent<AudioSource>();
  clipThrow = AudioClip::Load(Object()->Get("clipThrow").AsString());
  clipShot = AudioClip::Load(Object()->Get("clipShot").AsString());
  clipBounce = AudioClip::Load(Object()->Get("clipBounce").AsString());
  if (const auto collider = Object()->GetComponent<Collider>()) {
    _touches.Add(collider->CollisionEntered, this, &Basketball::OnCollision);
  }
}

void Basketball::OnEnable() {
  if (rigidBody) {
    rigidBody->SetKinematic(false);
    rigidBody->SetUseGravity(false);
    // A pooled ball waits at rest: its flight comes from the throw alone, never from a speed it left the field with.
    rigidBody->SetVelocity({});
    rigidBody->SetAngularVelocity({});
  }
  Object()->SetPosition(ReadyPosition());
  if (const auto camera = Camera::Main()) Object()->SetRotation(camera->Object()->Rotation());
  // GoalInBasketBall ignores a ball whose GoalIn is set, so a reused ball could not score again
  // without this reset.
  GoalIn = _isThrown = grounded = false;
  ReadyBall();
}

// Kinematic while pooled, so forces and gravity do not move it; OnEnable turns that off again.
void Basketball::OnDisable() {
  m_readyBallState = false;
  if (rigidBody) rigidBody->SetKinematic(true);
}

void Basketball::Update() {
  if (!m_readyBallState) return;
  // Per frame, not per second, as the waiting ball has always turned.
  Object()->SetLocalRotation(Object()->LocalRotation() * Quaternion::Euler(kWaitingTurn));
  // Worked out anew each frame, so the waiting ball stays in view when the camera moves.
  Object()->SetPosition(ReadyPosition());
}

Vector3 Basketball::ReadyPosition() const {
  const auto camera = Camera::Main();
  if (!camera) return Object()->Position();
  const Ref<SceneObject> eye = camera->Object();
  const Vector3 up = eye->Rotation() * Vector3::Up();
  // The two offsets follow the camera's own axes, while the last vector is in world axes and does
  // not turn with it. For an unturned camera at the origin looking along +z, the result is (0,
  // -3.4, 15.1).
  return eye->Position() + eye->Forward() * m_readyCameraOffsetZ + up * m_readyCameraOffsetY + Vector3{0, -3.5f, 15};
}

void Basketball::ReadyBall() {
  if (const auto camera = Camera::Main()) Object()->LookAt(camera->Object()->Position());
  m_readyBallState = true;
}

void Basketball::ThrowBySwipeValue(float angle, float force) {
  if (!TutorialDone()) ThrowTheBallCallback()();
  if (rigidBody) rigidBody->SetUseGravity(true);
  grounded = false;
  _isThrown = true;
  m_readyBallState = false;
  const auto camera = Camera::Main();
  const float yaw = camera ? camera->Object()->Rotation().EulerAngles().y : 0;
  // The swipe angle is added to the camera's heading: a yaw of 30 and a swipe of 10 throw towards
  // 40. The turn must come before the force, which is applied along the ball's new forward axis.
  Object()->SetRotation(Quaternion::Euler({kThrowPitch, yaw + angle, 0}));
  if (rigidBody) {
    rigidBody->AddForce(Object()->Forward() * force);
    rigidBody->AddTorque(RandomUnitVector() * m_ballAngularVel);
  }
  PlayOnce(clipThrow);
}

void Basketball::OnGoalIn() { PlayOnce(clipShot); }

void Basketball::PlayOnce(const std::shared_ptr<const AudioClip>& clip) {
  if (clip) audioSource->PlayOneShot(clip);
}

void Basketball::OnCollision(const Collision& collision) {
  // A ball still waiting for its throw ignores contacts, so it cannot be grounded or bounce early.
  if (m_readyBallState) return;
  const std::string tag = TagOf(collision.collider);
  if (tag == "ground") {
    grounded = true;
    // The ball leaves the field at once, and its own source falls silent with it: the bounce is the sound centre's.
    if (const auto sounds = SoundCenter::GetInstance(); sounds && clipBounce) {
      sounds->PlaySound(Object()->Get("clipBounce").AsString());
    }
    Object()->SetActive(false);
  } else if (tag == "Backboard") {
    // Pushes the ball straight down in world space, so it drops near the hoop after the board.
    if (rigidBody) rigidBody->AddForce(Vector3{0, -m_hoopDownPower, 0});
    PlayOnce(clipBounce);
    if (const auto game = BasketBallManager::Instance(); game && game->BbStageState.BasketPole) {
      game->BbStageState.BasketPole->PlayTok();
    }
  }
}

}  // namespace Trovi
