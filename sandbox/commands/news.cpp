// What the service announces: notices, rolling lines, banners and the running events.

#include "base/calendar.h"
#include "commands/families.h"
#include "commands/paging.h"

namespace sandbox {
namespace {

Json GetPibboRollingMsg(Call& call) { return {{"rolling_data", call.world.Content("rolling_lines").at("mascot")}}; }

Json GetMainRollingData(Call& call) { return {{"mainRollingMsg", call.world.Content("rolling_lines").at("main")}}; }

// Being sent the list counts as having read it.
Json GetNotificationList(Call& call) {
  const Json& notices = call.world.Content("notices");
  const int64_t total = std::ssize(notices);
  // A cursor, when given, wins over the page number. It counts the rows left: with 30 notices,
  // "10" starts at index 20.
  const Page page = call.Text("end_cursor").empty() ? NumberedPage(call, total) : CursorPage(call, total);
  // Notices are counted, not marked one by one. With 12 notices and 9 read, 3 are unread, and the
  // rows at index 0 to 2 get "N". The floor of 0 covers a list that has become shorter than the
  // stored count.
  const int64_t unread = std::max<int64_t>(0, total - call.Member().at("notices_read").get<int64_t>());
  // Has to follow the line above, which needs the old count. The whole total is stored, whichever
  // page was asked for.
  call.Member()["notices_read"] = total;

  Json rows = Json::array();
  for (int64_t index = page.first; index < page.end; ++index) {
    Json row = notices[index];
    // The date comes from the position: index 0 is today, index 3 six days ago.
    row.update({{"date", FormatDate(call.world.Now() - index * 2 * kDay)}, {"read_flag", index < unread ? "N" : "Y"}});
    rows.push_back(row);
  }
  return {{"is_page", page.Number()}, {"total_page", page.Count()},  {"new_count", unread},
          {"after_new_count", 0},     {"page_info", PageInfo(page)}, {"data", rows}};
}

Json TagPageBanners(Call& call) {
  // A copy, so the fields added below stay out of the shared content. The dates are set around the
  // present on each call, which keeps every banner within its period.
  Json banners = call.world.Content("banners");
  for (Json& banner : banners) {
    banner.update({{"banner_image_url", banner.at("banner_image_url_v2")},
                   {"box_banner_image_url", banner.at("banner_image_url_v2")},  // my page's event tab
                   {"banner_start_date", FormatDate(call.world.Now() - 7 * kDay)},
                   {"banner_end_date", FormatDate(call.world.Now() + 21 * kDay)}});
  }
  return {{"banners", banners}};
}

Json GetEventStatus(Call& call) {
  const Json& rules = call.world.Content("rules");
  return {{"basketball_status", rules.at("basketball_status")},
          {"basketball_available_quantity", call.Member().at("basketball_chances")},
          {"boss_monster_event_status", rules.at("boss_monster_event_status")},
          {"monster_advent_event", rules.at("monster_advent_event")}};
}

}  // namespace

// The handlers open to anyone never touch call.Member(); the two that read the member's own state
// are registered for members.
void AddNewsCommands(Routes& routes) {
  routes.ForAnyone(7, GetPibboRollingMsg);
  routes.ForMembers(200, GetEventStatus);
  routes.ForAnyone(208, GetMainRollingData);
  routes.ForMembers(209, GetNotificationList);
  routes.ForAnyone(747, TagPageBanners);
}

}  // namespace sandbox
