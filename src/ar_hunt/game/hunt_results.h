#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/resources.h"
#include "records/coupon.h"

namespace Trovi {

// What the result popup of a hunt that is not a boss event shows.
struct HuntResultParam {
  enum class REWARD_TYPE { LP, Coupon };
  bool Success = false;
  uint32_t LP = 0;
  REWARD_TYPE RewardType = REWARD_TYPE::LP;
  API::CouponInfoData CouponData;
  uint64_t FixedMonsterLP = 0;
  uint8_t IsCoupon = 0;
  TexturePtr FailCouponTexture;
};

// What the boss event's result popup shows.
struct BossResultParam {
  uint8_t Result = 0;
  uint64_t BestScore = 0;
  uint8_t NewScore = 0;
  uint64_t CurScore = 0;
  uint64_t DefaultScore = 0;
  uint16_t RemainTime = 0;
  uint32_t TimeBonus = 0;
  uint64_t NearBonus = 0;
  uint32_t TotalCatchingCount = 0;
  uint32_t CatchingPoint = 0;
  int16_t MyRankChangeType = 0;
  uint64_t MyRank = 0;
};

// The result popups, which leave the scene for the map.
class HuntResultPopups {
 public:
  virtual ~HuntResultPopups() = default;
  virtual void ShowHuntResult(const HuntResultParam& param) = 0;
  virtual void ShowBossResult(const BossResultParam& param) = 0;
};
void ShowHuntResult(const HuntResultParam& param);
void ShowBossResult(const BossResultParam& param);

// The logs and clock of a finished battle, as the result records carry them.
struct BattleRecord {
  std::string gameSessionId;
  bool success = false;
  std::vector<uint8_t> gradeLog;
  std::vector<int32_t> damageLog;
  std::vector<double> timeLog;
  float remainingSeconds = 0;
  std::string endDate;  // local time, in the default text of the culture
};
// The JSON of a normal hunt's result.
std::string NormalResultJson(const BattleRecord& record);
// The JSON of a boss's result: totals first, and a null spot_idx.
std::string BossResultJson(const BattleRecord& record);
// Now, as "yyyy-MM-dd tt h:mm:ss" in Korean.
std::string HuntingEndDate();

}  // namespace Trovi
