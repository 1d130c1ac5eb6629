#pragma once

// Requests that bring PlayerInfo up to date. They live beside the commands rather than on PlayerInfo, which lies a
// floor below the commands it would send.
namespace Trovi {

// The count of unread news.
void LoadHistoryData();
// The monthly coupon quotas. One that is known already stays, since the purchase screens keep it current.
void RequestGetPurchaseCouponList();
// Everything, as after a login; the reply also loads the main scene again.
void UpdatePlayerData();

}  // namespace Trovi
