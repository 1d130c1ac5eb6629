#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include "engine/scene/routine.h"
#include "map/pins/map_pin_base.h"
#include "records/app_config.h"
#include "records/hunt.h"
#include "records/map.h"

namespace Trovi {

class MapHuntPin;

// The pins one map screen stands, a list per kind in the order they were made, and the queue that makes them one
// every PIN_CREATE_DELAY, so that a large answer does not make dozens in one frame. The pins belong to the scene's
// pool and are lent to the lists; each asks the board for the player's place.
class PinBoard final : public Tracked {
 public:
  using PIN_TYPE = MapPinBase::PIN_TYPE;
  using Range = API::GetRangeMapDataResponse;
  using Pin = Ref<MapPinBase>;
  static constexpr double PIN_CREATE_DELAY = 0.2;
  static constexpr size_t kPinLists = static_cast<size_t>(PIN_TYPE::MAX_TYPE);

  struct RandomMonsterData {
    API::RenewalMonsterPositionResponse::SummonMonsterData SummonMonsterData;
    int32_t Idx = 0;  // its place in summon_random_monster, which is what the server knows it by
  };
  struct ActiveTokenData {
    API::GetAppConfigResponse::AirdropData AirdropData;
    Vector2 Pos;
  };
  struct PinCreateData {
    PIN_TYPE PinType = PIN_TYPE::MAX_TYPE;
    std::variant<Range::MonsterData, RandomMonsterData, Range::TokenData, ActiveTokenData> Data;
  };
  // Makes the pin of one queued entry; the queue goes on after the usual wait whether it made one or not.
  using MakePin = std::function<void(const PinCreateData&)>;

  explicit PinBoard(MakePin make) : _make(std::move(make)) {}

  Vector2 OwnerPos() const { return _lastOwnerPos; }
  void SetOwnerPos(Vector2 pos) { _lastOwnerPos = pos; }

  const std::vector<Pin>& Pins(PIN_TYPE pinType) const { return _mapPinListArray.at(ListOf(pinType)); }
  const std::array<std::vector<Pin>, kPinLists>& AllPins() const { return _mapPinListArray; }
  Pin AddPin(PIN_TYPE pinType, const MapPinBase::MapPinBaseParam& param, Ref<SceneObject> parent = nullptr);
  // Gives every pin of the list back to the pool, and drops the queued entries of that kind.
  void ReleaseAllPinList(PIN_TYPE pinType);
  // The first pin of that list that stands for the monster goes back to the pool; false when there is none.
  bool RemoveMonsterPin(PIN_TYPE pinType, int64_t idx);
  // Places every pin again after the map or the player moved.
  void UpdateAllPos();
  void SetAllActive(bool active);

  const std::deque<PinCreateData>& Queued() const { return _pinCreateList; }
  void Queue(PIN_TYPE pinType, decltype(PinCreateData::Data) data);
  // Starts the creator on `runner` unless the queue is empty or it runs already.
  void StartCreating(Ref<Component> runner);
  void StopCreating();
  bool IsCreating() const { return _pinCreator.IsRunning(); }

  // The pins of the server's records, in the classes the pool's templates carry. A place that cannot be read makes no
  // pin, and a monster the server refuses removes its own pin. A monster's store event is the first of `events` with
  // its evt_idx, or none.
  Ref<MapHuntPin> MakeMonsterPin(const Range::MonsterData& monster, const std::vector<Range::EventData>& events);
  Ref<MapHuntPin> MakeBeltMonsterPin(const RandomMonsterData& monster);
  // A store's spot stands in `list` STORE_TOKEN_TYPE; any other is drawn as an event's token spot.
  Pin MakeSpotPin(PIN_TYPE list, const Range::TokenData& token);
  Pin MakeRandomTokenPin(const ActiveTokenData& airdrop);

  // Reads a place written as decimal degrees; says why when it cannot. A throw there would end the creator and leave
  // the rest of the queue unmade, so an unreadable place only loses its own pin.
  static bool PlaceFrom(MapPinBase::MapPinBaseParam& param, const std::string& lng, const std::string& lat);

 private:
  static size_t ListOf(PIN_TYPE pinType) { return static_cast<size_t>(pinType); }
  static void ReleasePin(const Pin& pin);
  Routine CreateMapPin();

  MakePin _make;
  std::array<std::vector<Pin>, kPinLists> _mapPinListArray;
  std::deque<PinCreateData> _pinCreateList;
  RoutineHandle _pinCreator;
  Vector2 _lastOwnerPos;
};

}  // namespace Trovi
