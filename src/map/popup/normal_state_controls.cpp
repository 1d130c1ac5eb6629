// The controls over the live map: filters, the drawer of store events, and the buttons.
#include "api/map.h"
#include "ar_hunt/boss_event/ui_boss_event_list_popup.h"
#include "ar_hunt/daily/ui_mileage_popup.h"
#include "core/config/global_config.h"
#include "core/path_manager.h"
#include "core/player/player_info.h"
#include "core/popup/notices.h"
#include "core/popup/ui_popup_manager.h"
#include "core/util/util.h"
#include "engine/base/format.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "main/badges/red_dot_manager.h"
#include "main/battery/battery_manager.h"
#include "map/data/map_request_data_controller.h"
#include "map/events/ui_box_collision_msg.h"
#include "map/events/ui_event_drawer.h"
#include "map/events/ui_map_event_cell.h"
#include "map/hunt_popups/ui_respawn_popup.h"
#include "map/popup/normal_state.h"
#include "net/command/web_net_manager.h"
#include "platform/addresses.h"
#include "platform/configuration.h"
#include "shop/boxes/ui_lp_usage_history_popup.h"

namespace Trovi {
namespace {

using NormalState = UIMapPopUp::NormalState;
using enum MapPinBase::PIN_TYPE;

constexpr std::array kPinListsButPlayer{MONSTER_TYPE,    BELT_MONSTER_TYPE, TOKEN_TYPE,       STORE_TOKEN_TYPE,
                                        USER_TOKEN_TYPE, BOSS_TYPE,         RANDOM_TOKEN_TYPE};

bool IsEventKind(MapPinBase::PIN_TYPE pinType) {
  return pinType == MONSTER_TYPE || pinType == TOKEN_TYPE || pinType == STORE_TOKEN_TYPE || pinType == BOSS_TYPE;
}

}  // namespace

void NormalState::InitControls() {
  const auto popup = _mapPopUp;
  _anim = popup->Child<UIEventDrawer>("EventDrawer");
  _eventRows.Attach(popup->Child<RecyclingList>("Event_Scroller"),
                    PathManager::UI_POPUP_PATH + "UIMapPopUp/UIMapEventCell", {this, &NormalState::FillEventCell});
  _eventTitleText = popup->Child<Text>("EventTitle_Text");

  _fpCount = popup->Child<Text>("FPCount_Text");
  ChangeUserData();
  _events.Add(PlayerInfo::GetInstnace()->ChangeValueCallBack, this, &NormalState::ChangeUserData);
  if (const auto dots = RedDotManager::Instance()) {
    _events.Add(dots->ChangeReddotStateCallback, this, &NormalState::UpdateReddotState);
  }
  _bossReddotImg = popup->Child("BossReddot_Img");
  _fixMonsterReddotImg = popup->Child("FixMonsterReddot_Img");
  UpdateReddotState();

  popup->Child<Button>("TPPlus_Btn")->OnClick.Add(this, &NormalState::FPPlusClick);
  _betteryCount = popup->Child<Text>("BetteryCount_Text");
  _betteryCount->SetText(BatteryManager::Instance()->ToString());
  popup->Child<Button>("BetteryPlus_Btn")->OnClick.Add([] { BatteryManager::Instance()->BuyBattery(); });
  InitToggles();

  popup->Child<Button>("FindPath_Btn")->OnClick.Add(this, &NormalState::ClickFindPath);
  popup->Child<Button>("FixMonster_Btn")->OnClick.Add([] { ShowPopup<UIMileagePopUp>(); });
  popup->Child<Button>("Regen_Btn")->OnClick.Add(this, &NormalState::RegenClick);
  _regenTime = popup->Child<Text>("RegenTime_Text");
  _bossBtn = popup->Child("Boss_Group");
  popup->Child<Button>("Boss_Btn")->OnClick.Add([] { ShowPopup<UIBossEventListPopUp>(); });
  popup->Child<Button>("EventDrop_Btn")->OnClick.Add(this, &NormalState::EventDropClick);
  popup->Child<Button>("GPS_Btn")->OnClick.Add(this, &NormalState::GPSClick);
  popup->Child<UIBoxCollisionMsg>("EventTrigger")->TriggerEnterCallBack.Add(this, &NormalState::OnEventCellEnter);
}

void NormalState::InitToggles() {
  const auto group = _mapPopUp->Child("Toggle_Group");
  for (size_t i = 0; i < _toggleNameArray.size(); ++i) {
    const auto toggle = group->Find<Toggle>(std::string(_toggleNameArray[i]) + TOGGLE_PREFIX);
    _toggleArray[i] = toggle;
    if (!toggle) continue;
    const auto type = static_cast<TOGGLE_TYPE>(i);
    toggle->OnValueChanged.Add(this, [this, type](bool) { ChangePinToggle(type); });
    toggle->SetIsOnWithoutNotify(false);
  }
}

void NormalState::OnPopupUpdate() {
  _betteryCount->SetText(BatteryManager::Instance()->ToString());
  // The countdown turns with the ambient step that the player's figure and sweep move on, so that a still map draws
  // once a second rather than twice; a paused clock holds the ambient step, and then it turns at every frame.
  const double step = Time::AmbientNow();
  if (step == _regenShownAt && Time::Scale() > 0) return;
  _regenShownAt = step;
  _regenTime->SetText(Trovi::MapRequestDataController::RespawnRemainTimeToString());
}

// Filters.

void NormalState::ChangePinToggle(TOGGLE_TYPE toggleType) {
  const auto& toggle = _toggleArray.at(static_cast<size_t>(toggleType));
  if (!toggle || !toggle->IsOn()) return;
  _curFilterType = toggleType;
  for (const PIN_TYPE list : kPinListsButPlayer) {
    for (const Pin& pin : Pins(list)) {
      if (pin) pin->PinEnable(IsShownBy(toggleType, list));
    }
  }
}

void NormalState::VisibleEventPin(uint64_t eventIdx, PIN_TYPE pinType) {
  for (const auto& toggle : _toggleArray) {
    if (!toggle) continue;
    // A group that lets no toggle go off would keep its last one on.
    if (const auto group = toggle->Group()) group->SetAllTogglesOff(false);
    toggle->SetIsOnWithoutNotify(false);
  }
  _curFilterType = TOGGLE_TYPE::SELECT_EVENT_TYPE;
  _viewedEventIdx = eventIdx;
  _viewedPinType = pinType;
  for (const PIN_TYPE list : kPinListsButPlayer) {
    const bool chosenList = IsEventKind(pinType) && list == pinType;
    for (const Pin& pin : Pins(list)) {
      if (pin) pin->PinEnable(chosenList && pin->EventIdx() == eventIdx);
    }
  }
}

// The drawer of store events.

void NormalState::RequestGetAllStoreDatas() {
  // The list's loading look, so that the drawer is no blank box while the events are on their way.
  _eventRows.SetLoading();
  auto& api = GetApi<API::GetAllStoreEventDatas>();
  api.CompleteMsg = {this, &NormalState::CompleteGetAllStoreEventDatas};
  api.Request({this, [this] { _eventRows.StopLoading(); }});
}

void NormalState::CompleteGetAllStoreEventDatas(const API::GetAllStoreEventDatasResponse& response) {
  const auto images = SnapShotDownloadManager::OfScene();
  // An address whose logo has come is not asked again: the cache counts every ask, and the teardown gives each address
  // back once. One still on its way waits only once however often it is asked, and one that failed is asked anew.
  for (const auto& event : response.list) {
    if (_eventLogoDic.contains(event.store_logo)) continue;
    _eventLogoAsked.insert(event.store_logo);
    if (auto logo = images->Get(event.store_logo, {this, &NormalState::EventLogoDownloadComplete})) {
      _eventLogoDic.emplace(event.store_logo, std::move(logo));
    }
  }
  _eventRows.SetRows(response.list);
  ShowEventTitle();
}

// A failed download comes back naming no address: the cells then keep showing no logo.
void NormalState::EventLogoDownloadComplete(const SnapShotDownloadManager::DownLoadCompleteData& download) {
  if (download.URL.empty()) return;
  _eventLogoDic[download.URL] = download.Texture;
  for (const auto& cell : _eventRows.VisibleCells()) {
    if (cell->ListData().store_logo == download.URL) cell->SetTexture(download.Texture);
  }
}

// Every address handed to the cache is given back, also those still downloading: a late picture must not find a
// state that has gone.
void NormalState::ReleaseEventLogos() {
  if (const auto images = SnapShotDownloadManager::Instance()) {
    for (const auto& url : _eventLogoAsked) images->Release(url, {this, &NormalState::EventLogoDownloadComplete});
  }
  _eventLogoAsked.clear();
  _eventLogoDic.clear();
}

void NormalState::FillEventCell(UIMapEventCell& cell, const API::GetAllStoreEventDatasResponse::ListData& event, int) {
  const auto logo = _eventLogoDic.find(event.store_logo);
  cell.SetData(event, logo == _eventLogoDic.end() ? nullptr : logo->second, this);
}

void NormalState::ShowEventTitle() {
  const size_t count = _eventRows.Rows().size();
  const bool open = _curEventAnimType == EVENT_ANIM_TYPE::OPEN_TYPE;
  _eventTitleText->SetPlainText(Format(open ? OPEN_EVENT_TITLE_TEXT : CLOSE_EVENT_TITLE_TEXT, count));
}

void NormalState::EventDropClick() {
  if (_anim->IsMoving()) return;
  if (_curEventAnimType == EVENT_ANIM_TYPE::OPEN_TYPE) {
    ResetPinScale();
    _curEventAnimType = EVENT_ANIM_TYPE::CLOSE_TYPE;
    _anim->Play(UIEventDrawer::CLOSE_EVENT_NAME);
  } else {
    ChoiceEvent(_choiceEventIdx, _choicePinType);
    _curEventAnimType = EVENT_ANIM_TYPE::OPEN_TYPE;
    _anim->Play(UIEventDrawer::OPEN_EVENT_NAME);
  }
  ShowEventTitle();
}

void NormalState::OnEventCellEnter(Ref<SceneObject> collider) {
  const auto parent = collider ? collider->Parent() : nullptr;
  const auto cell = parent ? parent->GetComponent<UIMapEventCell>() : nullptr;
  if (!cell) return;
  _choiceEventIdx = cell->ListData().evt_idx;
  _choicePinType = PinTypeOfEvent(cell->ListData().event_type);
  Log::Debug(Format("Choice Event Idx = {0}", _choiceEventIdx));
  Log::Debug("Choice Event PinType = " + EnumName(_choicePinType));
  if (_curEventAnimType == EVENT_ANIM_TYPE::OPEN_TYPE) ChoiceEvent(_choiceEventIdx, _choicePinType);
}

void NormalState::ChoiceEvent(uint64_t eventIdx, PIN_TYPE pinType) {
  if (pinType == MAX_TYPE) return;
  ResetPinScale();
  for (const Pin& pin : Pins(pinType)) {
    if (pin) pin->Object()->SetLocalScale(pin->EventIdx() == eventIdx ? 1.3f : 1.0f);
  }
}

void NormalState::ResetPinScale() {
  for (const PIN_TYPE list : kPinListsButPlayer) {
    for (const Pin& pin : Pins(list)) {
      if (pin) pin->Object()->SetLocalScale(1);
    }
  }
}

// Buttons and texts.

void NormalState::FPPlusClick() { ShowPopup<UILPUsageHistoryPopUp>(); }

void NormalState::RegenClick() {
  if (UIRespawnPopUp::MonstersComing()) return ShowNotice(RESPAWN_WARNING_MESSAGE);
  auto& param = UIRespawnPopUp::Param();
  param.Parent = _mapPopUp;
  ShowPopup<UIRespawnPopUp>(param);
}

void NormalState::ClickFindPath() {
  const std::string host = Use<Configuration>().Link("map_directions_host");
  OpenWebPage(Format(FIND_PATH_FORMAT, host, _pins.OwnerPos().y, _pins.OwnerPos().x));
}

void NormalState::ChangeUserData() {
  _fpCount->SetPlainText(Util::GetMoneyString(PlayerInfo::GetInstnace()->_i_haveLeafletPoint()));
}

// Run once at set-up too, so that the badges show the real state and not the template's.
void NormalState::UpdateReddotState() {
  const auto dots = RedDotManager::Instance();
  if (!dots) return;
  dots->UpdateReddotObj(RedDotManager::ReddotType::Mileage, _fixMonsterReddotImg);
  dots->UpdateReddotObj(RedDotManager::ReddotType::Boss, _bossReddotImg);
}

}  // namespace Trovi
