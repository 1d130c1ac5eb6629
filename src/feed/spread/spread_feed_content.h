#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/json.h"
#include "feed/spread/spread_video_record.h"

namespace Trovi {

using VideoRecords = std::vector<SpreadVideo>;
// Every video id a tab has taken in, with the reply list it came from.
using DistinctVideos = std::map<int, VIDEO_LIST_TYPE>;

// The paging record of a list reply.
struct VideoPageInfo {
  std::string next_page;
  std::string end_cursor;

  // More pages follow only for "true" in any letter case; any other text, or none, is the last page.
  bool b_nextPage() const;
  // A record of its own with both fields, for a page that hands its cursor to another.
  VideoPageInfo CopyPageInfo() const { return {next_page, end_cursor}; }

  // Nothing when the reply has no readable `page_info`.
  static std::optional<VideoPageInfo> Read(const Json& reply);
};

// How one reply of the feed becomes one page of videos: the fixed videos in rotation, then three recent, one random
// and one favourite, ten times over, never a video the tab has taken in before.
class SpreadFeedContent {
 public:
  static constexpr int kPasses = 10;

  // Throws when the reply cannot be read; the hosts and fixed videos taken before the fault stay.
  VideoRecords MakeVideoListData(const Json& reply);
  VideoRecords MakeSubVideoListData(const Json& array, VIDEO_LIST_TYPE type);
  VideoRecords MaxingVideoList(VideoRecords recent, VideoRecords favourite, VideoRecords random);
  static VideoRecords ExtractVideoList(VideoRecords& list, size_t count);

  // Shared with the tab's cache, which holds the very same objects.
  std::shared_ptr<VideoRecords> a_fixedVideos = std::make_shared<VideoRecords>();
  std::shared_ptr<DistinctVideos> a_distinctVideoList = std::make_shared<DistinctVideos>();
  int i_fixedVideoUseIndex = -1;
};

// That list of a feed reply; an absent key, or one that holds no array, is an empty list.
const Json& ReplyList(const Json& reply, VIDEO_LIST_TYPE type);

// First occurrence kept.
VideoRecords DistinctById(const VideoRecords& records);

}  // namespace Trovi
