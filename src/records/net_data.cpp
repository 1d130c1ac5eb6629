#include "records/net_data.h"

#include <charconv>

#include "engine/base/log.h"

namespace Trovi::API {

// A count that is no unsigned decimal number, whole, counts as 0: the tag stays in the list. The line in the log is
// the only trace of the bad answer, which would otherwise show as a tag nobody used.
void PopularityHashTagListNetData::TagData::Init() {
  const char* const end = used_count.data() + used_count.size();
  const auto [stop, error] = std::from_chars(used_count.data(), end, UsedCount);
  if (error == std::errc() && stop == end) return;
  UsedCount = 0;
  Log::Error("The tag " + name + " has the count \"" + used_count + "\", which is no number");
}

void PopularityHashTagListNetData::Init() {
  for (TagData& tag : tags) tag.Init();
}

}  // namespace Trovi::API
