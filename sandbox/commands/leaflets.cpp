// The leaflets of the full-video screens: the events they advertise, their videos a page at a time in a random order,
// and the points they earn.

#include <algorithm>
#include <cstdio>
#include <numeric>

#include "commands/families.h"
#include "commands/paging.h"
#include "world/points.h"

namespace sandbox {
namespace {

const Json& Leaflets(World& world) { return world.Content("leaflets"); }

// A member's order of the videos: a shuffle by the seed that the first page drew.
std::vector<size_t> Shuffled(size_t count, uint64_t seed) {
  std::vector<size_t> order(count);
  std::iota(order.begin(), order.end(), 0);
  for (size_t i = count; i > 1; --i) {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    std::swap(order[i - 1], order[(seed >> 33) % i]);
  }
  return order;
}

// "r<seed>&at=<first row>": reserved characters on purpose, so that a cursor the app fails to escape shows.
std::string Cursor(uint64_t seed, int64_t first) { return "r" + std::to_string(seed) + "&at=" + std::to_string(first); }

struct ListPlace {
  uint64_t seed;
  int64_t first;
};

ListPlace ReadCursor(Call& call) {
  const std::string& cursor = call.Text("end_cursor");
  if (cursor.empty()) {
    const uint64_t seed = static_cast<uint64_t>(call.world.NextNumber("leaflet_video_order")) * 2654435761ULL;
    return {seed, 0};
  }
  unsigned long long seed = 0;
  long long first = 0;
  if (std::sscanf(cursor.c_str(), "r%llu&at=%lld", &seed, &first) != 2 || first < 0) {
    throw Refusal{"bad_request", "영상 목록의 위치를 알 수 없습니다."};
  }
  return {seed, first};
}

Json LoadVideoList(Call& call) {
  call.Member();
  const Json& content = Leaflets(call.world);
  const Json& videos = content.at("videos");
  const ListPlace place = ReadCursor(call);
  const std::vector<size_t> order = Shuffled(videos.size(), place.seed);
  const Page page = PageFrom(place.first, content.at("page_size"), std::ssize(videos));
  Json rows = Json::array();
  for (int64_t index = page.first; index < page.end; ++index) {
    const Json& video = videos[order[index]];
    const std::string clip = video.at("clip");
    rows.push_back({{"idx", Dump(video.at("idx"))},
                    {"video", call.world.Url("/contents/live/videos/" + clip + ".mp4")},
                    {"like_count", Dump(video.at("like_count"))},
                    {"view_count", Dump(video.at("view_count"))},
                    {"title", video.at("title")},
                    {"thumb_url", call.world.Url("/clips/" + clip + ".jpg")}});
  }
  return {{"page_info", {{"next_page", Flag(page.HasNext())}, {"end_cursor", Cursor(place.seed, page.end)}}},
          {"data", rows}};
}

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
  routes.ForMembers(402, LoadVideoList);
}

}  // namespace sandbox
