/*
 * Finds videos in the state and the people around them, and decides who may see or change a video.
 * The lookups build on each other: OwnVideo goes through VisibleVideo, and that through Videos, so
 * whichever runs first copies the content into the state.
 */
#include "world/videos.h"

#include "base/calendar.h"
#include "base/refusal.h"
#include "world/members.h"

namespace sandbox {

Json& Videos(World& world) {
  Json& state = world.State();
  // Copied once, so later changes live in the state and the cached content stays as it was. The
  // comment ids come from a counter in the state, so a later number from the same counter does not
  // repeat one.
  if (!state.contains("videos")) {
    state["videos"] = world.Content("videos");
    for (Json& video : state["videos"]) {
      for (Json& comment : video.at("comments")) comment["id"] = world.NextNumber("video_comment");
    }
  }
  return state["videos"];
}

bool IsVisibleTo(const Json& video, const Json& member) {
  return !video.at("secret").get<bool>() || video.at("mb_no") == member.at("no");
}

Json& VisibleVideo(World& world, const Json& member, int64_t idx) {
  Json* video = FindBy(Videos(world), "idx", idx);
  // A missing video and another member's secret get the same message, so the reply does not reveal
  // that the secret one exists.
  if (!video || !IsVisibleTo(*video, member)) throw Refusal{"error", "영상을 찾을 수 없습니다."};
  return *video;
}

Json& OwnVideo(World& world, const Json& member, int64_t idx) {
  // Another member's secret is refused here as not found; the ownership message below is only for
  // videos the member can see.
  Json& video = VisibleVideo(world, member, idx);
  if (video.at("mb_no") != member.at("no")) throw Refusal{"error", "내 영상만 바꿀 수 있습니다."};
  return video;
}

const Json* FindPerson(World& world, int64_t number) {
  if (const Json* member = FindMember(world, "no", number)) return member;
  return FindBy(world.Content("neighbours"), "no", number);
}

Json PersonSeenBy(World& world, const Json& viewer, int64_t number) {
  const Json* person = FindPerson(world, number);
  if (!person) return {{"mb_nick", "알 수 없음"}, {"profile_img_url", ""}, {"is_following", "false"}};
  return {{"mb_nick", person->at("nickname")},
          {"profile_img_url", world.Url(person->at("picture"))},
          {"is_following", Flag(Holds(viewer.at("following"), number))}};
}

const Json& LikedVideos(const Json& person) {
  // Static, so that the returned reference outlives the call.
  static const Json kNone = Json::array();
  return person.contains("liked_videos") ? person.at("liked_videos") : kNone;
}

std::string PostedDate(const Json& video) { return FormatTime(video.at("posted_at")); }
std::string VideoPath(const Json& video) { return "videos/" + video.at("clip").get<std::string>() + ".mp4"; }
std::string ThumbnailPath(const Json& video) { return kClipThumbnails + video.at("clip").get<std::string>() + ".jpg"; }

}  // namespace sandbox
