/*
 * Flies bursts of coin images along a curved path and reuses them through a pool shared for the
 * run. FlyCoin takes or makes a coin, places it and hands it to FlyCoinAsReward, which picks a
 * random turning point and starts the Fly routine; that waits, moves the coin frame by frame and
 * ends in Land. The flag b_useComplete is false in flight, and Land or OnDisable sets it so that
 * the pool can give the coin out again.
 */
#include "ar_games/second_game/effects/disp_coin_effect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/util/utils.h"
#include "engine/base/format.h"
#include "engine/base/per_run.h"
#include "engine/base/random.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"

namespace Trovi {
namespace {

// The bounce, in canvas units: the coins fly over a canvas, which no camera shows, so it is measured on the canvas.
constexpr float kBounceCanvasUnits = 160;

std::vector<Ref<DispCoinEffect>>& Pool() { return PerRun<std::vector<Ref<DispCoinEffect>>>(); }

// Infinity marks a bounce not yet measured, which makes MakeCoinEffectInstance call SetInit first.
struct BounceDistance {
  float value = std::numeric_limits<float>::infinity();
};

Vector3 CatmullRom(Vector3 before, Vector3 from, Vector3 to, Vector3 after, float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  return (from * 2 + (to - before) * t + (before * 2 - from * 5 + to * 4 - after) * t2 +
          (from * 3 - before - to * 3 + after) * t3) *
         0.5f;
}

}  // namespace

float& DispCoinEffect::FlyDownBounceDist() { return PerRun<BounceDistance>().value; }

void DispCoinEffect::SetInit() {
  Pool().clear();
  const float screenScale = Screen::Size().y / Canvas::kReferenceSize.y;
  // On a screen twice the reference height the bounce is 320 world units.
  FlyDownBounceDist() = kBounceCanvasUnits * screenScale;
}

Ref<DispCoinEffect> DispCoinEffect::MakeCoinEffectInstance() {
  if (std::isinf(FlyDownBounceDist())) SetInit();
  std::vector<Ref<DispCoinEffect>>& pool = Pool();
  // A coin gone with its scene was deactivated first, and so free: it is taken like one, and replaced in its place.
  const auto taken =
      std::ranges::find_if(pool, [](const Ref<DispCoinEffect>& coin) { return !coin || coin->b_useComplete; });
  // A destroyed coin's slot is found as well but holds nothing, so a new coin goes into it and the
  // pool does not grow.
  if (taken != pool.end() && *taken) return *taken;
  const Ref<SceneObject> made = SceneObject::Instantiate(Format(COIN_PATH, COIN_NAME));
  if (!made) return nullptr;
  const auto coin = made->Require<DispCoinEffect>();
  if (taken != pool.end()) {
    *taken = coin;
  } else {
    pool.push_back(coin);
  }
  return coin;
}

void DispCoinEffect::FlyCoin(int i_coinCnt, Ref<SceneObject> attachTran, Vector3 v3_startPos, Vector3 v3_tPos,
                             float f_tweenTime, Action completeCallbackFunc, Action finalCompleteCallbackFunc,
                             Action startCallbackFunc) {
  float delay = 0;
  for (int i = 0; i < i_coinCnt; ++i) {
    const Ref<DispCoinEffect> coin = MakeCoinEffectInstance();
    if (!coin) return;
    coin->Object()->SetParent(attachTran);
    // A reused coin still has the scale of its last flight, and Fly grows from the current one, so
    // without this reset coins would swell with each use.
    coin->Object()->SetLocalScale(1);
    coin->Object()->SetPosition(v3_startPos);
    coin->FlyCoinAsReward(v3_startPos, v3_tPos, f_tweenTime, delay, completeCallbackFunc,
                          i == i_coinCnt - 1 ? finalCompleteCallbackFunc : nullptr, startCallbackFunc);
    // Delays add up, so the coins leave one after another: draws of 0.04 and 0.08 start the first
    // three at 0, 0.04 and 0.12 seconds.
    delay += Random::Range(0.f, 0.1f);
  }
}

void DispCoinEffect::Awake() { coinTran = Object()->Child("Coin_Img"); }

void DispCoinEffect::FlyCoinAsReward(Vector3 v3_startPos, Vector3 v3_tPos, float f_tweenTime, float f_delayTime,
                                     Action complete, Action finalComplete, Action start) {
  startCallbackFunc = std::move(start);
  completeCallbackFunc = std::move(complete);
  finalCompleteCallbackFunc = std::move(finalComplete);
  const float bounce = FlyDownBounceDist();
  const float steps = static_cast<float>(Random::Range(0, 5));
  const float side = Random::Range(0, 2) == 0 ? -1.f : 1.f;
  // A coin that must climb drops first; any other pops up first.
  const Vector3 away = v3_startPos.y < v3_tPos.y ? (Vector3::Up() * -1.f) : Vector3::Up();
  // With a bounce of 160, three steps and side -1, the turn lies 96 units to the left and 160 to
  // 240 above or below the start.
  const Vector3 turn =
      v3_startPos + Vector3::Right() * (steps * bounce * 0.2f * side) + away * Random::Range(bounce, bounce * 1.5f);
  a_tweenPath = {v3_startPos, turn, v3_tPos};
  Object()->SetActive(true);
  _flight.Stop();
  _flight = StartRoutine(Fly(f_tweenTime, f_delayTime));
}

// Each half of the fraction covers one leg: 0.25 is t = 0.5 between start and turn, 0.75 is t =
// 0.5 between turn and target. The curve needs a neighbour beyond each end, so these are mirrored
// from the turn.
Vector3 DispCoinEffect::PathPoint(const std::array<Vector3, 3>& path, float fraction) {
  const Vector3 before = path[0] * 2 - path[1];
  const Vector3 after = path[2] * 2 - path[1];
  if (fraction < 0.5f) return CatmullRom(before, path[0], path[1], path[2], fraction * 2);
  return CatmullRom(path[0], path[1], path[2], after, fraction * 2 - 1);
}

Routine DispCoinEffect::Fly(float f_tweenTime, float f_delayTime) {
  // Cleared before the first wait, so that a coin still sitting out its delay is not handed to
  // another flight.
  b_useComplete = false;
  float elapsed = 0;
  coinTran->SetActive(false);
  co_await Seconds(f_delayTime);
  coinTran->SetActive(true);
  if (startCallbackFunc) startCallbackFunc();
  const Vector3 startScale = Object()->LocalScale() * 1.1f;
  const Vector3 endScale = Object()->LocalScale() * 1.6f;
  const Vector3 axis = Quaternion::AngleAxis(Random::Range(0.f, 360.f), Vector3::Forward()) * Vector3::Right();
  const bool climbing = a_tweenPath[0].y < a_tweenPath[2].y;
  const float targetY = a_tweenPath[2].y;
  while (true) {
    const float frame = static_cast<float>(Time::Delta());
    elapsed += frame;
    const float p = f_tweenTime > 0 ? elapsed / f_tweenTime : 1;
    Object()->SetPosition(PathPoint(a_tweenPath, Utils::easeOutBack(0, 1, p)));
    Object()->SetLocalScale(Lerp(startScale, endScale, p));
    coinTran->SetLocalRotation(coinTran->LocalRotation() * Quaternion::AngleAxis(frame * 1000, axis));
    const float y = Object()->Position().y;
    // The easing runs past the target before it settles, so the coin lands once it has crossed the
    // target's height, which can be before p reaches 1. The first drop or hop goes the other way
    // and does not end the flight.
    if (p >= 1 || (climbing ? y >= targetY : y <= targetY)) break;
    co_await NextFrame();
  }
  Land();
}

void DispCoinEffect::Land() {
  // The coin is freed only after its callbacks, so a burst started inside one takes a different
  // coin.
  if (completeCallbackFunc) completeCallbackFunc();
  if (finalCompleteCallbackFunc) finalCompleteCallbackFunc();
  b_useComplete = true;
  Object()->SetActive(false);
}

void DispCoinEffect::OnDisable() {
  // Frees a coin that is deactivated in mid-flight without reaching Land.
  b_useComplete = true;
  if (coinTran) coinTran->SetActive(false);
}

}  // namespace Trovi
