#pragma once

#include "world/world.h"

namespace sandbox {

// Gives the ready member, once, the own videos (private, some with upload rewards) and the video messages of
// data/my_page.json. They come when my page first asks for them, so the other lists keep data/videos.json as it is.
void SeedMyPage(World& world, Json& member);

// The numbers of the videos that others sent the member as messages, newest first.
const Json& VideoMessages(const Json& member);

}  // namespace sandbox
