#pragma once

#include "records/game.h"

// Each hands one counter of a reply to the VIP feature. A grade won by starting a game is celebrated back on the main
// scene; one won by a purchase or a heart, at once.
namespace Trovi::API {

void CountHunt(const VipResponse& reply);
void CountMining(const VipResponse& reply);
void CountBasketball(const VipResponse& reply);
void CountBatteryPurchase(const VipResponse& reply);
void CountHeart(const VipResponse& reply);

}  // namespace Trovi::API
