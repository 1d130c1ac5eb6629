/*
 * Each function fills in a shared command, gives it a handler where one is needed and sends it;
 * PlayerInfo changes only later, when the reply arrives.
 */
#include "api/player_refresh.h"

#include "api/coupon.h"
#include "api/login.h"
#include "api/system.h"
#include "core/player/player_info.h"
#include "engine/base/format.h"
#include "engine/scene/time.h"

namespace Trovi {

void LoadHistoryData() {
  auto& api = GetApi<API::GetNotificationList>();
  api.RequestData().limit = 20;
  api.CompleteMsg = [](const API::GetNotificationListResponse& reply) {
    PlayerInfo::GetInstnace()->NewsCount = reply.new_count;
  };
  api.Request();
}

void RequestGetPurchaseCouponList() {
  auto& api = GetApi<API::GetPurchaseCouponList>();
  api.CompleteMsg = [](const API::GetPurchaseCouponListResponse& reply) {
    for (const auto& coupon : reply.coupon_list) {
      // An unreadable quantity counts as none left. With 2 stored for a coupon, a reply of "3"
      // changes nothing, because try_emplace only adds ids that are missing.
      const uint32_t left = ParseInt<uint32_t>(coupon.monthly_remaining_quantity).value_or(0);
      PlayerInfo::GetInstnace()->PurchaseCouponDic.try_emplace(coupon.id, left);
    }
  };
  api.Request();
}

void UpdatePlayerData() {
  auto& api = GetApi<API::GetLoadData>();
  api.RequestData().currentTime = Format("{0}", static_cast<float>(Time::Now()));
  api.Request();
}

}  // namespace Trovi
