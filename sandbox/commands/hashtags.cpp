// The hashtags: search by a word of the name, the popular ones with their first videos, and one tag's videos in the
// three ways the screens page them (by number from 0 or 1, by the last video held, and by a text cursor).

#include "world/hashtags.h"

#include <cctype>
#include <optional>

#include "base/calendar.h"
#include "base/text.h"
#include "commands/families.h"
#include "commands/older_lists.h"
#include "commands/paging.h"
#include "commands/video_rows.h"

namespace sandbox {
namespace {

constexpr size_t kPopularShown = 10;

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

Json TagRecord(World& world, const Json& tag) {
  return {{"id", tag.at("id")}, {"name", tag.at("name")}, {"used_count", UsedCount(world, tag.at("id"))}};
}

// Every tag whose name holds the keyword, most used first.
Json RetrieveTags(Call& call) {
  const std::string keyword = Trimmed(call.Text("keyword"));
  if (keyword.empty()) throw Refusal{"error", "검색어를 입력해 주세요."};
  Json tags = Json::array();
  for (const Json* tag : ByPopularity(call.world)) {
    if (tag->at("name").get<std::string>().find(keyword) != std::string::npos) {
      tags.push_back(TagRecord(call.world, *tag));
    }
  }
  return {{"tags", tags}};
}

// The tags that some video carries, most used first.
Json PopularVideoTags(Call& call) {
  Json tags = Json::array();
  for (const Json* tag : ByPopularity(call.world)) {
    if (tags.size() == kPopularShown || UsedCount(call.world, tag->at("id")) == 0) break;
    tags.push_back(TagRecord(call.world, *tag));
  }
  return {{"tags", tags}};
}

// The older screens put a thumbnail below the content host, beside its clip.
Json OlderRow(Call& call, const Json& video) {
  Json row = DatedRow(call, video);
  row["thumb_url"] = "videos/" + video.at("clip").get<std::string>() + ".jpg";
  return row;
}

Json HostUrl(Call& call) {
  const std::string hosts = call.world.Url("/contents/live/");
  return {{"amazon", hosts}, {"cdn", hosts}};
}

Json TagInfo(Call& call, const Json& tag) {
  return {{"id", std::to_string(tag.at("id").get<int64_t>())},
          {"name", tag.at("name")},
          {"detail", tag.at("detail")},
          {"image_filename", call.world.Url(tag.at("picture"))},
          {"challenge_flag", Flag(tag.at("challenge"))}};
}

// The typed lists send the last video held; the older screens a text cursor, and get the tag's own record too.
Json VideoTagsVideos(Call& call) {
  const int64_t id = call.Integer("tag_id");
  Json reply = DatedPage(call, WithTag(call, id), DatedRow);
  if (IsOlderListRequest(call)) reply["tag_info"] = TagInfo(call, FindHashtag(call.world, id));
  return reply;
}

// The popular tags, each with its newest videos.
Json PopularTagVideoList(Call& call) {
  const int64_t limit = std::clamp<int64_t>(call.Integer("limit"), 1, 50);
  Json tags = Json::array();
  for (const Json* tag : ByPopularity(call.world)) {
    const std::vector<const Json*> videos = WithTag(call, tag->at("id"));
    if (tags.size() == kPopularShown || videos.empty()) break;
    Json rows = Json::array();
    for (const Json* video : videos) {
      if (std::ssize(rows) == limit) break;
      rows.push_back(OlderRow(call, *video));
    }
    const Json info = TagInfo(call, *tag);
    tags.push_back({{"tag_id", info.at("id")},
                    {"tag_name", tag->at("name")},
                    {"videos", rows},
                    {"tag_info", {{"detail", info.at("detail")}, {"image_filename", info.at("image_filename")}}}});
  }
  return {{"host_url", HostUrl(call)}, {"tags", tags}};
}

}  // namespace

void AddHashtagCommands(Routes& routes) {
  routes.ForMembers(702, RetrieveTags);
  routes.ForMembers(734, PopularVideoTags);
  routes.ForMembers(742, VideoTagsVideos);
  routes.ForMembers(759, PopularTagVideoList);
}

}  // namespace sandbox
