#pragma once

#include <array>
#include <cstdint>

#include "core/singleton.h"

namespace Trovi {

namespace API {
struct GetMissionListResponse;
}

// Which of the main scene's red dots are lit. A badge listens to ChangeReddotStateCallback and calls UpdateReddotObj.
class RedDotManager final : public MonoSingleton<RedDotManager> {
 public:
  enum class ReddotType {
    None,
    AroundEvent,
    Basketball,
    RandomBox,
    FreeCharge,
    Mission,
    Boss,
    Mileage,
    Coupon,
    Shop,
    Vip,
    Staking,
    Event,
    Max,
  };
  enum class ReddotState { Active, Inactive };
  using ChangeReddotState = engine::Event<>;

  static constexpr char RED_DOT_ICON[] = "Reddot_Img";

  // These two ignore a type that has no dot.
  void UpdateReddotObj(ReddotType type, Ref<SceneObject> badge) const;
  void UpdateReddotState(ReddotType type, ReddotState state);
  bool IsActive(ReddotType type) const;

  void UpdateBatteryReddot(uint32_t batteryCount);
  void UpdateRandomBoxReddot();
  void UpdateEventStatusReddot();
  // Raises no notification: badges see it at their next refresh.
  void UpdateEventBannerReddot();
  void RequsetMissionList();

  ChangeReddotState ChangeReddotStateCallback;

 private:
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

  bool IsRegistered(ReddotType type) const { return static_cast<size_t>(type) < _reddotStateDic.size(); }
  void Light(ReddotType type, bool lit);
  void ReadBatteries();
  Routine WaitForEventStatus();
  void CompleteMissionListLoad(const API::GetMissionListResponse& reply);

  std::array<ReddotState, static_cast<size_t>(ReddotType::Max)> _reddotStateDic{};
};

using ReddotType = RedDotManager::ReddotType;
using ReddotState = RedDotManager::ReddotState;

}  // namespace Trovi
