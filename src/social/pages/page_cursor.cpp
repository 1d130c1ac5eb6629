#include "social/pages/page_cursor.h"

namespace Trovi {

std::string EscapedCursor(const std::string& cursor) { return Escaped::Of(cursor).Wire(); }

std::optional<std::string> PageCursor::NextCursor() const {
  if (!_last || !_last->b_nextPage) return std::nullopt;
  return _last->end_cursor;
}

void PageCursor::AddTo(std::map<std::string, std::string>& form) const {
  if (const auto cursor = NextCursor()) {
    form["end_cursor"] = EscapedCursor(*cursor);
  } else {
    form.erase("end_cursor");
  }
}

}  // namespace Trovi
