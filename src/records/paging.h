#pragma once

#include <cstdint>
#include <string>

#include "records/record_bases.h"

namespace Trovi::API {

// Paging by an opaque cursor, which is empty for the first page.
struct PageInfoData {
  std::string next_page;
  std::string end_cursor;

  bool NextPage() const { return next_page == "true"; }
};
BOOST_DESCRIBE_STRUCT(PageInfoData, (), (next_page, end_cursor))

// The last video of a page.
struct VideoEndCursorData {
  uint64_t idx = 0;
  std::string regdate;
};
BOOST_DESCRIBE_STRUCT(VideoEndCursorData, (), (idx, regdate))

struct VideoPageInfoData {
  std::string next_page;
  VideoEndCursorData end_cursor;

  bool NextPage() const { return next_page == "true"; }
};
BOOST_DESCRIBE_STRUCT(VideoPageInfoData, (), (next_page, end_cursor))

}  // namespace Trovi::API

namespace Trovi {

// The last row of a cursor page, in the app's namespace: the commands' own record.
using EndCursorData = API::VideoEndCursorData;
// The paging of a cursor page as the older screens' records name it: the commands' own record, so the two cannot
// drift apart. API::PageInfoData is another record, whose cursor is a text.
using PageInfoData = API::VideoPageInfoData;

}  // namespace Trovi
