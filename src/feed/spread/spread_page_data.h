#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/json.h"
#include "engine/scene/component.h"
#include "feed/spread/spread_video_record.h"
#include "net/data_module/load_data_api.h"
#include "platform/prelude.h"

namespace Trovi {

// What the video lists of a run share: the two content hosts that the first list reply names, and the hashtag that
// the feed's resting video hands to the video maker. It lives on an object of its own that outlives every scene.
class SpreadPageDataManager final : public Component {
 public:
  // Which grid the rows of a full-screen video list came from.
  enum class VIDEO_POPUP_TYPE {
    NONE = 0,
    MYPAGE_MY = 1,
    MYPAGE_FAVORITE = 2,
    MYPAGE_VIDEO = 3,
    MYPAGE_EVENT = 4,
    FRIEND_MY = 5,
    FRIEND_FAVORITE = 6,
    FRIEND_VIDEO = 7,
    FRIEND_EVENT = 8,
    HASHTAG_PAGE = 9,
  };

  // The last hashtag detail reply.
  struct HashTagInfo {
    struct HashtagDetailInfo {
      std::string s_name;
      std::string s_detailDesc;
      std::string s_imgProfileURL;
      bool b_challengeTag = false;
    };
    int i_hashTagID = 0;
    std::optional<HashtagDetailInfo> detailInfo;          // none when the reply had no tag block
    std::optional<std::vector<SpreadVideo>> a_videoList;  // none when the reply had no videos, or failed
  };

  // The manager, made on first use.
  static Ref<SpreadPageDataManager> GetInstance();

  // The command that lists the videos of that grid; any value outside 2 to 9 lists the member's own.
  static LOAD_DATA_API GetDataAPI(VIDEO_POPUP_TYPE videoPopupType);
  // Reads a hashtag detail reply and keeps it. A reply that cannot be read is told in the message box and gives
  // what was read before the fault, without videos.
  static const HashTagInfo& SetHashTagInfo(const Json& jData);
  static const HashTagInfo& detailHashtagpageInfo();

  static std::string& s_host_amazon();
  static std::string& s_host_cdn();
  // From a list reply's `host_url`, while the first host is still empty; throws when the reply names none.
  static void TakeHosts(const Json& reply);

  static void AssignHashtag(std::string hashtag);
  static const std::string& GetHashtag();

 private:
  HashTagInfo _detailHashtagpageInfo;
  std::string s_hashTag;
};

}  // namespace Trovi
