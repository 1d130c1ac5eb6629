/*
 * Fetches the mission list each time the popup is shown, and sends the player's requests to join a
 * mission or collect its reward. The list is shared for the whole run, not owned by the popup:
 * replies write into it, ResetScroller copies it to the rows, and HIde reads it to set the red
 * dot. Cells call StartMission and CompleteMission, whose replies come back through SetStatus.
 * Init must come before Show, as it attaches the rows and finds the empty text.
 */
#include "main/missions/ui_mission_popup.h"

#include <algorithm>
#include <array>

#include "api/mission.h"
#include "core/path_manager.h"
#include "core/player/player_info.h"
#include "core/popup/notices.h"
#include "core/popup/ui_popup_manager.h"
#include "core/sprite_loader_manager.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "main/badges/red_dot_manager.h"
#include "main/battery/battery_manager.h"
#include "main/missions/ui_mission_cell.h"
#include "net/command/web_net_manager.h"
#include "shop/boxes/ui_lp_usage_history_popup.h"

namespace Trovi {
namespace {

constexpr char kMissionCell[] = "ui/prefab/popup/UIMissionPopUp/UIMissionCell";
// Indexed by the value of SCENE_TYPE, so the order must follow that enum, and the count must match
// the size of _icons, which LoadIcons loops over.
constexpr std::array kIconNames{"NONE",   "BASKETBALL", "FINDING_TOKEN",   "ARVIEW",
                                "WALLET", "SHOPPING",   "FINDING_FRIENDS", "FOLLOWING_FOLLOWER"};

}  // namespace

bool UIMissionPopUp::HasWaitingReward() {
  // An empty list has no waiting reward. With the mapping in TypeOf, only a status of 2 counts.
  return std::ranges::any_of(MissionList(), [](const MissionData& mission) {
    return UIMissionCell::TypeOf(mission) == UIMissionCell::MISSION_TYPE::GET_REWARDED_TYPE;
  });
}

void UIMissionPopUp::Init() {
  Child<Button>("Back_Btn")->OnClick.Add(this, &UIMissionPopUp::Close);
  Child<Button>("LPHistory_Btn")->OnClick.Add([] { ShowPopup<UILPUsageHistoryPopUp>(); });
  Child<Button>("Battery_Btn")->OnClick.Add(BatteryManager::Instance(), &BatteryManager::BuyBattery);
  _emptyText = Child("MissionEmptyText");
  LoadIcons();
  _missions.Attach(Child<RecyclingList>("Mission_List"), kMissionCell,
                   {this, [this](UIMissionCell& cell, const MissionData& row, int) {
                      cell.SetData(row, this, IconOf(row.scene_type));
                    }});
}

void UIMissionPopUp::LoadIcons() {
  for (size_t type = 0; type < _icons.size(); ++type) {
    _icons[type] = SpriteLoaderManager::GetSprite(PathManager::UI_ATLAS_NEW_PATH + "UIMissionPopUp/UIMissionPopUp",
                                                  ".png", kIconNames[type]);
    _iconMap[static_cast<SCENE_TYPE>(type)] = _icons[type];
  }
}

// A scene type without an entry gives an empty sprite, for which the cell puts in its default
// icon.
Sprite UIMissionPopUp::IconOf(SCENE_TYPE sceneType) const {
  const auto icon = _iconMap.find(sceneType);
  return icon == _iconMap.end() ? Sprite{} : icon->second;
}

void UIMissionPopUp::Show() {
  UIPopupBase::Show();
  PlayerInfo::GetInstnace()->ChangeValueCallBack.Add(this, &UIMissionPopUp::UpdateUserInfo);
  // A battery's recharge raises no player change: heard only through that, the count shown would fall behind.
  BatteryManager::Instance()->UpdateBatteryCountMsg.Add(this, &UIMissionPopUp::UpdateUserInfo);
  _missions.SetLoading();
  auto& api = GetApi<API::GetMissionList>();
  api.CompleteMsg = {this, &UIMissionPopUp::CompleteMissionListLoad};
  api.Request({this, [this] { _missions.StopLoading(); }});
  // The callbacks above report later changes only, so the present points and battery count are
  // filled in here, without waiting for the list.
  UpdateUserInfo();
}

void UIMissionPopUp::HIde(bool fromEscapeKey) {
  UIPopupBase::HIde(fromEscapeKey);
  // Undoes what Show added, so that a hidden popup is no longer called on player or battery
  // changes.
  PlayerInfo::GetInstnace()->ChangeValueCallBack.Remove(this, &UIMissionPopUp::UpdateUserInfo);
  BatteryManager::Instance()->UpdateBatteryCountMsg.Remove(this, &UIMissionPopUp::UpdateUserInfo);
  // The red dots live with the main scene; a list opened without them has no badge to update.
  if (const auto dots = RedDotManager::Instance()) {
    dots->UpdateReddotState(ReddotType::Mission, HasWaitingReward() ? ReddotState::Active : ReddotState::Inactive);
  }
}

void UIMissionPopUp::CompleteMissionListLoad(const API::GetMissionListResponse& reply) {
  MissionList() = reply.mission_data;
  _emptyText->SetActive(MissionList().empty());
  ResetScroller();
}

void UIMissionPopUp::ResetScroller() { _missions.SetRows(MissionList()); }

void UIMissionPopUp::UpdateUserInfo() {
  Child<Text>("LP_Text")->SetText(ToString(PlayerInfo::GetInstnace()->_i_haveLeafletPoint(), "#,###"));
  Child<Text>("Battery_Text")->SetText(Format("X{0}", BatteryManager::Instance()->Data().battery_quantity));
}

// The reply goes to the mission, not to its cell, which may show another by then.
template <class Api>
void UIMissionPopUp::Send(int id) {
  auto& api = GetApi<Api>();
  api.RequestData().mission_id = id;
  // The id is captured by value, as the reply is handled after Send has returned.
  api.CompleteMsg = {this, [this, id](const typename Api::ResponseType& reply) { SetStatus(id, reply.status); }};
  api.Request();
}

void UIMissionPopUp::StartMission(int id) { Send<API::MissionStart>(id); }

void UIMissionPopUp::CompleteMission(int id) { Send<API::MissionComplete>(id); }

// The mission is looked up by id because the list may have been replaced since the request; an id
// no longer in it changes no status. Writing to the shared list is what lets HIde turn the red dot
// off: once the last status of 2 becomes 3, HasWaitingReward is false.
void UIMissionPopUp::SetStatus(int id, int status) {
  const auto mission = std::ranges::find(MissionList(), id, &MissionData::id);
  if (mission != MissionList().end()) mission->status = status;
  ResetScroller();
}

}  // namespace Trovi
