// The leaflets of the full-video screens: the events that their banner advertises, and the points they earn. Their
// videos are the public ones, in a random order (videos.cpp).

#include "commands/families.h"
#include "world/points.h"

namespace sandbox {
namespace {

const Json& Leaflets(World& world) { return world.Content("leaflets"); }

Json GetMapData(Call& call) {
  call.Member();
  const Json& content = Leaflets(call.world);
  return {{"eventList", content.at("events")}, {"storeList", Json::array()}, {"leafletList", content.at("leaflets")}};
}

// Each leaflet gives its points once to a member; an event whose leaflets are all taken leaves the banners.
Json IssueLeaflet(Call& call) {
  Json& member = call.Member();
  const Json& content = Leaflets(call.world);
  const int64_t spot = call.Integer("spot_idx");
  const Json* leaflet = FindBy(content.at("leaflets"), "idx", spot);
  const Json* event = leaflet ? FindBy(content.at("events"), "id", leaflet->at("eventId")) : nullptr;
  if (!event) throw Refusal{"no_leaflet", "이벤트가 존재하지 않습니다."};

  if (!member.contains("earned_leaflets")) member["earned_leaflets"] = Json::array();
  Json& earned = member["earned_leaflets"];
  if (Holds(earned, spot)) throw Refusal{"already_earned", "이미 포인트를 받은 전단입니다."};
  earned.push_back(spot);
  const int64_t points = event->at("leafletPoint");
  const int64_t balance = EarnPoints(call.world, member, points, "전단 영상 " + event->at("title").get<std::string>());

  int64_t taken = 0, total = 0;
  for (const Json& other : content.at("leaflets")) {
    if (other.at("eventId") != event->at("id")) continue;
    ++total;
    taken += Holds(earned, other.at("idx")) ? 1 : 0;
  }
  return {{"earn_leaflet_count", taken},
          {"ad_delete", taken == total ? "Y" : "N"},
          {"event_idx", event->at("id")},
          {"notice_msg", std::to_string(points) + " TP를 받았어요!"},
          {"my_leaflet_point", balance}};
}

}  // namespace

void AddLeafletCommands(Routes& routes) {
  routes.ForMembers(206, GetMapData);
  routes.ForMembers(301, IssueLeaflet);
}

}  // namespace sandbox
