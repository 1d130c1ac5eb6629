#pragma once

#include "world/world.h"

namespace sandbox {

// Gives the ready member the own videos (private, some with upload rewards) and the video messages of
// data/my_page.json.
void SeedMyPage(World& world, Json& member);

// The numbers of the videos that others sent the member as messages, newest first.
const Json& VideoMessages(const Json& member);

}  // namespace sandbox
