#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/json.h"
#include "feed/spread/spread_feed_content.h"
#include "feed/spread/spread_video_record.h"
#include "records/form.h"

namespace Trovi {

// The small records of the older screens' replies.
struct JsonDefineData {
  // The page cursor of every cursor-paged list: the reply's `page_info`. Copying it is handing over a copy.
  using VideoPageInfo = Trovi::VideoPageInfo;
};

// How a cursor-paged list of the older screens asks for its next page and takes in the answer.
class PageCursor {
 public:
  // False once the kept cursor says there is no next page. With no cursor yet, the first page is asked for.
  bool CanAskNext() const { return !_last || _last->b_nextPage(); }
  // The kept `end_cursor` while it leads to a next page; empty otherwise, which asks for the first page.
  std::optional<std::string> NextCursor() const;
  // Puts `end_cursor` on the form, escaped once more before the form escapes it, as the server expects of these
  // lists; without a next page, takes it off.
  void AddTo(std::map<std::string, std::string>& form) const;
  // Keeps the reply's `page_info`, or no cursor when it has none.
  void Take(const Json& reply) { _last = VideoPageInfo::Read(reply); }
  void Reset() { _last.reset(); }
  void Keep(std::optional<VideoPageInfo> cursor) { _last = std::move(cursor); }
  const std::optional<VideoPageInfo>& Last() const { return _last; }

 private:
  std::optional<VideoPageInfo> _last;
};

// The rows of a video list reply of the older screens, the shared hosts taken from its first reply. An unreadable
// reply is told in the message box and logged as that owner's; the rows read before the fault are kept.
std::vector<SpreadVideo> ReadOlderVideoRows(const Json& reply, std::string_view owner);

// The URL escape these lists apply to a cursor before it enters the form.
std::string EscapedCursor(const std::string& cursor);

// Appends the new rows to the kept ones and drops repeats by key, the first occurrence staying. Returns how many
// rows were added.
template <class Row, class Key>
size_t AppendDistinct(std::vector<Row>& rows, const std::vector<Row>& added, Key key) {
  std::set<decltype(key(rows.front()))> seen;
  for (const Row& row : rows) seen.insert(key(row));
  const size_t before = rows.size();
  for (const Row& row : added) {
    if (seen.insert(key(row)).second) rows.push_back(row);
  }
  return rows.size() - before;
}

}  // namespace Trovi
