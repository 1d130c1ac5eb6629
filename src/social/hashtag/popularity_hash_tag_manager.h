#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "api/hashtag.h"
#include "api/video_list.h"
#include "core/singleton.h"
#include "engine/scene/routine.h"
#include "net/command/call.h"

namespace Trovi {

// The popular hashtags of the scene, loaded once, and the first page of each one's videos, asked one tag after the
// other. The hashtag popup's rows show them.
class PopularityHashTagManager final : public MonoSingleton<PopularityHashTagManager> {
 public:
  static constexpr int LIMIT_COUNT = 10;

  enum class STATE_TYPE { INIT_TYPE = 0, TAG_LIST_DOWN_LOAD_TYPE = 1, MAX_TYPE = 2 };

  struct HashTagListData {
    API::PopularVideoTagsResponse::TagData TagData;
    std::vector<API::PopularVideoTagsVideosResponse::VideoData> VideoDataList;
    std::optional<API::VideoPageInfoData> LastPageInfo;  // of the last page; none before the first
  };
  // Each a single receiver: a new one replaces the last.
  using OnTagListComplete = Callback<void()>;
  using OnTagVideoListComplete = Callback<void(const std::string& tagId)>;

  void LoadPopularTag();
  // Queues a tag for its next page of videos.
  void LoadHashTagVideoList(const std::string& id);

  STATE_TYPE StateType() const { return _stateType; }
  // In the order of the tag list; the ids are decimal text.
  const std::vector<std::string>& TagIds() const { return _tagIds; }
  // Null for a tag that the list did not name.
  const HashTagListData* HashtagListData(const std::string& id) const;
  const std::deque<std::string>& SendQueue() const { return _sendQueue; }

  OnTagListComplete TagListCompleteCallBack;
  OnTagVideoListComplete TagVideoListCompleteCallBack;

 protected:
  void Start() override;

 private:
  void CompletePopularVideoTags(const API::PopularVideoTagsResponse& response);
  void CompletePopularVideoTagsVideos(const API::PopularVideoTagsVideosResponse& response);
  Routine DownloadTagVideos();
  void SendFirstQueued();
  void SkipFailedTag(const std::string& id);
  HashTagListData* Find(const std::string& id);

  STATE_TYPE _stateType = STATE_TYPE::INIT_TYPE;
  std::vector<std::string> _tagIds;
  std::vector<HashTagListData> _tags;  // beside _tagIds
  std::deque<std::string> _sendQueue;
  bool _pageDone = false;
  bool _pageRefused = false;  // by the server, with its own reason
  bool _sessionLost = false;
  RoutineHandle _download;
  Call<API::PopularVideoTags> _tagList;
  Call<API::PopularVideoTagsVideos> _tagVideos;
};

}  // namespace Trovi
