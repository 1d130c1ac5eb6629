/*
 * Turns a server's video object into a record: the constructor hands it to Build, which joins a
 * host from SpreadPageDataManager to the file paths and reads the counters, flags and reward
 * state. The helpers throw on a missing key or a bad number, but the constructor logs the fault
 * and keeps the record partly filled. The JSON is kept beside the fields, and the challenge and
 * hashtag getters read it on each call.
 */
#include "feed/spread/spread_video_record.h"

#include <stdexcept>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "feed/spread/spread_page_data.h"

namespace Trovi {
namespace {

const Json& Required(const Json& video, std::string_view key) {
  if (!video.Has(key)) throw std::runtime_error(Format("no key {0}", key));
  return video[key];
}

bool IsTrueText(const Json& value) { return ToLower(value.AsString()) == "true"; }

}  // namespace

int IntegerOf(const Json& value) {
  const std::string text = value.AsString();
  // Text such as "abc" throws instead of reading as 0, so a bad id cannot pass for video 0.
  const auto number = ParseInt<int>(text);
  if (!number) throw std::runtime_error(Format("\"{0}\" is no integer", text));
  return *number;
}

UISpreadVideoListItemData::UISpreadVideoListItemData(int idx, const Json& video, VIDEO_LIST_TYPE listType,
                                                     std::string content)
    : ViewListItemData(idx, std::move(content)), videoListType(listType) {
  if (video.IsNull()) return;
  try {
    Build(video);
  } catch (const std::exception& error) {
    Log::Error(std::string("::Exception UISpreadVideoListItemData>construct :") + error.what());
  }
  // Set even after a fault, so the tag and link getters still work on a record whose Build stopped
  // early.
  json_data = video;
}

// The first fault ends the filling: without `like_cnt`, the addresses and `i_mbNo` are set, but
// the counts stay 0, the flags false and the reward NONE.
void UISpreadVideoListItemData::Build(const Json& video) {
  const std::string host = GetHostURL(video);
  s_videoURL = Format("{0}{1}", host, Required(video, "video_url").AsString());
  s_thumbURL = Format("{0}{1}", host, Required(video, "thumb_url").AsString());
  i_mbNo = IntegerOf(Required(video, "mb_no"));
  i_likeCnt = IntegerOf(Required(video, "like_cnt"));
  i_shareCnt = IntegerOf(Required(video, "share_cnt"));
  i_commentCnt = IntegerOf(Required(video, "comment_cnt"));
  b_commentSecret = IsTrueText(Required(video, "comment_flag"));
  b_secretVideo = IsTrueText(Required(video, "secret_flag"));
  b_isNew = video.Has("is_new") && ToLower(video["is_new"].AsString()) == "y";
  rewardStatus = UpdateRewardStatus(video);
}

// Nothing here can fail to read: every JSON value has a text, so no error needs catching.
std::string UISpreadVideoListItemData::GetHostURL(const Json& video) {
  const std::string fallback = SpreadPageDataManager::s_host_amazon();
  // Without `upload_type` the first host serves; with it, "Amazon" in any letter case picks that
  // host and other text picks the second.
  if (!video.Has("upload_type")) return fallback;
  return ToLower(video["upload_type"].AsString()) == "amazon" ? SpreadPageDataManager::s_host_amazon()
                                                              : SpreadPageDataManager::s_host_cdn();
}

// Matched in exact letter case, unlike the flags, and an unknown status reads as NONE. Through
// UpdateRewardState, a reply without the key also resets an earlier status to NONE.
UISpreadVideoListItemData::REWARD_STATUS UISpreadVideoListItemData::UpdateRewardStatus(const Json& video) {
  if (!video.Has("reward_lp_status")) return REWARD_STATUS::NONE;
  const std::string status = video["reward_lp_status"].AsString();
  if (status == "waiting") return REWARD_STATUS::WAITING;
  if (status == "waiting_to_receive") return REWARD_STATUS::WAITING_RECEIVE;
  if (status == "received") return REWARD_STATUS::RECEIVED;
  if (status == "no_reward") return REWARD_STATUS::NO_REWARD;
  if (status == "no_reward_confirmed") return REWARD_STATUS::NO_REWARD_CONFIRM;
  return REWARD_STATUS::NONE;
}

UISpreadVideoListItemData::CHALLENGE_TYPE UISpreadVideoListItemData::GetChallengeType() const {
  // A tag wins over a link when both are filled; an empty text counts as absent.
  if (json_data.Has("tag") && !json_data["tag"].AsString().empty()) return CHALLENGE_TYPE::CHALLENGE_TAG;
  if (json_data.Has("content_url") && !json_data["content_url"].AsString().empty()) return CHALLENGE_TYPE::LAUNCH_TYPE;
  return CHALLENGE_TYPE::NONE;
}

std::string UISpreadVideoListItemData::GetHashtag() const {
  return json_data.Has("tag") ? json_data["tag"].AsString() : "";
}

std::string UISpreadVideoListItemData::GetChallengeData_tag() const {
  try {
    // Differs from GetHashtag only in logging a warning when the key is missing; both then give an
    // empty text.
    return Required(json_data, "tag").AsString();
  } catch (const std::exception& error) {
    Log::Warning(std::string("<color=red>::Exception UISpreadVideoListItemData>GetChallengeData_tag ") + error.what() +
                 "</color>");
    return "";
  }
}

std::string UISpreadVideoListItemData::GetChallengeData_linkURL() const {
  try {
    return Required(json_data, "content_url").AsString();
  } catch (const std::exception& error) {
    Log::Warning(std::string("<color=red>::Exception UISpreadVideoListItemData>GetChallengeData_linkURL ") +
                 error.what() + "</color>");
    return "";
  }
}

}  // namespace Trovi
