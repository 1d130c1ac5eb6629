#pragma once

#include <cstdint>
#include <string>

#include "platform/geo.h"
#include "platform/prelude.h"
#include "records/coupon.h"

namespace Trovi {

struct BossMonsterDataTable;
struct MonsterBalancingDataTable;

namespace API {
struct GetRandomMonsterResponse;
struct HuntStartResponse;
struct RenewalMonsterPositionResponse;
struct StartDailyMonsterResponse;
struct StartMonsterHuntResponse;
}  // namespace API

// What the screen that starts a hunt leaves for the AR scene: ARViewGameManager::HandOff(). It lasts for the run, so
// MonsterIdx and the hunting type may be an earlier hunt's and count only under the flags that set them.
struct HuntHandOff {
  // Flags. A summoned normal monster has no Random and a daily one no Noraml; the result's command relies on that.
  enum class MONSTER_TYPE { None = 0, Noraml = 1, Boss = 2, Mileage = 4, Fix = 8, Random = 16, Tutorial = 32 };
  enum class FixedMonsterHuntingType { LP, Coupon };

  bool Has(MONSTER_TYPE flag) const { return (static_cast<int>(CurMonsterType) & static_cast<int>(flag)) != 0; }
  // A monster of the map's summoned list, at MonsterIdx.
  bool IsSummoned() const;
  // The guided first hunt of a normal monster, and of a boss.
  bool IsHuntingTutorial() const;
  bool IsBossTutorial() const;

  std::string GameSessionID;
  std::string MonsterLat;  // degrees, as the server wrote them
  std::string MonsterLng;
  // Where the player stood when this hunt was asked for: the last position sent to start a summoned hunt turned
  // monsters of other starts towards a stale place.
  GeoPoint UserPosition;
  MONSTER_TYPE CurMonsterType = MONSTER_TYPE::None;
  const MonsterBalancingDataTable* NormalGameData = nullptr;
  const BossMonsterDataTable* BossGameData = nullptr;
  int64_t MonsterIdx = 0;
  FixedMonsterHuntingType CurFixedMonsterHuntingType = FixedMonsterHuntingType::LP;
  API::CouponInfoData FixedMonsterCouponData;
};

constexpr HuntHandOff::MONSTER_TYPE operator|(HuntHandOff::MONSTER_TYPE a, HuntHandOff::MONSTER_TYPE b) {
  return static_cast<HuntHandOff::MONSTER_TYPE>(static_cast<int>(a) | static_cast<int>(b));
}

HuntHandOff& CurrentHunt();

// Each writes the hand-off from a start command's reply and changes to the hunt's scene. Batteries and mileage are the
// caller's business. False when the reply's monster_type is unknown: no scene starts, though a store monster's start
// has written the reply's session, place and coupon all the same, and a daily start its session and place.
bool EnterFixedHunt(const API::GetRandomMonsterResponse& reply);
bool EnterDailyHunt(const API::StartDailyMonsterResponse& reply);
// The two halves of EnterFixedHunt, for a caller with work between them: the reply's session, place and coupon, then
// the monster's row and its scene.
void TakeFixedStart(const API::GetRandomMonsterResponse& reply);
bool EnterFixedScene(const API::GetRandomMonsterResponse& reply);
// A summoned monster's row and scene, once its caller has written MonsterIdx and the reply's session and place.
bool EnterSummonedScene(const API::StartMonsterHuntResponse& reply);
void EnterBossEventHunt(const API::HuntStartResponse& reply);
void EnterTutorialHunt(const API::StartMonsterHuntResponse& reply);
// The two halves of EnterTutorialHunt, for the tutorial hunt, which waits for its monster's row between them: the
// reply's session and place, then the monster's row and its scene.
void TakeTutorialStart(const API::StartMonsterHuntResponse& reply);
void EnterTutorialScene(const API::StartMonsterHuntResponse& reply);

// The map's cached summoned monsters, which a hunt marks so that the map shows no pin for its monster.
class SummonedMonsterCache {
 public:
  virtual ~SummonedMonsterCache() = default;
  // Null while there are none.
  virtual API::RenewalMonsterPositionResponse* Monsters() = 0;
};

// Takes a summoned monster's pin off the map's cached list; other hunts have none.
enum class SummonedFate : uint8_t { Escaped = 1, Caught = 2 };
void MarkSummonedMonster(SummonedFate fate);
// What leaving a hunt for the map does, by its exit, its back button or its result: a summoned monster's pin goes,
// and a hunt begun on the map plays the mileage panel's fill on the way back unless the mileage is full.
void ApplyLeavingRule();
// Leaves the hunt for the main scene, which then opens its map.
void ReturnToMap();

}  // namespace Trovi
