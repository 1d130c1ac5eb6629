// What a member holds: batteries, points, coupons and the random box.

#include "base/calendar.h"
#include "base/text.h"
#include "commands/families.h"
#include "commands/paging.h"
#include "world/batteries.h"

namespace sandbox {
namespace {

Json GetBatteryStatus(Call& call) {
  const Json& member = call.Member();
  const Json& rules = call.world.Content("rules");
  return {{"battery_quantity", member.at("batteries")},
          {"charging_time", rules.at("battery_charging_time")},
          {"event_flag", Flag(rules.at("free_play"))},
          {"total_charge_time", SecondsToFullBatteries(call.world, member)},
          {"today_battery_buy_count", member.at("daily").at("battery_purchases")}};
}

// The balance travels as text here, "1200" for 1200, while the history below sends it as a number.
Json GetMyLeafletPoint(Call& call) { return {{"leaflet_point", Dump(call.Member().at("points"))}}; }

Json GetLeafletPointHistory(Call& call) {
  const Json& history = call.Member().at("point_history");
  const Page page = CursorPage(call, std::ssize(history));
  Json rows = Json::array();
  for (int64_t index = page.first; index < page.end; ++index) {
    // The history is kept oldest first but paged from the newest: with 50 entries, index 0 reads
    // entry 49.
    const Json& entry = history[page.total - 1 - index];
    // The sign goes into the status and not into the text: -12500 is shown as "12,500" with status
    // 2, and a gain has status 1.
    const int64_t amount = entry.at("amount");
    rows.push_back({{"date", FormatTime(entry.at("at"), "%Y-%m-%d %H:%M")},
                    {"leaflet_point", WithCommas(std::abs(amount))},
                    {"contents", entry.at("reason")},
                    {"leaflet_point_status", amount > 0 ? 1 : 2}});
  }
  return {{"my_leaflet_point", call.Member().at("points")}, {"page_info", PageInfo(page)}, {"data", rows}};
}

// Newest first: the member's coupons are kept in the order they came.
Json GetMyCouponList(Call& call) {
  const Json& coupons = call.Member().at("coupons");
  Json newest = Json::array();
  // The rows are copied in reverse, so the stored order stays as it is.
  for (auto coupon = coupons.rbegin(); coupon != coupons.rend(); ++coupon) newest.push_back(*coupon);
  return {{"myPage", {{"myCoupon", newest}}}};
}

Json GetRandomBoxes(Call& call) {
  // This is a copy, so the remaining time of one member is not written into the rules that all
  // share.
  Json box = call.world.Content("rules").at("random_box");
  // A box ready at 1000 has 60 seconds left at 940, and 0 from 1000 on.
  box["remain_time"] = std::max<int64_t>(0, call.Member().at("box_ready_at").get<int64_t>() - call.world.Now());
  return {{"randomboxes", Json::array({box})}};
}

}  // namespace

void AddBalanceCommands(Routes& routes) {
  routes.ForMembers(205, GetLeafletPointHistory);
  routes.ForMembers(207, GetMyCouponList);
  routes.ForMembers(211, GetBatteryStatus);
  routes.ForMembers(608, GetMyLeafletPoint);
  routes.ForMembers(727, GetRandomBoxes);
}

}  // namespace sandbox
