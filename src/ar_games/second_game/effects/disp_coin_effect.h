#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/geometry.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "platform/prelude.h"

namespace Trovi {

// A coin image that bounces from a start point to a target, in a burst of several; the coins are pooled for the run.
class DispCoinEffect final : public Component {
 public:
  static constexpr char COIN_PATH[] = "Prefabs/ARView/{0}";
  static constexpr char COIN_NAME[] = "DispCoinEffectObjUGUI";

  // `i_coinCnt` coins from `v3_startPos` to `v3_tPos` (world points), under `attachTran`, each flying `f_tweenTime`
  // seconds after a small delay of its own. The final callback comes with the last coin started.
  static void FlyCoin(int i_coinCnt, Ref<SceneObject> attachTran, Vector3 v3_startPos, Vector3 v3_tPos,
                      float f_tweenTime, Action completeCallbackFunc = nullptr,
                      Action finalCompleteCallbackFunc = nullptr, Action startCallbackFunc = nullptr);
  // A free coin of the pool, or a new one.
  static Ref<DispCoinEffect> MakeCoinEffectInstance();
  // Empties the pool and measures the bounce.
  static void SetInit();
  // How far a coin bounces sideways and up or down, in world units; infinite until the first coin is made.
  static float& FlyDownBounceDist();

  void FlyCoinAsReward(Vector3 v3_startPos, Vector3 v3_tPos, float f_tweenTime, float f_delayTime,
                       Action completeCallbackFunc, Action finalCompleteCallbackFunc, Action startCallbackFunc);

  bool IsFree() const { return b_useComplete; }
  // The point on the start–turn–target curve at that fraction; past 1 it goes on beyond the target.
  static Vector3 PathPoint(const std::array<Vector3, 3>& path, float fraction);

 private:
  void Awake() override;
  void OnDisable() override;
  Routine Fly(float f_tweenTime, float f_delayTime);
  void Land();

  bool b_useComplete = true;
  Ref<SceneObject> coinTran;
  std::array<Vector3, 3> a_tweenPath{};
  Action startCallbackFunc, completeCallbackFunc, finalCompleteCallbackFunc;
  RoutineHandle _flight;
};

}  // namespace Trovi
