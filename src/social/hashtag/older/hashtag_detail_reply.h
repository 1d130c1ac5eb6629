#pragma once

#include <optional>
#include <string>

#include "engine/base/json.h"
#include "feed/spread/spread_feed_content.h"

namespace Trovi {

// A hashtag's detail reply as the older pages read it: the tag's own record, when the reply has one, and its videos.
struct HashTagInfo {
  struct HashtagDetailInfo {
    std::string s_name;
    std::string s_detailDesc;
    std::string s_imgProfileURL;
    bool b_challengeTag = false;  // only "true", exactly
  };

  int i_hashTagID = 0;
  std::optional<HashtagDetailInfo> detailInfo;
  std::optional<VideoRecords> a_videoList;  // none when the reply had no videos
};

// What could be read before a fault stays; the fault's message is shown in the message box.
HashTagInfo ReadHashTagInfo(const Json& reply);

}  // namespace Trovi
