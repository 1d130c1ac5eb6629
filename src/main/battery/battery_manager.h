#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/scene/time_away.h"
#include "core/singleton.h"
#include "records/battery.h"

namespace Trovi {

// The phone's copy of the player's play energy. The server owns the count; between its replies this recharges it.
//
// A game start asks IsBattery, calls ShowBatteryBuyNotice when that fails, and UseBattery once the server has agreed.
class BatteryManager final : public MonoDontDestroySingleton<BatteryManager> {
 public:
  enum class USING_BATTERY_TYPE { None, FindingToken, BasketBall, MonsterHunting, MAX };
  using UpdateBatteryCountCallBack = Event<void(uint32_t)>;

  static constexpr uint32_t MAX_BATTERY = 10;  // recharging stops here; purchases go beyond
  static constexpr int kDailyPurchaseLimit = 20;
  static constexpr int kUsualCost = -1;
  static constexpr char MAX_BATTERY_CHARGES_TEXT[] = "배터리 구매 한도(20개)를 초과하였습니다.";
  static constexpr char BATTERY_BUY_MESSAGE[] =
      "배터리 {0}개를 구매하시겠습니까?\n ({1}원)\n\n*배터리 구매 시 혜택*\n- 몬스터 재소환 시 고액 TP몬 출현 확률 "
      "상승\n"
      "- 고액 TP몬이 가까운 거리에 출현할 확률 상승";

  // `battery`, or the game's usual cost when that is negative.
  int CostOf(USING_BATTERY_TYPE type, int battery = kUsualCost) const;
  bool IsBattery(USING_BATTERY_TYPE type, int battery = kUsualCost) const;
  // Only here, without telling the server. False when there are too few.
  bool UseBattery(USING_BATTERY_TYPE type, int battery = kUsualCost);
  // Takes a count from a server's reply.
  void SetBatteryCount(uint32_t count);
  void ReqeustGetBatteryStatus();

  // Offers the day's next purchase.
  void BuyBattery();
  void ShowBatteryBuyNotice() { BuyBattery(); }

  // "X 7", "X 0(12:34)" or "무제한".
  std::string ToString() const;
  // How long one battery takes: "30분".
  std::string BatteryChargeTimeString() const;

  // The live record; blank until the first status reply.
  API::GetBatteryStatusResponse& Data() { return _data; }

  // Raised by the recharge timer and SetBatteryCount only.
  UpdateBatteryCountCallBack UpdateBatteryCountMsg;
  std::array<uint8_t, static_cast<size_t>(USING_BATTERY_TYPE::MAX)> UsingBatteryQuantityArray{0, 3, 3, 1};

 private:
  void OnApplicationPause(bool paused) override;

  bool IsUnlimited() const { return _data.event_flag == "true"; }
  // Below the cap, not only at ten, and never without a cycle: a count above ten or a cycle of 0 s would otherwise
  // add a battery every frame without end.
  bool CanCharge() const { return _data.battery_quantity < MAX_BATTERY && _data.charging_time > 0; }
  void CompleteGetBatteryStatus(const API::GetBatteryStatusResponse& reply);
  void RetryFirstStatus();
  Routine AskAgainAfter(double seconds);
  void RestartTimer();
  Routine BatteryCharge();
  void CatchUp(double secondsAway);

  static constexpr int kStatusRetries = 3;
  static constexpr double kStatusRetrySeconds = 3;

  API::GetBatteryStatusResponse _data;
  bool _statusRead = false;
  int _statusRetries = 0;  // of the first status, since the last that was read
  // Seconds spent on the battery now charging. A double: a float summing sixty frames a second drifts by whole
  // frames over a half-hour cycle.
  double _curDeltaTime = 0;
  TimeAway _pauseTime;
};

using USING_BATTERY_TYPE = BatteryManager::USING_BATTERY_TYPE;

}  // namespace Trovi
