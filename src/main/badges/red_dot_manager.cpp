/*
 * Keeps one lit or unlit state per badge type and raises ChangeReddotStateCallback so that badges
 * read it again. Awake subscribes to the battery, random box and event status managers, and Start
 * then reads the sources itself, so that the dots do not wait for the first change. The handlers
 * turn a source's data into a yes or no and store it through Light. The mission dot hangs on a web
 * reply instead, which Start asks for.
 */
#include "main/badges/red_dot_manager.h"

#include "api/mission.h"
#include "main/battery/battery_manager.h"
#include "main/events/event_banner_manager.h"
#include "main/events/event_status_check_manager.h"
#include "main/missions/ui_mission_popup.h"
#include "net/command/web_net_manager.h"
#include "shop/random_box/random_box_manager.h"

namespace Trovi {

void RedDotManager::Awake() {
  MonoSingleton::Awake();
  // Active is the first enumerator and so has the value 0: the array's zeroed start would read as
  // every dot lit.
  _reddotStateDic.fill(ReddotState::Inactive);
  EventStatusCheckManager::Instance()->UpdateEventMsg.Add(this, &RedDotManager::UpdateEventStatusReddot);
  RandomBoxManager::Instance()->UpdateRandomboxStateCallback.Add(this, &RedDotManager::UpdateRandomBoxReddot);
  BatteryManager::Instance()->UpdateBatteryCountMsg.Add(this, &RedDotManager::UpdateBatteryReddot);
}

void RedDotManager::Start() {
  if (const auto banners = EventBannerManager::Instance()) {
    banners->CompleteAllTextureDownloadCallBack.Add(this, &RedDotManager::UpdateEventBannerReddot);
  }
  ReadBatteries();
  UpdateRandomBoxReddot();
  StartRoutine(WaitForEventStatus());
  RequsetMissionList();
  UpdateEventBannerReddot();
}

// The batteries catch up on the background without announcing it, in this same round of calls: unread, the map
// shortcut's dot would keep the count from before the app went away.
void RedDotManager::OnApplicationPause(bool paused) {
  if (!paused) After(0, {this, &RedDotManager::ReadBatteries});
}

bool RedDotManager::IsActive(ReddotType type) const {
  // The range test comes first because Max, 13, is also the array's size and would index one past
  // its end.
  return IsRegistered(type) && _reddotStateDic[static_cast<size_t>(type)] == ReddotState::Active;
}

void RedDotManager::UpdateReddotObj(ReddotType type, Ref<SceneObject> badge) const {
  if (IsRegistered(type)) badge->SetActive(IsActive(type));
}

void RedDotManager::UpdateReddotState(ReddotType type, ReddotState state) {
  if (!IsRegistered(type)) return;
  Light(type, state == ReddotState::Active);
  ChangeReddotStateCallback();
}

// Neither checks the range nor notifies: callers pass a fixed or tested type and decide on the
// callback themselves, which lets the event status set two dots under one notification.
void RedDotManager::Light(ReddotType type, bool lit) {
  _reddotStateDic[static_cast<size_t>(type)] = lit ? ReddotState::Active : ReddotState::Inactive;
}

void RedDotManager::ReadBatteries() { UpdateBatteryReddot(BatteryManager::Instance()->Data().battery_quantity); }

void RedDotManager::UpdateBatteryReddot(uint32_t batteryCount) {
  Light(ReddotType::AroundEvent, batteryCount > 0);
  ChangeReddotStateCallback();
}

void RedDotManager::UpdateRandomBoxReddot() {
  Light(ReddotType::RandomBox, RandomBoxManager::Instance()->IsRandomBox(false));
  ChangeReddotStateCallback();
}

void RedDotManager::UpdateEventStatusReddot() {
  const auto* status = EventStatusCheckManager::Instance()->StatusData();
  // No status has arrived yet: both dots keep their state, and the routine from Start calls again
  // once there is one.
  if (!status) return;
  Light(ReddotType::Basketball, status->basketball_status != 0);
  Light(ReddotType::Boss, status->boss_monster_event_status != 0);
  ChangeReddotStateCallback();
}

Routine RedDotManager::WaitForEventStatus() {
  co_await Until([] { return EventStatusCheckManager::Instance()->StatusData() != nullptr; });
  UpdateEventStatusReddot();
}

void RedDotManager::UpdateEventBannerReddot() {
  if (const auto banners = EventBannerManager::Instance()) Light(ReddotType::Event, !banners->BannerDataList().empty());
}

void RedDotManager::RequsetMissionList() {
  auto& api = GetApi<API::GetMissionList>();
  api.CompleteMsg = {this, &RedDotManager::CompleteMissionListLoad};
  api.Request();
}

void RedDotManager::CompleteMissionListLoad(const API::GetMissionListResponse& reply) {
  UIMissionPopUp::MissionList() = reply.mission_data;
  if (UIMissionPopUp::HasWaitingReward()) UpdateReddotState(ReddotType::Mission, ReddotState::Active);
}

}  // namespace Trovi
