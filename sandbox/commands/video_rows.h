#pragma once

#include <vector>

#include "server/call.h"

namespace sandbox {

// How one video of a list is written.
using Row = Json (*)(Call&, const Json& video);

// A video with its place, switches and rewards, as the typed lists and the older screens read it.
Json DatedRow(Call& call, const Json& video);
// "2026-03-02 09:00:00", as the lists write a video's date.
bool IsDate(const std::string& text);

// The rows of a newest-first list after the video held last, with the date and number given (an empty date for the
// first page; videos of one second go by number, highest first): at most `size`, the last one, and whether more follow.
struct DatedRows {
  Json rows;
  const Json* last = nullptr;
  bool more = false;
};
DatedRows RowsAfter(Call& call, const std::vector<const Json*>& videos, const std::string& last_date, int64_t last_idx,
                    int64_t size, Row row);
// A page of a list that is newest first, by "last_regdate" and "last_idx".
Json DatedPage(Call& call, const std::vector<const Json*>& videos, Row row);
// The public videos of a tag, newest first.
std::vector<const Json*> WithTag(Call& call, int64_t tag);

}  // namespace sandbox
