/*
 * Carries a list's paging cursor from one reply into the next request's form, and turns a video
 * reply into rows. NextCursor decides whether there is a page to ask for, and AddTo writes that
 * answer into the form.
 */
#include "social/pages/page_cursor.h"

#include "core/overlay/message_box.h"
#include "engine/base/log.h"
#include "feed/spread/spread_page_data.h"

namespace Trovi {

std::vector<SpreadVideo> ReadOlderVideoRows(const Json& reply, std::string_view owner) {
  std::vector<SpreadVideo> rows;
  try {
    // Taken before the first row is built, and only while no host is held, so later replies leave
    // the hosts alone.
    if (SpreadPageDataManager::s_host_amazon().empty()) SpreadPageDataManager::TakeHosts(reply);
    for (const Json& video : reply["videos"].Items()) {
      rows.push_back(std::make_shared<UISpreadVideoListItemData>(IntegerOf(video["idx"]), video,
                                                                 VIDEO_LIST_TYPE::favorite_videos));
    }
  } catch (const std::exception& error) {
    ShowMessageBox("영상 정보 로딩 오류 입니다 !");
    Log::Info("::Exception " + std::string(owner) + ">MakeVideoListData " + error.what());
  }
  return rows;
}

std::string EscapedCursor(const std::string& cursor) { return Escaped::Of(cursor).Wire(); }

std::optional<std::string> PageCursor::NextCursor() const {
  // A missing cursor and a last page look the same here; CanAskNext tells them apart.
  if (!_last || !_last->b_nextPage()) return std::nullopt;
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
