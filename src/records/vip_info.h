#pragma once

#include <cstdint>

#include "records/record_bases.h"

namespace Trovi::API {

// The member's VIP grade, as a row of the VIP table, and the counters towards the next one.
struct VipInfoData {
  uint64_t vip_serialno = 0;
  uint32_t monster_hunting = 0;
  uint32_t coin_mining = 0;
  uint32_t battery_buy = 0;
  uint32_t basketball_play = 0;
  uint32_t givea_heart = 0;  // so spelled on the wire
};
BOOST_DESCRIBE_STRUCT(VipInfoData, (),
                      (vip_serialno, monster_hunting, coin_mining, battery_buy, basketball_play, givea_heart))

}  // namespace Trovi::API
