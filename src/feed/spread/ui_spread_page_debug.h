#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "feed/spread/spread_feed_content.h"
#include "feed/spread/ui_spread_video_list.h"
#include "net/data_module/load_data_api.h"

namespace Trovi {

class DownloadThreadInfo;

// A developer's view of the feed: for each reply of a tab it writes, into the app's log folder, the reply itself, the
// ids of every page shown so far (repeats already removed) and the ids of every reply so far (nothing removed), so
// that one can see what the server sent and how the tab's pages add up.
//
// The feed's lists hand it their replies only while the developer setting `kDeveloperSetting` is 1; it is off
// unless someone sets it in the phone's settings.
class UISpreadPageDebug final : public Component {
 public:
  static constexpr const char* kDeveloperSetting = "developer_spread_feed_dump";

  struct VideoListRef {
    int i_idx = 0;
    VIDEO_LIST_TYPE videoListType = VIDEO_LIST_TYPE::recently_videos;
  };
  using VideoGroup = std::vector<VideoListRef>;

  static bool IsSwitchedOn();

  // `record` is the request that brought the reply, with its bytes as they came; `pageNum` counts the tab's replies
  // from 0.
  void WriteAccVideoList(LOAD_DATA_API command, const Json& reply, const VideoRecords& page,
                         const DownloadThreadInfo& record, int pageNum, VIDEO_LIST_TAB_TYPE tab);
  // Every video of the four lists, in the order fixed, recent, favourite, random, repeats kept. A reply that cannot
  // be read gives nothing and the message box.
  static VideoRecords MakeDontDistinctVideoListData(const Json& reply);
  static VideoRecords MakeDontDistinctSubVideoListData(const Json& array, VIDEO_LIST_TYPE type);
  // Each group sorted by id, then as it came.
  static std::string GroupReport(const std::vector<VideoGroup>& groups);

  // One group per reply: the page that was shown.
  std::vector<VideoGroup> a_accDistinctReceiveVideoGroup;
  // One group per reply: everything received so far, the newest first.
  std::vector<VideoGroup> a_accReceiveVideoGroup;
};

}  // namespace Trovi
