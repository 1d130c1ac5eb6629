/*
 * Shapes and moves the hoop, and turns game moments into named effects. Awake looks up the parts
 * among the children and gives the rim its collision ring. Update then carries the whole pole back
 * and forth between two points taken from the game manager, until PlayTimeout or PlayStageEnd sets
 * the stop flag. A ball that enters the goal trigger has its own OnGoalIn called, so no score is
 * kept here; the manager's event flag decides which goal and board effects show.
 */
#include "ar_games/basketball/basketboard.h"

#include <algorithm>
#include <cmath>

#include "ar_games/basketball/basketball.h"
#include "ar_games/basketball/basketball_manager.h"
#include "ar_games/effects/fx_player_trovi.h"
#include "core/effects/input_relays.h"
#include "engine/scene/time.h"
#include "engine/world/animator.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "engine/world/particle_system.h"

namespace Trovi {
namespace {

constexpr float kBackTilt = -4;
constexpr float kPathDepth = 40;  // the path lies this far beyond the spots, along the world's z
constexpr float kPathTopRise = 3;
constexpr float kPi = 3.14159265f;
constexpr int kRimSegments = 32;
constexpr int kRimSides = 8;

Vector3 Lerp(Vector3 from, Vector3 to, float t) { return from + (to - from) * t; }

// Null when the child is missing; the callers that play the particles check for that.
Ref<ParticleSystem> ParticleUnder(const Ref<SceneObject>& root, std::string_view name) {
  const Ref<SceneObject> found = root->Find(name);
  return found ? found->GetComponentInChildren<ParticleSystem>() : nullptr;
}

}  // namespace

std::vector<Vector3> Basketboard::RingTriangles(float radius, float tube, int segments, int sides) {
  const auto at = [&](int segment, int side) {
    // The wrap gives the last segment exactly the first one's angle, which closes the ring without
    // a gap: of 32 segments, number 32 is computed as 0.
    const float around = 2 * kPi * static_cast<float>(segment % segments) / static_cast<float>(segments);
    const float across = 2 * kPi * static_cast<float>(side % sides) / static_cast<float>(sides);
    // Distance from the axis: radius 1 and tube 0.1 give 1.1 on the outer side (across = 0) and
    // 0.9 on the inner one (across = pi).
    const float reach = radius + tube * std::cos(across);
    return Vector3{reach * std::cos(around), tube * std::sin(across), reach * std::sin(around)};
  };
  std::vector<Vector3> corners;
  for (int segment = 0; segment < segments; ++segment) {
    for (int side = 0; side < sides; ++side) {
      const Vector3 a = at(segment, side), b = at(segment + 1, side);
      const Vector3 c = at(segment + 1, side + 1), d = at(segment, side + 1);
      // Two triangles fill each four-cornered patch, so 32 segments by 8 sides make 256 patches,
      // 512 triangles and 1536 corners.
      corners.insert(corners.end(), {a, b, c, a, c, d});
    }
  }
  return corners;
}

Ref<Basketboard> Basketboard::CreatePole(std::string_view path) {
  const Ref<SceneObject> pole = SceneObject::Instantiate(path);
  const auto game = BasketBallManager::Instance();
  // Without a game or a ground spot the pole keeps the position it was instantiated with.
  if (game && game->GroundSpot) pole->SetPosition(game->GroundSpot->Position());
  return pole->GetComponent<Basketboard>();
}

void Basketboard::Awake() {
  m_animator = Object()->GetComponentInChildren<Animator>();
  m_fxPlayer = Object()->GetComponentInChildren<FxPlayerTrovi>();
  _goalinParticle = ParticleUnder(Object(), "GoalInParticle");
  _hitBackboardParticle = ParticleUnder(Object(), "HitBackboardParticle");
  m_goalHitGuideTarget = Object()->Find("GoalHitGuideTarget");
  if (const Ref<MeshCollider> rim = Object()->Find<MeshCollider>("Rim")) {
    rim->SetTriangles(RingTriangles(rim->Object()->Get("ringRadius").AsFloat(1),
                                    rim->Object()->Get("tubeRadius").AsFloat(0.1f), kRimSegments, kRimSides));
  }
  if ((m_goalInDelegator = Object()->Find<TouchDelegatorTrovi>("_GoalInDelegator"))) {
    _triggers.Add(m_goalInDelegator->onTrigger, this, &Basketboard::OnGoalIn);
  }
}

void Basketboard::Update() {
  if (!_isTimeOut) MoveUpDown();
}

void Basketboard::MoveUpDown() {
  const auto game = BasketBallManager::Instance();
  if (!game || !game->GroundSpot || !game->PoleMovePos) return;
  if (game->ArCamera) {
    Object()->LookAt(game->ArCamera->Object()->Position());
    const Vector3 facing = Object()->Rotation().EulerAngles();
    // LookAt would also pitch the board towards the camera's height, so that angle is replaced by
    // the fixed tilt and the other two are kept.
    Object()->SetRotation(Quaternion::Euler({kBackTilt, facing.y, facing.z}));
  }
  _timer += static_cast<float>(Time::Delta());
  // Both ends are read again on each frame, so the path follows the spots if they move.
  const Vector3 ground = game->GroundSpot->Position();
  const Vector3 top = game->PoleMovePos->Position();
  const Vector3 low{ground.x, ground.y, ground.z + kPathDepth};
  const Vector3 high{top.x, top.y + kPathTopRise, top.z + kPathDepth};
  // One leg lasts a second: at 0.25 on the way up the pole is a quarter of the way from low to
  // high. The clamp makes a frame that overshoots to 1.05 land on the end itself; the next leg
  // then starts from 0.
  const float t = std::min(_timer, 1.0f);
  Object()->SetPosition(_updownTrigger ? Lerp(high, low, t) : Lerp(low, high, t));
  if (_timer > 1) {
    _timer = 0;
    _updownTrigger = !_updownTrigger;
  }
}

void Basketboard::OnGoalIn(Ref<Collider> collider) {
  if (!collider) return;
  if (const auto ball = collider->Object()->GetComponent<Basketball>(); ball && ball->IsThrown()) ball->OnGoalIn();
}

bool Basketboard::EventPlaying() const {
  const auto game = BasketBallManager::Instance();
  return game && game->BbStageState.eventTimePlaying;
}

void Basketboard::Play(std::string_view name, std::string_view text) {
  if (m_fxPlayer) m_fxPlayer->Play(name, text);
}

void Basketboard::Stop(std::string_view name) {
  if (m_fxPlayer) m_fxPlayer->Stop(name);
}

void Basketboard::PlayTok() {
  if (EventPlaying() || !_hitBackboardParticle) return;
  if (_hitBackboardParticle->IsEmitting()) _hitBackboardParticle->Stop();
  _hitBackboardParticle->Play();
}

// A goal can show two effects: the hit, which during the coin event is the particle instead of
// "Goal", and the count for its kind. With multi 3 a combo plays the effect named "ComboCount3",
// while a fever plays "FeverCount" with the text "x3".
void Basketboard::PlayGoal(int goalType, int multi) {
  if (!EventPlaying()) {
    Play("Goal");
  } else if (_goalinParticle) {
    _goalinParticle->Play();
  }
  switch (static_cast<BasketBallManager::GOAL_STATE>(goalType)) {
    case BasketBallManager::GOAL_STATE::Combo:
      return Play("ComboCount" + std::to_string(multi));
    case BasketBallManager::GOAL_STATE::Fever:
      return Play("FeverCount", "x" + std::to_string(multi));
    case BasketBallManager::GOAL_STATE::Normal:
      return Play("GoalCount");
  }
}

void Basketboard::PlayEventReady() { Play("PlayCoinEventReady"); }

void Basketboard::PlayEventFailed() {
  Stop("PlayCoinEventReady");
  Play("PlayCoinEventFailed");
}

void Basketboard::PlayEventTime() {
  Stop("PlayCoinEventReady");
  Play("PlayCoinEventPlaying");
}

void Basketboard::PlayTimeout(bool /*nextStage*/) {
  // Nothing in this class clears the flag again, so the pole stays where it stopped.
  _isTimeOut = true;
  Play("PlayTimeout");
}

void Basketboard::PlayStageEnd(int score, int /*coin*/) {
  Play("StageEnd", std::to_string(score));
  _isTimeOut = true;
}

void Basketboard::PlayCountdown() { Play("PlayCountdown"); }

void Basketboard::PlayQuarter(int quarter) { Play("Quarter0" + std::to_string(quarter)); }

void Basketboard::PlayComboTime() { Play("PlayComboTime"); }

void Basketboard::PlayFeverTime(bool /*play*/) {}

void Basketboard::TestCombo() { PlayGoal(static_cast<int>(BasketBallManager::GOAL_STATE::Combo), 2); }

Vector3 Basketboard::GetGoalHitPoint() const { return m_goalHitGuideTarget->Position(); }

}  // namespace Trovi
