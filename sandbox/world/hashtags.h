#pragma once

#include <string>
#include <vector>

#include "world/world.h"

namespace sandbox {

// The hashtags of the state: data/hashtags.json on the first use. Each has "id", "name", "detail", "challenge" and
// "picture"; the videos carry their tag as "tag" and "tag_id".
Json& Hashtags(World& world);
// Refuses a tag that does not exist.
const Json& FindHashtag(World& world, int64_t id);
// How many public videos carry the tag: its popularity, which follows every video posted or deleted.
int64_t UsedCount(World& world, int64_t id);
// Most used first; tags of equal use keep their order.
std::vector<const Json*> ByPopularity(World& world);

}  // namespace sandbox
