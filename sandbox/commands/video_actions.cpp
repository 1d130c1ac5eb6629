// What a viewer or an uploader does to one video: likes, flags, counts, deletion and comments.

#include "base/calendar.h"
#include "base/text.h"
#include "commands/families.h"
#include "world/progress.h"
#include "world/videos.h"

namespace sandbox {
namespace {

constexpr size_t kLongestComment = 1000;  // in bytes
// One member's comments on one video, so that the comments are bounded as their lengths are.
constexpr int64_t kMostCommentsOfOne = 100;

Json& OthersVideo(Call& call, const char* key) {
  Json& video = VisibleVideo(call.world, call.Member(), call.Integer(key));
  if (video.at("mb_no") == call.Member().at("no")) throw Refusal{"error", "내 영상에는 좋아요를 할 수 없습니다."};
  return video;
}

// Liking twice counts once, and so does taking a like back.
bool SetLike(Call& call, Json& video, bool like) {
  Json& liked = call.Member()["liked_videos"];
  const Json& idx = video.at("idx");
  if (Holds(liked, idx) == like) return false;
  if (like) {
    liked.push_back(idx);
  } else {
    liked.erase(std::ranges::find(liked, idx));
  }
  Increase(video["like_cnt"], like ? 1 : -1);
  return true;
}

// "Y" or "N", as the flag commands send them.
bool YesOrNo(Call& call, const char* key) {
  const std::string& value = call.Text(key);
  if (value != "Y" && value != "N")
    throw Refusal{"bad_request", "요청 값이 올바르지 않습니다. (" + std::string(key) + ")"};
  return value == "Y";
}

// The video's counts after a like, an unlike or a share, which the older feed writes into its rows.
Json CountsOf(const Json& video) {
  return {{"like_cnt", video.at("like_cnt")},
          {"share_cnt", video.at("share_cnt")},
          {"comment_cnt", video.at("comments").size()}};
}

Json LikeVideo(Call& call) {
  Json& video = OthersVideo(call, "idx");
  if (SetLike(call, video, true)) CountActivity(call.world, call.Member(), "givea_heart");
  Json reply = CountsOf(video);
  reply["vip_info"] = call.Member().at("vip_info");
  return reply;
}

Json UnLikeVideo(Call& call) {
  Json& video = OthersVideo(call, "idx");
  SetLike(call, video, false);
  return CountsOf(video);
}

// Switches the like over.
Json SetVideoLike(Call& call) {
  Json& video = OthersVideo(call, "video_idx");
  const bool like = !Holds(call.Member().at("liked_videos"), video.at("idx"));
  if (SetLike(call, video, like) && like) CountActivity(call.world, call.Member(), "givea_heart");
  return {{"like_flag", Flag(like)}};
}

Json SetVideoSecretFlag(Call& call) {
  const bool secret = YesOrNo(call, "secret_flag");
  OwnVideo(call.world, call.Member(), call.Integer("video_idx"))["secret"] = secret;
  return {};
}

Json SetVideoCommentFlag(Call& call) {
  const bool allowed = YesOrNo(call, "comment_flag");
  OwnVideo(call.world, call.Member(), call.Integer("video_idx"))["comments_allowed"] = allowed;
  return {};
}

// An empty place or memo leaves it as it was.
Json SetVideoInfo(Call& call) {
  Json& video = OwnVideo(call.world, call.Member(), call.Integer("video_idx"));
  const bool secret = YesOrNo(call, "secret_flag");
  const bool allowed = YesOrNo(call, "comment_flag");
  YesOrNo(call, "display_flag");
  const std::string& memo = call.Text("memo");
  const std::string& lat = call.Text("lat");
  const std::string& lng = call.Text("lng");
  if (!lat.empty() || !lng.empty()) {
    video["lat"] = call.Real("lat");
    video["lng"] = call.Real("lng");
  }
  if (!memo.empty()) video["memo"] = memo;
  video["secret"] = secret;
  video["comments_allowed"] = allowed;
  return {{"data",
           {{"idx", video.at("idx")},
            {"video", VideoPath(video)},
            {"view_count", video.at("view_cnt")},
            {"like_count", video.at("like_cnt")},
            {"lat", Decimal(video.at("lat"))},
            {"lng", Decimal(video.at("lng"))},
            {"comment_flag", Flag(allowed)}}}};
}

// An uploader's own views are not counted.
Json IncreaseVideosHits(Call& call) {
  Json& video = VisibleVideo(call.world, call.Member(), call.Integer("idx"));
  if (video.at("mb_no") != call.Member().at("no")) Increase(video["view_cnt"]);
  return {};
}

Json IncreaseVideosShare(Call& call) {
  Json& video = VisibleVideo(call.world, call.Member(), call.Integer("idx"));
  Increase(video["share_cnt"]);
  return CountsOf(video);
}

// Its likes go with it.
Json DeleteVideo(Call& call) {
  const Json idx = OwnVideo(call.world, call.Member(), call.Integer("idx")).at("idx");
  Json& videos = Videos(call.world);
  videos.erase(std::ranges::find_if(videos, [&](const Json& video) { return video.at("idx") == idx; }));
  for (auto& [id, member] : call.world.State().at("members").items()) {
    Json& liked = member["liked_videos"];
    if (const auto like = std::ranges::find(liked, idx); like != liked.end()) liked.erase(like);
  }
  return {};
}

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The comment is kept as it was sent; only an empty one, a long one, or one where comments are off is refused.
Json CreateVideoComment(Call& call) {
  Json& video = VisibleVideo(call.world, call.Member(), call.Integer("video_idx"));
  const std::string& content = call.Text("content");
  if (Trimmed(content).empty()) throw Refusal{"error", "댓글 내용을 입력해 주세요."};
  if (content.size() > kLongestComment) throw Refusal{"error", "댓글이 너무 깁니다."};
  if (!video.at("comments_allowed").get<bool>()) throw Refusal{"error", "댓글이 허용되지 않은 영상입니다."};
  const Json& by = call.Member().at("no");
  if (std::ranges::count_if(video["comments"], [&](const Json& each) { return each.at("mb_no") == by; }) >=
      kMostCommentsOfOne) {
    throw Refusal{"error", "이 영상에는 댓글을 더 남길 수 없습니다."};
  }
  const int64_t id = call.world.NextNumber("video_comment");
  video["comments"].push_back(
      {{"id", id}, {"mb_no", call.Member().at("no")}, {"content", content}, {"created_at", call.world.Now()}});
  return {{"comment_id", id}};
}

// Oldest first.
Json VideoComments(Call& call) {
  const Json& video = VisibleVideo(call.world, call.Member(), call.Integer("video_idx"));
  Json comments = Json::array();
  for (const Json& comment : video.at("comments")) {
    comments.push_back({{"id", comment.at("id")},
                        {"mb_no", comment.at("mb_no")},
                        {"content", comment.at("content")},
                        {"created_at", FormatTime(comment.at("created_at"))},
                        {"user", PersonSeenBy(call.world, call.Member(), comment.at("mb_no"))}});
  }
  return {{"comments", comments}};
}

}  // namespace

void AddVideoActionCommands(Routes& routes) {
  routes.ForMembers(403, SetVideoLike);
  routes.ForMembers(406, SetVideoInfo);
  routes.ForMembers(711, SetVideoSecretFlag);
  routes.ForMembers(712, LikeVideo);
  routes.ForMembers(713, UnLikeVideo);
  routes.ForMembers(724, CreateVideoComment);
  routes.ForMembers(725, VideoComments);
  routes.ForMembers(736, IncreaseVideosHits);
  routes.ForMembers(737, IncreaseVideosShare);
  routes.ForMembers(746, DeleteVideo);
  routes.ForMembers(750, SetVideoCommentFlag);
}

}  // namespace sandbox
