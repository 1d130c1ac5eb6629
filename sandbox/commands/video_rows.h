#pragma once

#include <vector>

#include "server/call.h"

namespace sandbox {

// How one video of a list is written.
using Row = Json (*)(Call&, const Json& video);

// A video with its place, switches and rewards, as the typed lists and the older screens read it.
Json DatedRow(Call& call, const Json& video);
// A page of a list that is newest first, by "last_regdate" and "last_idx", or by the older screens' text cursor.
Json DatedPage(Call& call, const std::vector<const Json*>& videos, Row row);
// The public videos of a tag, newest first.
std::vector<const Json*> WithTag(Call& call, int64_t tag);

}  // namespace sandbox
