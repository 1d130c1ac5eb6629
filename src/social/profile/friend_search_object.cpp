/*
 * Searches members by keyword page by page: a request starts after the cursor of the last reply,
 * and a reply leaves the cursor for the next request and is passed to the search manager.
 */
#include "social/profile/friend_search_object.h"

namespace Trovi {

void FillRetrieveUsers(API::RetrieveUsersRequest& request, const std::string& keyword,
                       const std::optional<API::RetrieveUsersResponse::PageInfoData>& after) {
  request.keyword = keyword;
  request.last_mb_no = after ? after->end_cursor.mb_no : 0;
  request.limit = FriendSearchObject::LIMIT_COUNT;
}

void FriendSearchObject::Reset() {
  SearchObjectBase::Reset();
  _lastPageInfo.reset();
  // A reply still to come would set the cursor again, and the next text would start after a member
  // of the old one.
  _retrieve.Cancel();
}

bool FriendSearchObject::IsSearch(const std::string& text) const {
  if (text.empty()) return false;
  if (text != _prevText) return true;
  return !_lastPageInfo || _lastPageInfo->NextPage();
}

// The cursor stays across texts until a reset, as the manager's callers reset it for each new text.
void FriendSearchObject::Search(const std::string& text) {
  SearchObjectBase::Search(text);
  FillRetrieveUsers(_retrieve.RequestData(), text, _lastPageInfo);
  _retrieve.CompleteMsg = {this, &FriendSearchObject::CompleteRetrieveUsers};
  _retrieve.Request();
}

void FriendSearchObject::CompleteRetrieveUsers(const API::RetrieveUsersResponse& reply) {
  FriendSearchParam param;
  param.Text = _prevText;
  param.Users = reply.users;
  // Stored before the manager hears of the reply, so a next page asked for from there starts after
  // this one.
  _lastPageInfo = reply.page_info;
  if (_searchManager) _searchManager->Complete(SearchManager::SEARCH_TYPE::FRIEND_TYPE, param);
}

}  // namespace Trovi
