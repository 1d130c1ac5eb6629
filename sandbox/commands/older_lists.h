#pragma once

#include <vector>

#include "server/call.h"

namespace sandbox {

using VideoRow = Json (*)(Call&, const Json& video);

// The videos of a newest-first list after the last one held (by date, then by number, highest first), up to `size`,
// and whether more follow. An empty date asks for the first page.
struct DatedSlice {
  std::vector<const Json*> videos;
  bool more = false;
};
DatedSlice AfterLastHeld(const std::vector<const Json*>& videos, const std::string& date, int64_t idx, int64_t size);

// A video list of the older social screens: newest first, paged by a text `end_cursor` that those screens escape once
// more than the form does. The member's own rows carry their upload rewards.
Json OlderCursorPage(Call& call, const std::vector<const Json*>& videos, VideoRow row);

// A video as the dated lists write it.
Json OlderVideoRow(Call& call, const Json& video);

// The member's own videos on the older screens, secret ones too.
Json MyOlderVideos(Call& call, VideoRow row);

// What only the member's own profile tells: the login and the coupon counts.
Json OwnProfileFacts(Call& call);

// Where a person stands in the game rankings, 0 for one who never played.
Json RankingFacts(Call& call, const Json& person);

// The member search of the older friend search (703 without `last_mb_no`): a text cursor, the number left.
Json SearchMembersByCursor(Call& call);

// Whether the request comes from those screens, which send no date cursor.
inline bool IsOlderListRequest(const Call& call) { return call.request.Find("last_regdate") == nullptr; }

}  // namespace sandbox
