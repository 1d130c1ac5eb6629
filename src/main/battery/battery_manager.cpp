#include "main/battery/battery_manager.h"

#include <algorithm>
#include <cmath>

#include "api/battery.h"
#include "core/popup/notices.h"
#include "core/util/duration_text.h"
#include "engine/base/format.h"
#include "engine/scene/time.h"
#include "net/command/web_net_manager.h"
#include "net/tables/data_table_manager.h"
#include "records/tables/shop_tables.h"
#include "shop/purchase/iap_manager.h"

namespace Trovi {
namespace {

// The recharge clock runs on through the store's sheet: stopped there, a purchase the player cancels would cost
// them the recharge time until the app next came back to the foreground.
void BuyBatteryProduct(uint64_t productNo) {
  if (const auto* product = Row<ProductsDataTable>(productNo)) {
    IAPManager::Instance()->BuyProductID(product->code, "", nullptr);
  }
}

}  // namespace

int BatteryManager::CostOf(USING_BATTERY_TYPE type, int battery) const {
  return battery < 0 ? UsingBatteryQuantityArray.at(static_cast<size_t>(type)) : battery;
}

bool BatteryManager::IsBattery(USING_BATTERY_TYPE type, int battery) const {
  return IsUnlimited() || int64_t{_data.battery_quantity} >= CostOf(type, battery);
}

bool BatteryManager::UseBattery(USING_BATTERY_TYPE type, int battery) {
  if (IsUnlimited()) return true;
  if (!IsBattery(type, battery)) return false;
  _data.battery_quantity -= CostOf(type, battery);
  if (_data.battery_quantity < MAX_BATTERY) RestartTimer();
  return true;
}

void BatteryManager::SetBatteryCount(uint32_t count) {
  _data.battery_quantity = count;
  StopAllRoutines();
  if (count >= MAX_BATTERY) {
    _curDeltaTime = 0;
  } else {
    StartRoutine(BatteryCharge());
  }
  UpdateBatteryCountMsg(count);
}

// The clock runs on until the reply replaces it, so that a failed request does not stop it for good.
void BatteryManager::ReqeustGetBatteryStatus() {
  auto& api = GetApi<API::GetBatteryStatus>();
  api.CompleteMsg = {this, &BatteryManager::CompleteGetBatteryStatus};
  api.ErrorMsg = {this, [this](const std::string&, const std::string&) { RetryFirstStatus(); }};
  api.Request();
}

// Until a status has been read the count is a blank zero, which would turn every game start into an offer to buy
// batteries the player has, so a failed first reply is asked for again a few times.
void BatteryManager::RetryFirstStatus() {
  if (_statusRead || _statusRetries >= kStatusRetries) return;
  ++_statusRetries;
  StartRoutine(AskAgainAfter(kStatusRetrySeconds));
}

Routine BatteryManager::AskAgainAfter(double seconds) {
  co_await Seconds(seconds);
  if (!_statusRead) ReqeustGetBatteryStatus();
}

void BatteryManager::CompleteGetBatteryStatus(const API::GetBatteryStatusResponse& reply) {
  _statusRead = true;
  _statusRetries = 0;
  _data = reply;
  _curDeltaTime = -1;
  StopAllRoutines();
  if (reply.total_charge_time == 0) return;

  const double cycle = reply.charging_time;
  const double missing = double{MAX_BATTERY} - reply.battery_quantity;
  // Worked in unsigned figures, a remainder longer than the missing batteries (or a count above ten) wraps to a
  // huge elapsed time that grants a battery at once; clamped, the cycle stays within one battery.
  _curDeltaTime = std::clamp(cycle * missing - reply.total_charge_time, 0.0, cycle);
  RestartTimer();
}

// A cycle that is under way carries on.
void BatteryManager::RestartTimer() {
  StopAllRoutines();
  StartRoutine(BatteryCharge());
}

Routine BatteryManager::BatteryCharge() {
  for (co_await NextFrame(); CanCharge(); co_await NextFrame()) {
    _curDeltaTime += Time::Delta();
    if (_curDeltaTime < _data.charging_time) continue;
    _curDeltaTime = 0;
    UpdateBatteryCountMsg(++_data.battery_quantity);
  }
}

void BatteryManager::OnApplicationPause(bool paused) {
  if (paused) {
    _pauseTime.Leave();
    return StopAllRoutines();
  }
  const double away = _pauseTime.Return();
  // A status never read is asked for again on the way back, for the reason the first reply is retried.
  if (!_statusRead) ReqeustGetBatteryStatus();
  if (_data.battery_quantity >= MAX_BATTERY) return;
  RestartTimer();
  CatchUp(away);
}

// A cycle of 0 s would divide by zero here; CanCharge leaves it out.
void BatteryManager::CatchUp(double secondsAway) {
  if (!CanCharge()) return;
  const double cycle = _data.charging_time;
  const double remaining = cycle - _curDeltaTime;
  if (secondsAway <= remaining) {
    _curDeltaTime += secondsAway;
    return;
  }
  const double more = std::trunc((secondsAway - remaining) / cycle);
  _curDeltaTime = secondsAway - remaining - more * cycle;
  const double count = _data.battery_quantity + 1 + more;
  if (count < MAX_BATTERY) {
    _data.battery_quantity = static_cast<uint32_t>(count);
    return;
  }
  _data.battery_quantity = MAX_BATTERY;
  _curDeltaTime = 0;
  StopAllRoutines();
}

void BatteryManager::BuyBattery() {
  if (_data.today_battery_buy_count >= kDailyPurchaseLimit) return ShowNotice(MAX_BATTERY_CHARGES_TEXT);
  const auto* offer = Row<BatteryChargeDataTable>(_data.today_battery_buy_count + 1);
  if (!offer) return;
  AskYesNo(Format(BATTERY_BUY_MESSAGE, offer->battery, offer->money),
           {this, [productNo = offer->productno] { BuyBatteryProduct(productNo); }});
}

std::string BatteryManager::ToString() const {
  if (IsUnlimited()) return "무제한";
  if (_data.battery_quantity > 0) return Format("X {0}", _data.battery_quantity);
  const int64_t left = _data.charging_time - static_cast<int64_t>(_curDeltaTime);
  // Whole minutes, hours included: dropping the hours would show 30:00 for a battery ninety minutes away.
  return Format("X 0({0:00}:{1:00})", left / 60, left % 60);
}

std::string BatteryManager::BatteryChargeTimeString() const {
  constexpr uint32_t kDay = 86400;
  return DurationText(TimeSpan::FromSeconds(_data.charging_time % kDay));
}

}  // namespace Trovi
