#pragma once

#include <vector>

#include "server/call.h"

namespace sandbox {

using VideoRow = Json (*)(Call&, const Json& video);

// A video list of the older social screens: newest first, paged by a text `end_cursor` that those screens escape once
// more than the form does. The member's own rows carry their upload rewards.
Json OlderCursorPage(Call& call, const std::vector<const Json*>& videos, VideoRow row);

// The member's own videos on the older screens, secret ones too.
Json MyOlderVideos(Call& call, VideoRow row);

// What only the member's own profile tells: the login, the game rankings and the coupon counts.
Json OwnProfileFacts(Call& call);

// Whether the request comes from those screens, which send no date cursor.
inline bool IsOlderListRequest(const Call& call) { return call.request.Find("last_regdate") == nullptr; }

}  // namespace sandbox
