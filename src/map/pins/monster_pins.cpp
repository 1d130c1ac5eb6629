#include "map/pins/monster_pins.h"

#include "api/hunt.h"
#include "ar_hunt/game/hand_off.h"
#include "core/path_manager.h"
#include "core/player/player_info.h"
#include "core/popup/notices.h"
#include "core/popup/ui_popup_manager.h"
#include "core/sprite_loader_manager.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/world/renderer.h"
#include "main/battery/battery_manager.h"
#include "main/tutorial/play_tutorial_manager.h"
#include "map/hunt_popups/ui_monster_hunting_popup.h"
#include "net/command/web_net_manager.h"
#include "net/tables/lookups.h"

namespace Trovi {
namespace {

const std::string& PinSheet() {
  static const std::string sheet = PathManager::UI_ATLAS_PATH + "UIMonsterPin/UIMonsterPin";
  return sheet;
}

// The monster's own pin from the sheet, or else `fallback`: without a row or a sprite of that name the pin had no
// picture at all and stood unseen on the map.
Sprite PinSpriteOf(const MonsterDataTable* kind, const Sprite& fallback) {
  const Sprite picture = kind ? SpriteLoaderManager::GetSprite(PinSheet(), ".png", kind->pin_name) : Sprite();
  return picture ? picture : fallback;
}

template <class Param>
const Param& ParamAs(const MapPinBase::MapPinBaseParam& param) {
  return dynamic_cast<const Param&>(param);
}

}  // namespace

// Every monster pin.

std::string_view MapHuntPin::TooFarMessage() const { return TOO_FAR_WARNING_MESSAGE; }

void MapHuntPin::MapPinClick() {
  const Ref<BatteryManager> batteries = BatteryManager::Instance();
  if (!batteries->IsBattery(USING_BATTERY_TYPE::MonsterHunting, _batteryValue)) {
    return batteries->ShowBatteryBuyNotice();
  }
  if (!IsOnRadar()) return ShowNotice(std::string(TooFarMessage()));

  const Quarry quarry{.idx = _idx, .batteries = _batteryValue};
  auto& param = UIMonsterHuntingPopUp::Param();
  param.SerialNo = _serialNo;
  param.CallBack = {this, [this, quarry] { RequestRandomMonster(quarry); }};
  _huntPopup = ShowPopup<UIMonsterHuntingPopUp>(param);
}

// The popup goes with its pin: left open, it started the hunt of a monster that had already left the map.
void MapHuntPin::OnReleased() {
  if (const Ref<UIPopupBase> popup = std::exchange(_huntPopup, nullptr); popup && popup->Object()->ActiveSelf()) {
    popup->Close();
  }
}

template <class Command>
void MapHuntPin::Send(Command& command, Quarry quarry) {
  const Vector2 player = GetOwnerPos();
  command.RequestData().user_lng = ToString(player.x);
  command.RequestData().user_lat = ToString(player.y);
  command.ErrorMsg = {this, [this, quarry] { ErrorGetRandomMonster(quarry); }};
  command.Request();
}

void MapHuntPin::ErrorGetRandomMonster(Quarry quarry) { ErrorMonsterMsg(quarry.idx); }

// Store monsters.

void MapStoreMonsterPin::Init(const MapPinBaseParam& param) {
  MapPinBase::Init(param);
  const auto& monster = ParamAs<StoreMonsterParam>(param);
  _idx = monster.Idx;
  _serialNo = monster.BalanceSerialNo;
  _eventData = monster.EventData;
}

std::optional<uint64_t> MapStoreMonsterPin::EventIdx() const {
  if (!_eventData) return std::nullopt;
  return static_cast<uint64_t>(_eventData->evt_idx);
}

void MapStoreMonsterPin::RequestRandomMonster(Quarry quarry) {
  auto& command = GetApi<API::GetRandomMonster>();
  command.RequestData().monster_idx = quarry.idx;
  command.CompleteMsg = {this, [this, quarry](const API::GetRandomMonsterResponse& response) {
                           CompleteGetRandomMonster(response, quarry);
                         }};
  Send(command, quarry);
}

void MapStoreMonsterPin::CompleteGetRandomMonster(const API::GetRandomMonsterResponse& response, Quarry quarry) {
  PlayerInfo::GetInstnace()->SetCurMileage(response.mb_mileage);
  TakeFixedStart(response);
  BatteryManager::Instance()->UseBattery(USING_BATTERY_TYPE::MonsterHunting, quarry.batteries);
  EnterFixedScene(response);
}

void MapEventMonsterPin::Awake() {
  MapStoreMonsterPin::Awake();
  _logoImg.Attach(Child<SpriteRenderer>("LogoImage"));
}

void MapEventMonsterPin::Init(const MapPinBaseParam& param) {
  MapStoreMonsterPin::Init(param);
  _logoImg.Load(ParamAs<MapEventMonsterPinParam>(param).LogoURL);
}

std::string_view MapEventMonsterPin::TooFarMessage() const { return TOO_FAR_WARNING_MESSAGE; }

void MapMonsterPin::Awake() {
  MapStoreMonsterPin::Awake();
  _pinSprite = _pinImage->Require<SpriteRenderer>();
  _defaultSprite = _pinSprite->GetSprite();
}

void MapMonsterPin::Init(const MapPinBaseParam& param) {
  MapStoreMonsterPin::Init(param);
  _pinSprite->SetSprite(PinSpriteOf(Row<MonsterDataTable>(ParamAs<MonsterPinParam>(param).SerialNo), _defaultSprite));
}

// Summoned monsters.

void MapBeltMonsterPin::Awake() {
  MapHuntPin::Awake();
  _pinRenderer = _pinImage->Require<SpriteRenderer>();
  _defaultSprite = _pinRenderer->GetSprite();
  _textRenderer = Object()->GetComponentInChildren<TextMesh>();
  _coinBack = _pinImage->Child(COIN_BACK_IMAGE);
}

void MapBeltMonsterPin::Init(const MapPinBaseParam& param) {
  MapHuntPin::Init(param);
  const auto& monster = ParamAs<MapBeltMonsterPinParam>(param);
  _idx = monster.Idx;
  _serialNo = monster.Serialno;
  // At the pin's own order the label could be drawn under the coin, which lies over the pin: it goes above both.
  _textRenderer->SetSortingOrder(_pinRenderer->SortingOrder() + 2);

  const std::optional<uint32_t> lp = ReadTable();
  _coinBack->SetActive(lp.has_value());
  _textRenderer->SetText(lp ? Format("{0:N0}", *lp) : "");
  // The template's picture is one monster's: every summoned pin showed that one whatever it stood for.
  _pinRenderer->SetSprite(PinSpriteOf(MonsterKindOf(_serialNo), _defaultSprite));
}

// The points and the cost come from the monster's row; without one the pin shows no points and costs the usual.
std::optional<uint32_t> MapBeltMonsterPin::ReadTable() {
  _batteryValue = kStandardCost;
  if (IsBossNumber(_serialNo)) {
    if (const auto* boss = Row<BossMonsterDataTable>(_serialNo)) {
      _batteryValue = boss->batteryvalue;
      return boss->lp;
    }
  } else if (const auto* monster = Row<MonsterBalancingDataTable>(_serialNo)) {
    _batteryValue = monster->battery_value;
    return monster->lp;
  }
  // A summoned monster that the tables lack means a damaged or stale table file, which is told rather than passed over.
  Log::Error(Format("The tables have no summoned monster {0}", _serialNo));
  return std::nullopt;
}

void MapBeltMonsterPin::RequestRandomMonster(Quarry quarry) {
  // A first hunt is the guided one, whichever monster was tapped.
  if (!PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status.monster_hunting) {
    return PlayTutorialManager::Instance()->RequestTutorialMonster();
  }
  auto& command = GetApi<API::StartMonsterHunt>();
  command.RequestData().index = quarry.idx;
  command.RequestData().tutorial_flag = 0;
  command.CompleteMsg = {this, [this, quarry](const API::StartMonsterHuntResponse& response) {
                           CompleteGetRandomMonster(response, quarry);
                         }};
  Send(command, quarry);
}

void MapBeltMonsterPin::CompleteGetRandomMonster(const API::StartMonsterHuntResponse& response, Quarry quarry) {
  HuntHandOff& hunt = CurrentHunt();
  hunt.MonsterIdx = quarry.idx;
  PlayerInfo::GetInstnace()->SetCurMileage(response.mb_mileage);
  hunt.GameSessionID = response.game_session_id;
  BatteryManager::Instance()->UseBattery(USING_BATTERY_TYPE::MonsterHunting, quarry.batteries);
  hunt.MonsterLat = response.monster_lat;
  hunt.MonsterLng = response.monster_lng;
  EnterSummonedScene(response);
}

}  // namespace Trovi
