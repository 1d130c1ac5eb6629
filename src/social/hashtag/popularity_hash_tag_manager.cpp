#include "social/hashtag/popularity_hash_tag_manager.h"

#include <algorithm>

#include "engine/base/log.h"

namespace Trovi {

// The hashtag popup may have asked already, opened in the frame that loaded the scene: a second list would tell it
// twice and ask a second page of every tag that has one.
void PopularityHashTagManager::Start() {
  if (_stateType == STATE_TYPE::INIT_TYPE) LoadPopularTag();
}

// A failed list leaves the state at TAG_LIST_DOWN_LOAD_TYPE: nothing asks again while the scene lives.
void PopularityHashTagManager::LoadPopularTag() {
  _stateType = STATE_TYPE::TAG_LIST_DOWN_LOAD_TYPE;
  _tagList.CompleteMsg = {this, &PopularityHashTagManager::CompletePopularVideoTags};
  _tagList.Request();
}

void PopularityHashTagManager::CompletePopularVideoTags(const API::PopularVideoTagsResponse& response) {
  _stateType = STATE_TYPE::MAX_TYPE;
  for (const auto& tag : response.tags.value_or(std::vector<API::PopularVideoTagsResponse::TagData>{})) {
    const std::string id = std::to_string(tag.id);
    if (!Find(id)) {
      _tagIds.push_back(id);
      _tags.push_back({.TagData = tag, .VideoDataList = {}, .LastPageInfo = std::nullopt});
    }
    LoadHashTagVideoList(id);
  }
  if (TagListCompleteCallBack) TagListCompleteCallBack();
  // A second routine beside one still waiting for its page would put two page requests in flight at once.
  if (!_download.IsRunning()) _download = StartRoutine(DownloadTagVideos());
}

void PopularityHashTagManager::LoadHashTagVideoList(const std::string& id) {
  const HashTagListData* tag = Find(id);
  if (!tag || (tag->LastPageInfo && !tag->LastPageInfo->NextPage())) return;
  if (std::ranges::find(_sendQueue, id) == _sendQueue.end()) _sendQueue.push_back(id);
}

// One page request at a time, in the order of the queue, until the queue is empty. It ends with the session and with
// the scene as well: a page lost with the login or the network has had its notice, and each page after it would bring
// one more; and a scene on its way out would only be asked to answer after it is gone.
Routine PopularityHashTagManager::DownloadTagVideos() {
  while (!_sendQueue.empty()) {
    _pageDone = false;
    _pageRefused = false;
    SendFirstQueued();
    co_await Until([this] { return _pageDone; });
    if (_sessionLost || Object()->IsDoomed()) co_return;
  }
}

void PopularityHashTagManager::SendFirstQueued() {
  const std::string id = _sendQueue.front();
  const HashTagListData* tag = Find(id);
  auto& request = _tagVideos.RequestData();
  request.tag_id = tag->TagData.id;
  request.last_regdate = tag->LastPageInfo ? tag->LastPageInfo->end_cursor.regdate : "";
  request.last_idx = tag->LastPageInfo ? tag->LastPageInfo->end_cursor.idx : 0;
  request.limit = LIMIT_COUNT;
  _tagVideos.CompleteMsg = {this, &PopularityHashTagManager::CompletePopularVideoTagsVideos};
  _tagVideos.ErrorMsg = {this, [this](const std::string&, const std::string&) { _pageRefused = true; }};
  _tagVideos.Request({this, [this, id] { SkipFailedTag(id); }});
}

void PopularityHashTagManager::CompletePopularVideoTagsVideos(const API::PopularVideoTagsVideosResponse& response) {
  const std::string id = std::to_string(response.tag_id);
  HashTagListData* tag = Find(id);
  if (!tag) {
    // A reply that names another tag would otherwise hold up every tag behind the one asked.
    Log::Error("PopularityHashTagManager: the videos of tag " + id + " were not asked for");
    if (!_sendQueue.empty()) _sendQueue.pop_front();
    _pageDone = true;
    return;
  }
  tag->VideoDataList.insert(tag->VideoDataList.end(), response.videos.begin(), response.videos.end());
  tag->LastPageInfo = response.page_info;
  std::erase(_sendQueue, id);
  _pageDone = true;
  if (TagVideoListCompleteCallBack) TagVideoListCompleteCallBack(id);
}

// A tag whose page the server refused gets no videos; the tags after it still get theirs, where the routine would wait
// for ever. A page that got no answer of the server's own ends the routine.
void PopularityHashTagManager::SkipFailedTag(const std::string& id) {
  std::erase(_sendQueue, id);
  _sessionLost = !_pageRefused;
  _pageDone = true;
}

const PopularityHashTagManager::HashTagListData* PopularityHashTagManager::HashtagListData(
    const std::string& id) const {
  const auto found = std::ranges::find(_tagIds, id);
  return found == _tagIds.end() ? nullptr : &_tags[static_cast<size_t>(found - _tagIds.begin())];
}

PopularityHashTagManager::HashTagListData* PopularityHashTagManager::Find(const std::string& id) {
  return const_cast<HashTagListData*>(std::as_const(*this).HashtagListData(id));
}

}  // namespace Trovi
