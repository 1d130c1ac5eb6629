#include "map/popup/normal_state.h"

#include <algorithm>
#include <limits>

#include "core/config/global_config.h"
#include "core/player/player_info.h"
#include "engine/base/format.h"
#include "engine/ui/toggle.h"
#include "main/events/event_status_check_manager.h"
#include "map/data/map_request_data_controller.h"
#include "map/events/ui_map_event_cell.h"
#include "map/pins/map_boss_pin.h"
#include "map/pins/map_character_pin.h"
#include "map/pins/map_object_click_manager.h"
#include "map/pins/map_pin_pull_manager.h"
#include "map/pins/monster_pins.h"
#include "map/pins/token_pins.h"
#include "platform/location.h"
#include "platform/map/map_view.h"
#include "records/app_config.h"

namespace Trovi {
namespace {

using NormalState = UIMapPopUp::NormalState;
using enum MapPinBase::PIN_TYPE;
using Range = API::GetRangeMapDataResponse;

MapPinBase::PIN_TYPE SpotKind(const Range::TokenData& token) {
  if (token.st_evt_type == Range::DEFAULT_TOKEN) return USER_TOKEN_TYPE;
  if (token.st_evt_type == Range::STORE_TOKEN) return STORE_TOKEN_TYPE;
  return TOKEN_TYPE;
}

}  // namespace

NormalState::NormalState()
    : MapStateBase("NormalState"), _pins([this](const PinCreateData& entry) { CreatePin(entry); }) {}

NormalState::~NormalState() = default;

void NormalState::Init(Ref<UIMapPopUp> mapPopUp) {
  MapStateBase::Init(mapPopUp);
  _dataController = mapPopUp->Object()->GetOrAddComponent<Trovi::MapRequestDataController>();
  auto& controller = *_dataController;
  _events.Set(controller.RequestRangeMapDataMsg, this, &NormalState::RequestRangeMapData);
  _events.Set(controller.RequestRangeMapDataCompleteMsg, this, &NormalState::CompleteRangeMapData);
  _events.Set(controller.RequestRandomMonsterMsg, this, &NormalState::RequestRandomMonster);
  _events.Set(controller.RequestRandomMonsterCompleteMsg, this, &NormalState::CompleteRandomMonster);
  _events.Set(controller.CompleteBuildRandomTokenMsg, this, &NormalState::CompleteBuildRandomTokenMsg);
  InitControls();
}

void NormalState::Enter() {
  MapStateBase::Enter();
  // The location states' block lets the page show a little through it: the controls wait hidden until the map is live,
  // or they would show through it, faint and out of reach.
  _mapPopUp->Child("Controls")->SetActive(true);
  // The map comes with the popup's parameters, after Init.
  if (const auto map = _mapPopUp->MapView()) map->SetZoomRange(MIN_ZOOM, MAX_ZOOM);
  _pins.SetOwnerPos(Use<Location>().Position());

  auto& character = MapCharacterPin::Param();
  character.Name = PlayerInfo::GetInstnace()->_b_male() ? "Charact_Man_Anim" : "Charact_Woman_Anim";
  character.Lng = _pins.OwnerPos().x;
  character.Lat = _pins.OwnerPos().y;
  _ownerPin = AddPin(CHAR_TYPE, character).As<MapCharacterPin>();
  UpdateCirclePosNScale();
  GPSClick();

  auto& popup = *_mapPopUp;
  if (popup.ImmediateLat > -1 || popup.ImmediateLng > -1) {
    SetMapPosition(popup.ImmediateLng, popup.ImmediateLat);
    popup.ImmediateLat = popup.ImmediateLng = std::numeric_limits<double>::lowest();
  }
  if (const auto map = popup.MapView()) _dataController->Init(map);
  Subscribe();
  InitBossPin();
  RequestGetAllStoreDatas();
  _toggleArray[static_cast<size_t>(TOGGLE_TYPE::TOTAL_TYPE)]->SetIsOn(true);
}

void NormalState::Subscribe() {
  _mapEvents.End();
  if (const auto map = _mapPopUp->MapView()) {
    _mapEvents.Add(map->OnZoomChanged, this, &NormalState::ChangeZoom);
    _mapEvents.Add(map->OnMapUpdated, this, &NormalState::MapUpdate);
    _mapEvents.Add(map->OnPositionChanged, this, &NormalState::ChangeMapPosition);
  }
  _mapEvents.Add(Use<Location>().OnLocationChanged, this, &NormalState::OnLocationChangeGPS);
  _mapEvents.Add(EventStatusCheckManager::Instance()->CompleteBossEventListMsg, this,
                 &NormalState::CompleteBossEventListMsg);
}

void NormalState::OnPopupDestroy() {
  ReleaseEventLogos();
  ResetPinScale();
  for (size_t list = 0; list < PinBoard::kPinLists; ++list) ReleaseAllPinList(static_cast<PIN_TYPE>(list));
}

Ref<MapPinBase> NormalState::AddPin(PIN_TYPE pinType, const MapPinBase::MapPinBaseParam& param) {
  return _pins.AddPin(pinType, param);
}

void NormalState::ReleaseAllPinList(PIN_TYPE pinType) { _pins.ReleaseAllPinList(pinType); }

void NormalState::RemoveMonsterPin(PIN_TYPE pinType, int64_t idx) { _pins.RemoveMonsterPin(pinType, idx); }

// Range data. The refresh drops every kind that the answer brings again, so that no pin stands twice.

void NormalState::RequestRangeMapData() {
  for (const PIN_TYPE kind : {MONSTER_TYPE, TOKEN_TYPE, STORE_TOKEN_TYPE, USER_TOKEN_TYPE}) ReleaseAllPinList(kind);
}

void NormalState::CompleteRangeMapData(const API::GetRangeMapDataResponse& response) {
  mapRangeDataResponse = response;
  for (const auto& monster : response.monsterData) _pins.Queue(MONSTER_TYPE, monster);
  for (const auto& token : response.tokenData) _pins.Queue(SpotKind(token), token);
  StartCreating();
}

void NormalState::RequestRandomMonster() { ReleaseAllPinList(BELT_MONSTER_TYPE); }

void NormalState::CompleteRandomMonster(const API::RenewalMonsterPositionResponse& response) {
  // A controller that wakes after the regeneration asks twice, as it wakes and again as it starts, and both answers
  // come after both request messages: each answer replaces the pins of the one before, or every monster would stand
  // twice.
  ReleaseAllPinList(BELT_MONSTER_TYPE);
  const auto& monsters = response.summon_random_monster;
  for (size_t i = 0; i < monsters.size(); ++i) {
    if (monsters[i].is_status == 0)
      _pins.Queue(BELT_MONSTER_TYPE, RandomMonsterData{monsters[i], static_cast<int32_t>(i)});
  }
  StartCreating();
}

void NormalState::CompleteBuildRandomTokenMsg(std::vector<Vector2> tokenList) {
  ReleaseAllPinList(RANDOM_TOKEN_TYPE);
  const auto config = GlobalConfig::GetInstance()->Config;
  size_t next = 0;
  for (const auto& airdrop : config ? config->airdropData : std::vector<API::GetAppConfigResponse::AirdropData>()) {
    // The controller places no more airdrops than its grid has cells.
    if (airdrop.status != 1) continue;
    if (next >= tokenList.size()) break;
    _pins.Queue(RANDOM_TOKEN_TYPE, ActiveTokenData{airdrop, tokenList[next++]});
  }
  StartCreating();
}

void NormalState::StartCreating() { _pins.StartCreating(_mapPopUp); }

void NormalState::CreatePin(const PinCreateData& entry) {
  Pin pin;
  switch (entry.PinType) {
    case MONSTER_TYPE:
      pin = _pins.MakeMonsterPin(std::get<Range::MonsterData>(entry.Data), mapRangeDataResponse.eventData);
      break;
    case BELT_MONSTER_TYPE:
      pin = _pins.MakeBeltMonsterPin(std::get<RandomMonsterData>(entry.Data));
      break;
    case TOKEN_TYPE:
    case USER_TOKEN_TYPE:
    case STORE_TOKEN_TYPE:
      // A member's spot is drawn as an event's token spot, and joins that list.
      pin = _pins.MakeSpotPin(entry.PinType, std::get<Range::TokenData>(entry.Data));
      break;
    case RANDOM_TOKEN_TYPE:
      pin = _pins.MakeRandomTokenPin(std::get<ActiveTokenData>(entry.Data));
      break;
    default:
      return;
  }
  if (!pin) return;
  pin->Object()->SetActive(true);
  pin->PinEnable(ShowsNewPin(*pin));
}

// Under the one-event view a new pin shows only if it belongs to the viewed event: hiding every new pin there would
// leave the view empty after the next range refresh, which makes the viewed event's pins anew.
bool NormalState::ShowsNewPin(const MapPinBase& pin) const {
  if (_curFilterType != TOGGLE_TYPE::SELECT_EVENT_TYPE) return IsShownBy(_curFilterType, pin.Type());
  return pin.Type() == _viewedPinType && pin.EventIdx() == _viewedEventIdx;
}

void NormalState::InitBossPin() {
  const auto* bosses = EventStatusCheckManager::Instance()->BossEventListData();
  _bossBtn->SetActive(bosses != nullptr);
  if (!bosses) return;
  ReleaseAllPinList(BOSS_TYPE);
  for (const auto& event : bosses->event_data) {
    for (const auto& spot : event.boss_data) {
      auto& param = MapBossPin::Param();
      if (!PinBoard::PlaceFrom(param, spot.boss_monster_lng, spot.boss_monster_lat)) continue;
      param.EventData = event;
      param.BossData = spot;
      const auto pin = AddPin(BOSS_TYPE, param);
      // Made shown, a boss list arriving while one event is viewed would bring back the other events' bosses.
      if (_curFilterType == TOGGLE_TYPE::SELECT_EVENT_TYPE) pin->PinEnable(ShowsNewPin(*pin));
    }
  }
}

// Moving the map.

void NormalState::SetMapPosition(double lng, double lat) {
  _moveType = MOVE_TYPE::POSTION_TYPE;
  if (const auto map = _mapPopUp->MapView()) map->SetCenterAndZoom({lng, lat}, DEFAULT_ZOOM);
}

void NormalState::GPSClick() {
  _moveType = MOVE_TYPE::OWNER_FOLLOW_TYPE;
  if (const auto map = _mapPopUp->MapView()) map->SetCenterAndZoom(GeoPoint(_pins.OwnerPos()), DEFAULT_ZOOM);
}

void NormalState::ChangeZoom() {
  if (const auto map = _mapPopUp->MapView()) map->Redraw();
  UpdateCirclePosNScale();
}

void NormalState::OnLocationChangeGPS(Vector2 locationPos) {
  UpdatePositionOwnmarker(locationPos);
  UpdateCirclePosNScale();
  _pins.SetOwnerPos(locationPos);
}

void NormalState::UpdatePositionOwnmarker(Vector2 pos) {
  if (_ownerPin) _ownerPin->SetPosition(pos);
  if (_moveType != MOVE_TYPE::OWNER_FOLLOW_TYPE) return;
  if (const auto map = _mapPopUp->MapView()) {
    map->SetCenter(GeoPoint(pos));
    map->Redraw();
  }
}

void NormalState::UpdateCirclePosNScale() { _pins.UpdateAllPos(); }

}  // namespace Trovi
