/*
 * Passes a search text to the search object of the wanted type and hands its result to
 * CompleteCallBack. Each object remembers its last text, which serves both to drop repeats and,
 * for hashtags, to label the result.
 */
#include "social/hashtag/search_manager.h"

#include "social/profile/friend_search_object.h"

namespace Trovi {

SearchObjectBase::SearchObjectBase(SearchManager& searchManager) : _searchManager(&searchManager) {}

void SearchObjectBase::Reset() { _prevText.clear(); }

void SearchObjectBase::Search(const std::string& text) { _prevText = text; }

// After "a", a second "a" is refused while "ab" passes; Reset lets "a" through again.
bool SearchObjectBase::IsSearch(const std::string& text) const { return !text.empty() && text != _prevText; }

void HashTagSearchObject::Search(const std::string& text) {
  // Must come first: the keyword below is read from _prevText.
  SearchObjectBase::Search(text);
  auto& api = GetApi<API::RetrieveTags>();
  api.RequestData().keyword = _prevText;
  api.CompleteMsg = {this, &HashTagSearchObject::CompleteRetrieveTags};
  api.Request();
}

// The result carries the text searched last when the reply came, which a subscriber compares with its own.
void HashTagSearchObject::CompleteRetrieveTags(const API::RetrieveTagsResponse& response) {
  HashTagSearchParam param;
  param.Text = _prevText;
  param.TagDates = response.tags;
  if (_searchManager) _searchManager->Complete(SearchManager::SEARCH_TYPE::HASH_TAG_TYPE, param);
}

void SearchManager::Awake() {
  MonoSingleton::Awake();
  // SearchObject uses the SEARCH_TYPE value as the index, so these slots must follow the enum's
  // order.
  _searchObjects[0] = std::make_unique<HashTagSearchObject>(*this);
  _searchObjects[1] = std::make_unique<FriendSearchObject>(*this);
}

SearchObjectBase* SearchManager::SearchObject(SEARCH_TYPE searchType) const {
  const auto index = static_cast<size_t>(searchType);
  return index < _searchObjects.size() ? _searchObjects[index].get() : nullptr;
}

// Needs Awake to have filled the slots, as they are used without a null check.
void SearchManager::Init() {
  for (const auto& searchObject : _searchObjects) searchObject->Reset();
}

// An empty or repeated text, or a type without an object, ends here with no request.
void SearchManager::Search(SEARCH_TYPE searchType, const std::string& text) {
  SearchObjectBase* searchObject = SearchObject(searchType);
  if (searchObject && searchObject->IsSearch(text)) searchObject->Search(text);
}

void SearchManager::Complete(SEARCH_TYPE searchType, const SearchObjectBase::SearchParam& param) {
  CompleteCallBack(searchType, param);
}

}  // namespace Trovi
