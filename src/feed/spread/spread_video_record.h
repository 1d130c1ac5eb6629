#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/view_list/view_list_events.h"
#include "engine/base/enum_name.h"
#include "engine/base/json.h"

namespace Trovi {

// The reply list a spread video came from; the names are the reply's keys. It stands here, where the record can name
// it, and `UISpreadVideoList` names it as its own.
enum class VIDEO_LIST_TYPE { fixed_videos, recently_videos, favorite_videos, random_videos };
BOOST_DESCRIBE_ENUM(VIDEO_LIST_TYPE, fixed_videos, recently_videos, favorite_videos, random_videos)

// One short video of the older video lists, built from a video object of a server reply. Lists, page caches and
// items share one record by pointer, and the menus change its counters and flags in place. Records are equal by
// video id.
class UISpreadVideoListItemData : public ViewListItemData {
 public:
  enum class CHALLENGE_TYPE { NONE, CHALLENGE_TAG, LAUNCH_TYPE };
  enum class REWARD_STATUS { NONE, WAITING, WAITING_RECEIVE, RECEIVED, NO_REWARD, NO_REWARD_CONFIRM };

  UISpreadVideoListItemData(int idx, const Json& video, VIDEO_LIST_TYPE listType, std::string content = {});
  // A placeholder, without a video object.
  UISpreadVideoListItemData(int idx, VIDEO_LIST_TYPE listType) : ViewListItemData(idx, ""), videoListType(listType) {}

  static std::string GetHostURL(const Json& video);
  // Null stands for no video object.
  static REWARD_STATUS UpdateRewardStatus(const Json& video);

  void UpdateRewardState(const Json& reply) { rewardStatus = UpdateRewardStatus(reply); }
  CHALLENGE_TYPE GetChallengeType() const;
  std::string GetHashtag() const;
  std::string GetChallengeData_tag() const;
  std::string GetChallengeData_linkURL() const;
  void IncreaseViewCount() { b_isNew = false; }
  bool Equals(const UISpreadVideoListItemData& other) const { return i_idx == other.i_idx; }
  bool operator==(const UISpreadVideoListItemData& other) const { return Equals(other); }

  VIDEO_LIST_TYPE videoListType;
  bool b_isNew = false;
  std::string s_videoURL;
  std::string s_thumbURL;
  Json json_data;
  int i_mbNo = 0;
  int i_likeCnt = 0;
  int i_shareCnt = 0;
  int i_commentCnt = 0;
  // The wire's `comment_flag`: on means comments are allowed.
  bool b_commentSecret = false;
  bool b_secretVideo = false;
  REWARD_STATUS rewardStatus = REWARD_STATUS::NONE;

 private:
  void Build(const Json& video);
};

using SpreadVideo = std::shared_ptr<UISpreadVideoListItemData>;

// The integer of a value's text, as the video lists read ids and counts; throws when the text is no integer.
int IntegerOf(const Json& value);

}  // namespace Trovi

// By video id, as records are equal.
template <>
struct std::hash<Trovi::UISpreadVideoListItemData> {
  size_t operator()(const Trovi::UISpreadVideoListItemData& record) const noexcept {
    return std::hash<int>{}(record.i_idx);
  }
};
