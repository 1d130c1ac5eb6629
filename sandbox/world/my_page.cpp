/*
 * Copies the seed videos of the content into the world's shared video list and the seed messages
 * onto the member record. A flag on that record is set first and makes each later call return at
 * once, as does a member other than the configured one. VideoMessages then reads what the seeding
 * stored.
 */
#include "world/my_page.h"

#include <algorithm>

#include "world/videos.h"

namespace sandbox {

void SeedMyPage(World& world, Json& member) {
  if (member.value("my_page_seeded", false) || member.at("id") != world.Config().at("ready_member").at("id")) return;
  member["my_page_seeded"] = true;
  const Json& content = world.Content("my_page");
  Json& videos = Videos(world);
  int64_t idx = 0;
  // Numbering goes on from the highest idx in use: after 40 the first seed gets 41.
  for (const Json& video : videos) idx = std::max<int64_t>(idx, video.at("idx"));
  for (const Json& seed : content.at("own_videos")) {
    Json video = seed;
    video.erase("hours_ago");
    video.update({{"idx", ++idx},
                  {"mb_no", member.at("no")},
                  {"posted_at", world.Now() - seed.at("hours_ago").get<int64_t>() * 3600},
                  {"lat", 37.5665},
                  {"lng", 126.978},
                  {"comments_allowed", true},
                  {"comments", Json::array()}});
    videos.push_back(video);
  }
  std::stable_sort(videos.begin(), videos.end(),
                   [](const Json& a, const Json& b) { return a.at("posted_at") > b.at("posted_at"); });
  member["video_messages"] = content.at("video_messages");
}

const Json& VideoMessages(const Json& member) {
  // Static, because a reference to it is returned.
  static const Json kNone = Json::array();
  return member.contains("video_messages") ? member.at("video_messages") : kNone;
}

}  // namespace sandbox
