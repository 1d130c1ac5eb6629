/*
 * Shows sandbox pins on a real map without PinBoard. Start connects the callbacks, then Begin
 * waits for the player's position, adds the player and a sample boss, and initialises the request
 * controller. The controller's answers arrive in PinRange, PinMonsters and PinAirdrops, which fill
 * shared Param objects and pass them to Add. Add keeps each pin in _pins, which Replace walks
 * whenever the map reports an update.
 */
#include "map/pins/pin_gallery.h"

#include <array>
#include <vector>

#include "core/config/global_config.h"
#include "engine/base/format.h"
#include "engine/scene/gallery.h"
#include "map/data/map_request_data_controller.h"
#include "map/pins/map_boss_pin.h"
#include "map/pins/map_character_pin.h"
#include "map/pins/map_object_click_manager.h"
#include "map/pins/map_pin_pull_manager.h"
#include "map/pins/monster_pins.h"
#include "map/pins/token_pins.h"
#include "platform/location.h"
#include "platform/map/map_view.h"
#include "records/hunt.h"

namespace Trovi {
namespace {

using PIN_TYPE = MapPinBase::PIN_TYPE;

// Unreadable text counts as 0, so the pin is still made, where PinBoard would refuse it.
double Degrees(const std::string& text) { return ParseDouble(text).value_or(0); }

// Returns the same object in its own type, so the caller can go on to fill the fields of that pin
// class.
template <class Param>
Param& Placed(Param& param, const std::string& lng, const std::string& lat) {
  param.Lng = Degrees(lng);
  param.Lat = Degrees(lat);
  return param;
}

PIN_TYPE SpotKind(const API::GetRangeMapDataResponse::TokenData& spot) {
  if (spot.st_evt_type == API::GetRangeMapDataResponse::DEFAULT_TOKEN) return PIN_TYPE::USER_TOKEN_TYPE;
  if (spot.st_evt_type == API::GetRangeMapDataResponse::STORE_TOKEN) return PIN_TYPE::STORE_TOKEN_TYPE;
  return PIN_TYPE::TOKEN_TYPE;
}

// A boss event a little north-east of the player, as the event list would give it.
MapBossPin::MapBossPinParam SampleBoss(Vector2 player) {
  MapBossPin::MapBossPinParam boss;
  const GeoPoint place = Geo::Destination(GeoPoint(player), 0.35, 40);
  boss.Lng = place.lng;
  boss.Lat = place.lat;
  boss.EventData.boss_evt_no = 1;
  boss.EventData.boss_event_radius = 120;
  boss.EventData.boss_event_name = "도깨비 대왕 출현";
  // The place is given twice: as numbers for the pin itself and as text in the boss record, whose
  // fields are strings.
  boss.BossData.boss_monster_lng = ToString(place.lng);
  boss.BossData.boss_monster_lat = ToString(place.lat);
  return boss;
}

// The map with everything that the sandbox puts around the player, pinned the plain way: no queue, no filters.
class MapPinShowcase final : public Component {
  void Start() override {
    Location& location = Use<Location>();
    location.Start();
    _map = SceneObject::FindAnywhere<MapView>();
    _controller = _map->Object()->GetOrAddComponent<MapRequestDataController>();
    // The callbacks are connected before Begin starts, since it is Begin that initialises the
    // controller and no answer should find them unset.
    _controller->RequestRangeMapDataCompleteMsg = {this, &MapPinShowcase::PinRange};
    _controller->RequestRandomMonsterCompleteMsg = {this, &MapPinShowcase::PinMonsters};
    _controller->CompleteBuildRandomTokenMsg = {this, &MapPinShowcase::PinAirdrops};
    _map->OnMapUpdated.Add(this, &MapPinShowcase::Replace);
    location.OnLocationChanged.Add(this, &MapPinShowcase::FollowPlayer);
    StartRoutine(Begin());
  }

  Routine Begin() {
    // Nothing is pinned until a position is known, and there is no time limit on the wait.
    co_await Until([] { return Use<Location>().HasPosition(); });
    const Vector2 player = Use<Location>().Position();
    _map->SetCenter(GeoPoint(player));
    auto& me = MapCharacterPin::Param();
    me.Lng = player.x;
    me.Lat = player.y;
    _player = Add(PIN_TYPE::CHAR_TYPE, me);
    Add(PIN_TYPE::BOSS_TYPE, SampleBoss(player));
    // Comes last, so the map is centred and the player's pin exists before the controller starts
    // work.
    _controller->Init(_map);
  }

  Ref<MapPinBase> Add(PIN_TYPE type, const MapPinBase::MapPinBaseParam& param) {
    const Ref<MapPinBase> pin = MapPinPullManager::Instance()->Get(type);
    // The place is read from Location at each call, so a pin gets the current position and not the
    // one at its creation.
    pin->GetOwnerPosMsg = {this, [] { return Use<Location>().Position(); }};
    pin->Init(param);
    MapObjectClickManager::Instance()->Add(pin->Collider(), pin);
    _pins.push_back(pin);
    return pin;
  }

  void PinRange(const API::GetRangeMapDataResponse& response) {
    for (const auto& monster : response.monsterData) {
      auto& param = Placed(MapEventMonsterPin::Param(), monster.lng, monster.lat);
      param.Idx = static_cast<int64_t>(monster.idx);
      param.SerialNo = monster.serialNo;
      param.BalanceSerialNo = monster.balance_serialno;
      param.LogoURL = monster.store_logo;
      Add(PIN_TYPE::MONSTER_TYPE, param);
    }
    for (const auto& spot : response.tokenData) {
      auto& param = Placed(MapEventTokenPin::Param(), spot.lng, spot.lat);
      param.TokenData = spot;
      Add(SpotKind(spot), param);
    }
  }

  void PinMonsters(const API::RenewalMonsterPositionResponse& response) {
    for (size_t index = 0; index < response.summon_random_monster.size(); ++index) {
      const auto& monster = response.summon_random_monster[index];
      // Skipped monsters still count towards the index, because Idx is the place in the full
      // answer: statuses 0, 1, 0 give pins with Idx 0 and 2.
      if (monster.is_status != 0) continue;
      auto& param = Placed(MapBeltMonsterPin::Param(), monster.lng, monster.lat);
      param.Idx = static_cast<int64_t>(index);
      param.Serialno = monster.serialno;
      Add(PIN_TYPE::BELT_MONSTER_TYPE, param);
    }
  }

  void PinAirdrops(std::vector<Vector2> tokenList) {
    const auto& config = GlobalConfig::GetInstance()->Config;
    if (!config) return;
    size_t next = 0;
    for (const auto& airdrop : config->airdropData) {
      // `next` advances only when an airdrop is pinned. With statuses 1, 0, 1 and two places, the
      // first airdrop takes place 0 and the third takes place 1; once the places run out, the
      // remaining airdrops are passed over.
      if (airdrop.status != 1 || next >= tokenList.size()) continue;
      auto& param = MapRandomTokenPin::Param();
      param.Lng = tokenList[next].x;
      param.Lat = tokenList[next++].y;
      param.AirdropData = airdrop;
      Add(PIN_TYPE::RANDOM_TOKEN_TYPE, param);
    }
  }

  void Replace() {
    for (const Ref<MapPinBase>& pin : _pins) {
      if (pin) pin->UpdatePos();
    }
  }

  void FollowPlayer(Vector2 position) {
    // A location change can come before Begin has made the player's pin, and is then ignored;
    // Begin reads the position afresh.
    if (_player) _player->SetPosition(position);
  }

  Ref<MapView> _map;
  Ref<MapRequestDataController> _controller;
  Ref<MapPinBase> _player;
  std::vector<Ref<MapPinBase>> _pins;
};

}  // namespace

void RegisterPinGallery() {
  // The component type is registered ahead of the entry, so it is known before the entry's
  // function can instantiate the object.
  RegisterComponents<MapPinShowcase>();
  AddToGallery({"map/pins", [] { SceneObject::Instantiate("gallery/map/Pins"); }, GalleryEntry::Stage::SignedIn, 4});
}

}  // namespace Trovi
