#include "map/popup/normal_state.h"

#include <algorithm>
#include <charconv>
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

// The server writes places as decimal degrees.
std::optional<double> ParseDegrees(const std::string& text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [rest, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || rest != end) return std::nullopt;
  return value;
}

// Fills a pin's place, or says why it has none.
bool PlaceFrom(MapPinBase::MapPinBaseParam& param, const std::string& lng, const std::string& lat) {
  const auto x = ParseDegrees(lng);
  const auto y = ParseDegrees(lat);
  if (!x || !y) {
    Log::Warning(Format("A map pin has no place: lng \"{0}\", lat \"{1}\"", lng, lat));
    return false;
  }
  param.Lng = *x;
  param.Lat = *y;
  return true;
}

MapPinBase::PIN_TYPE SpotKind(const Range::TokenData& token) {
  if (token.st_evt_type == Range::DEFAULT_TOKEN) return USER_TOKEN_TYPE;
  if (token.st_evt_type == Range::STORE_TOKEN) return STORE_TOKEN_TYPE;
  return TOKEN_TYPE;
}

size_t ListOf(MapPinBase::PIN_TYPE pinType) { return static_cast<size_t>(pinType); }

}  // namespace

NormalState::NormalState() : MapStateBase("NormalState") {}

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
  _mapPopUp->Child("Controls")->SetActive(true);
  // The map comes with the popup's parameters, after Init.
  if (const auto map = _mapPopUp->MapView()) map->SetZoomRange(MIN_ZOOM, MAX_ZOOM);
  _lastOwnerPos = Use<Location>().Position();

  auto& character = MapCharacterPin::Param();
  character.Name = PlayerInfo::GetInstnace()->_b_male() ? "Charact_Man_Anim" : "Charact_Woman_Anim";
  character.Lng = _lastOwnerPos.x;
  character.Lat = _lastOwnerPos.y;
  ReleaseAllPinList(CHAR_TYPE);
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
  ChangePinToggle(TOGGLE_TYPE::TOTAL_TYPE);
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
  for (size_t list = 0; list < kPinLists; ++list) ReleaseAllPinList(static_cast<PIN_TYPE>(list));
}

const std::vector<Ref<MapPinBase>>& NormalState::Pins(PIN_TYPE pinType) const {
  return _mapPinListArray.at(ListOf(pinType));
}

Ref<MapPinBase> NormalState::AddPin(PIN_TYPE pinType, const MapPinBase::MapPinBaseParam& param) {
  const Pin pin = MapPinPullManager::Instance()->Get(pinType);
  pin->GetOwnerPosMsg = {this, &NormalState::GetOwnerPos};
  pin->Init(param);
  _mapPinListArray.at(ListOf(pinType)).push_back(pin);
  if (const auto clicks = MapObjectClickManager::Instance()) clicks->Add(pin->Collider(), pin);
  return pin;
}

void NormalState::ReleasePin(const Pin& pin) {
  if (!pin) return;
  pin->Object()->SetLocalScale(1);
  if (const auto clicks = MapObjectClickManager::Instance()) clicks->Remove(pin->Collider());
  if (const auto pool = MapPinPullManager::Instance()) pool->Release(pin, pin->Type());
}

void NormalState::ReleaseAllPinList(PIN_TYPE pinType) {
  auto& list = _mapPinListArray.at(ListOf(pinType));
  for (const Pin& pin : list) ReleasePin(pin);
  list.clear();
  DropQueued(pinType);
}

void NormalState::RemoveMonsterPin(PIN_TYPE pinType, int64_t idx) {
  auto& list = _mapPinListArray.at(ListOf(pinType));
  const auto found = std::ranges::find_if(list, [&](const Pin& pin) {
    const auto monster = pin.As<MapHuntPin>();
    return monster && monster->Idx() == idx;
  });
  if (found == list.end()) return;
  ReleasePin(*found);
  list.erase(found);
}

// Range data. The refresh drops every kind that the answer brings again, so that no pin stands twice.

void NormalState::RequestRangeMapData() {
  for (const PIN_TYPE kind : {MONSTER_TYPE, TOKEN_TYPE, STORE_TOKEN_TYPE, USER_TOKEN_TYPE}) ReleaseAllPinList(kind);
}

void NormalState::CompleteRangeMapData(const API::GetRangeMapDataResponse& response) {
  mapRangeDataResponse = response;
  for (const auto& monster : response.monsterData) Queue(MONSTER_TYPE, monster);
  for (const auto& token : response.tokenData) Queue(SpotKind(token), token);
  StartCreating();
}

// A reused answer comes again without a request first, so it replaces whatever stands.
void NormalState::RequestRandomMonster() { ReleaseAllPinList(BELT_MONSTER_TYPE); }

void NormalState::CompleteRandomMonster(const API::RenewalMonsterPositionResponse& response) {
  ReleaseAllPinList(BELT_MONSTER_TYPE);
  const auto& monsters = response.summon_random_monster;
  for (size_t i = 0; i < monsters.size(); ++i) {
    if (monsters[i].is_status == 0) Queue(BELT_MONSTER_TYPE, RandomMonsterData{monsters[i], static_cast<int32_t>(i)});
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
    Queue(RANDOM_TOKEN_TYPE, ActiveTokenData{airdrop, tokenList[next++]});
  }
  StartCreating();
}

// The creation queue: one pin at once, and one more every PIN_CREATE_DELAY.

void NormalState::Queue(PIN_TYPE pinType, decltype(PinCreateData::Data) data) {
  _pinCreateList.push_back({pinType, std::move(data)});
}

void NormalState::DropQueued(PIN_TYPE pinType) {
  std::erase_if(_pinCreateList, [&](const PinCreateData& entry) { return entry.PinType == pinType; });
}

void NormalState::StartCreating() {
  if (_pinCreateList.empty() || _pinCreator.IsRunning()) return;
  _pinCreator = _mapPopUp->StartRoutine(CreateMapPin());
}

Routine NormalState::CreateMapPin() {
  while (!_pinCreateList.empty()) {
    const PinCreateData entry = std::move(_pinCreateList.front());
    _pinCreateList.pop_front();
    CreatePin(entry);
    co_await Seconds(PIN_CREATE_DELAY);
  }
  _pinCreator = {};
}

void NormalState::CreatePin(const PinCreateData& entry) {
  Pin pin;
  switch (entry.PinType) {
    case MONSTER_TYPE:
      pin = CreateMonsterPin(std::get<Range::MonsterData>(entry.Data));
      break;
    case BELT_MONSTER_TYPE:
      pin = CreateBeltMonsterPin(std::get<RandomMonsterData>(entry.Data));
      break;
    case TOKEN_TYPE:
    case USER_TOKEN_TYPE:
    case STORE_TOKEN_TYPE:
      pin = CreateTokenPin(entry.PinType, std::get<Range::TokenData>(entry.Data));
      break;
    case RANDOM_TOKEN_TYPE:
      pin = CreateRandomTokenPin(std::get<ActiveTokenData>(entry.Data));
      break;
    default:
      return;
  }
  if (!pin) return;
  pin->Object()->SetActive(true);
  pin->PinEnable(ShowsNewPin(*pin));
}

Ref<MapPinBase> NormalState::CreateMonsterPin(const Range::MonsterData& monster) {
  auto& param = MapEventMonsterPin::Param();
  if (!PlaceFrom(param, monster.lng, monster.lat)) return nullptr;
  param.Idx = static_cast<int64_t>(monster.idx);
  param.SerialNo = monster.serialNo;
  param.LogoURL = monster.store_logo;
  param.BalanceSerialNo = monster.balance_serialno;
  param.EventData.reset();
  for (const auto& event : mapRangeDataResponse.eventData) {
    if (static_cast<uint64_t>(event.evt_idx) == monster.evt_idx) {
      param.EventData = event;
      break;
    }
  }
  const auto pin = AddPin(MONSTER_TYPE, param).As<MapHuntPin>();
  pin->ErrorMonsterMsg = {this, [this](int64_t idx) { RemoveMonsterPin(MONSTER_TYPE, idx); }};
  return pin;
}

Ref<MapPinBase> NormalState::CreateBeltMonsterPin(const RandomMonsterData& monster) {
  auto& param = MapBeltMonsterPin::Param();
  if (!PlaceFrom(param, monster.SummonMonsterData.lng, monster.SummonMonsterData.lat)) return nullptr;
  param.Idx = monster.Idx;
  param.Serialno = monster.SummonMonsterData.serialno;
  param.Status = monster.SummonMonsterData.is_status;
  const auto pin = AddPin(BELT_MONSTER_TYPE, param).As<MapHuntPin>();
  pin->ErrorMonsterMsg = {this, [this](int64_t idx) { RemoveMonsterPin(BELT_MONSTER_TYPE, idx); }};
  return pin;
}

// A member's spot is drawn as an event's token spot, and joins that list.
Ref<MapPinBase> NormalState::CreateTokenPin(PIN_TYPE pinType, const Range::TokenData& token) {
  const bool store = pinType == STORE_TOKEN_TYPE;
  auto& param = store ? MapEventRecognitionPin::Param() : MapEventTokenPin::Param();
  if (!PlaceFrom(param, token.lng, token.lat)) return nullptr;
  param.TokenData = token;
  return AddPin(store ? STORE_TOKEN_TYPE : TOKEN_TYPE, param);
}

Ref<MapPinBase> NormalState::CreateRandomTokenPin(const ActiveTokenData& airdrop) {
  auto& param = MapRandomTokenPin::Param();
  param.Lng = airdrop.Pos.x;
  param.Lat = airdrop.Pos.y;
  param.AirdropData = airdrop.AirdropData;
  return AddPin(RANDOM_TOKEN_TYPE, param);
}

// Under the one-event view a new pin shows only if it belongs to the chosen event.
bool NormalState::ShowsNewPin(const MapPinBase& pin) const {
  if (_curFilterType != TOGGLE_TYPE::SELECT_EVENT_TYPE) return IsShownBy(_curFilterType, pin.Type());
  return pin.Type() == _choicePinType && pin.EventIdx() == _choiceEventIdx;
}

void NormalState::InitBossPin() {
  const auto* bosses = EventStatusCheckManager::Instance()->BossEventListData();
  _bossBtn->SetActive(bosses != nullptr);
  if (!bosses) return;
  ReleaseAllPinList(BOSS_TYPE);
  for (const auto& event : bosses->event_data) {
    for (const auto& spot : event.boss_data) {
      auto& param = MapBossPin::Param();
      if (!PlaceFrom(param, spot.boss_monster_lng, spot.boss_monster_lat)) continue;
      param.EventData = event;
      param.BossData = spot;
      const auto pin = AddPin(BOSS_TYPE, param);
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
  if (const auto map = _mapPopUp->MapView()) map->SetCenterAndZoom(GeoPoint(_lastOwnerPos), DEFAULT_ZOOM);
}

void NormalState::ChangeZoom() {
  if (const auto map = _mapPopUp->MapView()) map->Redraw();
  UpdateCirclePosNScale();
}

void NormalState::OnLocationChangeGPS(Vector2 locationPos) {
  UpdatePositionOwnmarker(locationPos);
  UpdateCirclePosNScale();
  _lastOwnerPos = locationPos;
}

void NormalState::UpdatePositionOwnmarker(Vector2 pos) {
  if (_ownerPin) _ownerPin->SetPosition(pos);
  if (_moveType != MOVE_TYPE::OWNER_FOLLOW_TYPE) return;
  if (const auto map = _mapPopUp->MapView()) {
    map->SetCenter(GeoPoint(pos));
    map->Redraw();
  }
}

void NormalState::UpdateCirclePosNScale() {
  for (const auto& list : _mapPinListArray) {
    for (const Pin& pin : list) {
      if (pin) pin->UpdatePos();
    }
  }
}

}  // namespace Trovi
