/*
 * Passes one counter from a reply to the VIP feature, with every public function going through
 * Count.
 */
#include "api/vip_count.h"

#include "api/needs.h"
#include "engine/base/per_run.h"

namespace Trovi::API {
namespace {

using enum VipCounters::GRADE_UP_TYPE;

// The last argument is true for a purchase or a heart: Count(HEART, 5) passes true,
// Count(COIN_MINING, 5) false. Where no VipCounters is provided, the value is dropped.
void Count(VipCounters::GRADE_UP_TYPE type, uint32_t value) {
  if (auto* vip = TryUse<VipCounters>()) vip->SetGradeUpValue(type, value, type == BATTERY_BUY || type == HEART);
}

}  // namespace

void CountHunt(const VipResponse& reply) { Count(MONSTER_HUNTING, reply.vip_info.monster_hunting); }
void CountMining(const VipResponse& reply) { Count(COIN_MINING, reply.vip_info.coin_mining); }
void CountBasketball(const VipResponse& reply) { Count(BASKETBALL_PLAY, reply.vip_info.basketball_play); }
void CountBatteryPurchase(const VipResponse& reply) { Count(BATTERY_BUY, reply.vip_info.battery_buy); }
void CountHeart(const VipResponse& reply) { Count(HEART, reply.vip_info.givea_heart); }

}  // namespace Trovi::API
