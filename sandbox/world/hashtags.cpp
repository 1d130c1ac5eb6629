/*
 * Copies the hashtag content into the world's state on first use and answers lookups from that
 * copy. Popularity is not stored with a tag: it is counted from the videos each time it is asked
 * for.
 */
#include "world/hashtags.h"

#include <algorithm>

#include "base/refusal.h"
#include "world/videos.h"

namespace sandbox {

Json& Hashtags(World& world) {
  Json& state = world.State();
  if (!state.contains("hashtags")) state["hashtags"] = world.Content("hashtags");
  return state["hashtags"];
}

const Json& FindHashtag(World& world, int64_t id) {
  const Json* tag = FindBy(Hashtags(world), "id", id);
  if (!tag) throw Refusal{"error", "해시태그를 찾을 수 없습니다."};
  return *tag;
}

int64_t UsedCount(World& world, int64_t id) {
  return std::ranges::count_if(
      Videos(world), [&](const Json& video) { return video.at("tag_id") == id && !video.at("secret").get<bool>(); });
}

std::vector<const Json*> ByPopularity(World& world) {
  std::vector<const Json*> tags;
  // The pointers lead into the state's own array, so they hold only until that array changes.
  for (const Json& tag : Hashtags(world)) tags.push_back(&tag);
  // The projection runs again for each comparison, and each run walks the videos.
  std::ranges::stable_sort(tags, std::greater(), [&](const Json* tag) { return UsedCount(world, tag->at("id")); });
  return tags;
}

}  // namespace sandbox
