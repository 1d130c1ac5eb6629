/*
 * Turns server records into standing pins and takes them down again. A record enters by Queue, the
 * creator routine hands it to the owner's _make callback, and the Make functions fill a pin
 * class's shared Param object and call AddPin, which borrows a pin from the pool, initialises it,
 * lists it and registers its collider. ReleasePin undoes this for one pin but leaves the list
 * entry to its caller. Lists and queue are shared between these steps, so dropping a kind has to
 * clear both.
 */
#include "map/pins/pin_board.h"

#include <algorithm>
#include <charconv>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "map/pins/map_object_click_manager.h"
#include "map/pins/map_pin_pull_manager.h"
#include "map/pins/monster_pins.h"
#include "map/pins/token_pins.h"

namespace Trovi {
namespace {

using enum MapPinBase::PIN_TYPE;

// The whole text has to be one number: "127.05" gives 127.05, but "127.05 " leaves a space unread
// and gives nothing, as does an empty text. The decimal point is a dot whatever the locale.
std::optional<double> ParseDegrees(const std::string& text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [rest, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || rest != end) return std::nullopt;
  return value;
}

}  // namespace

bool PinBoard::PlaceFrom(MapPinBase::MapPinBaseParam& param, const std::string& lng, const std::string& lat) {
  // Both halves are parsed before either is stored, so a failure leaves `param` untouched.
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

PinBoard::Pin PinBoard::AddPin(PIN_TYPE pinType, const MapPinBase::MapPinBaseParam& param, Ref<SceneObject> parent) {
  const Pin pin = MapPinPullManager::Instance()->Get(pinType, parent);
  // The callback is set before Init, so that the pin can already ask for the player's place while
  // it initialises.
  pin->GetOwnerPosMsg = {this, &PinBoard::OwnerPos};
  pin->Init(param);
  _mapPinListArray.at(ListOf(pinType)).push_back(pin);
  if (const auto clicks = MapObjectClickManager::Instance()) clicks->Add(pin->Collider(), pin);
  return pin;
}

void PinBoard::ReleasePin(const Pin& pin) {
  if (!pin) return;
  // The map popup's one-event view enlarges its event's pins; lent again, a pin takes its template's scale from the
  // pool in any case, so the collect page's pins are none the worse for it.
  pin->Object()->SetLocalScale(1);
  // The pool list is chosen by the pin's own Type(), not by the board list it stood in. Either
  // manager may be gone by now, and the other is still told.
  if (const auto pool = MapPinPullManager::Instance()) pool->Release(pin, pin->Type());
  if (const auto clicks = MapObjectClickManager::Instance()) clicks->Remove(pin->Collider());
}

void PinBoard::ReleaseAllPinList(PIN_TYPE pinType) {
  auto& list = _mapPinListArray.at(ListOf(pinType));
  for (const Pin& pin : list) ReleasePin(pin);
  list.clear();
  std::erase_if(_pinCreateList, [&](const PinCreateData& entry) { return entry.PinType == pinType; });
}

bool PinBoard::RemoveMonsterPin(PIN_TYPE pinType, int64_t idx) {
  auto& list = _mapPinListArray.at(ListOf(pinType));
  const auto found = std::ranges::find_if(list, [&](const Pin& pin) {
    // As gives null for a pin that cannot be hunted, which then never matches.
    const auto monster = pin.As<MapHuntPin>();
    return monster && monster->Idx() == idx;
  });
  if (found == list.end()) return false;
  // `found` points into the list, so the pin is released before erase destroys that entry.
  ReleasePin(*found);
  list.erase(found);
  return true;
}

void PinBoard::UpdateAllPos() {
  for (const auto& list : _mapPinListArray) {
    for (const Pin& pin : list) {
      if (pin) pin->UpdatePos();
    }
  }
}

// Reaches only the pins standing now: one that the creator makes later comes from the pool active.
void PinBoard::SetAllActive(bool active) {
  for (const auto& list : _mapPinListArray) {
    for (const Pin& pin : list) {
      if (pin) pin->Object()->SetActive(active);
    }
  }
}

void PinBoard::Queue(PIN_TYPE pinType, decltype(PinCreateData::Data) data) {
  _pinCreateList.push_back({pinType, std::move(data)});
}

void PinBoard::StartCreating(Ref<Component> runner) {
  // Safe to repeat after each answer: a running creator reads the same queue and picks up new
  // entries itself.
  if (_pinCreateList.empty() || _pinCreator.IsRunning()) return;
  _pinCreator = runner->StartRoutine(CreateMapPin());
}

void PinBoard::StopCreating() {
  _pinCreator.Stop();
  _pinCreator = {};
}

// Answers may come, and release lists, between two steps, so each step takes the oldest entry afresh.
Routine PinBoard::CreateMapPin() {
  while (!_pinCreateList.empty()) {
    // The entry leaves the queue before _make runs, so a callback that queues or drops entries
    // cannot disturb it.
    const PinCreateData entry = std::move(_pinCreateList.front());
    _pinCreateList.pop_front();
    _make(entry);
    // The wait also follows the last entry: three entries take three waits, 0.6 seconds in all.
    co_await Seconds(PIN_CREATE_DELAY);
  }
  _pinCreator = {};
}

Ref<MapHuntPin> PinBoard::MakeMonsterPin(const Range::MonsterData& monster,
                                         const std::vector<Range::EventData>& events) {
  auto& param = MapEventMonsterPin::Param();
  if (!PlaceFrom(param, monster.lng, monster.lat)) return nullptr;
  param.Idx = static_cast<int64_t>(monster.idx);
  param.SerialNo = monster.serialNo;
  param.LogoURL = monster.store_logo;
  param.BalanceSerialNo = monster.balance_serialno;
  const auto event = std::ranges::find_if(
      events, [&](const Range::EventData& each) { return static_cast<uint64_t>(each.evt_idx) == monster.evt_idx; });
  // Param() is reused from pin to pin, so a monster without an event must overwrite the previous
  // one's.
  param.EventData = event == events.end() ? std::nullopt : std::optional(*event);
  const auto pin = AddPin(MONSTER_TYPE, param).As<MapHuntPin>();
  // Each refusal searches its own list: a store monster's idx and a summoned monster's place in its answer are
  // unrelated numbers, and searching the store monsters first would take a pin that was never refused.
  pin->ErrorMonsterMsg = {this, [this](int64_t idx) { RemoveMonsterPin(MONSTER_TYPE, idx); }};
  return pin;
}

Ref<MapHuntPin> PinBoard::MakeBeltMonsterPin(const RandomMonsterData& monster) {
  auto& param = MapBeltMonsterPin::Param();
  if (!PlaceFrom(param, monster.SummonMonsterData.lng, monster.SummonMonsterData.lat)) return nullptr;
  param.Idx = monster.Idx;
  param.Serialno = monster.SummonMonsterData.serialno;
  param.Status = monster.SummonMonsterData.is_status;
  const auto pin = AddPin(BELT_MONSTER_TYPE, param).As<MapHuntPin>();
  pin->ErrorMonsterMsg = {this, [this](int64_t idx) { RemoveMonsterPin(BELT_MONSTER_TYPE, idx); }};
  return pin;
}

PinBoard::Pin PinBoard::MakeSpotPin(PIN_TYPE list, const Range::TokenData& token) {
  const bool store = list == STORE_TOKEN_TYPE;
  // The cast gives both branches the common base type, while the object behind the reference
  // remains the chosen class's own.
  MapSpotPin::SpotParam& param =
      store ? static_cast<MapSpotPin::SpotParam&>(MapEventRecognitionPin::Param()) : MapEventTokenPin::Param();
  if (!PlaceFrom(param, token.lng, token.lat)) return nullptr;
  param.TokenData = token;
  return AddPin(store ? STORE_TOKEN_TYPE : TOKEN_TYPE, param);
}

// The position is numeric already, so unlike the other Make functions this one has no unreadable
// place to refuse.
PinBoard::Pin PinBoard::MakeRandomTokenPin(const ActiveTokenData& airdrop) {
  auto& param = MapRandomTokenPin::Param();
  param.Lng = airdrop.Pos.x;
  param.Lat = airdrop.Pos.y;
  param.AirdropData = airdrop.AirdropData;
  return AddPin(RANDOM_TOKEN_TYPE, param);
}

}  // namespace Trovi
