// My page's lists on the older screens: the text-cursor paging of the member's own, liked and messaged videos, the
// video messages, and the upload rewards of the member's own videos.

#include "world/my_page.h"

#include <algorithm>

#include "base/calendar.h"
#include "base/text.h"
#include "commands/families.h"
#include "commands/older_lists.h"
#include "commands/paging.h"
#include "world/points.h"
#include "world/videos.h"

namespace sandbox {
namespace {

// CursorOf appends this and ReadCursor demands it, so a change here turns away cursors already
// handed out.
constexpr char kZone[] = "+09:00";

// "1234@2026-03-02T09:00:00+09:00": the last video held. The '+' reads as a space unless the app escaped the
// cursor before its form escaped it again.
std::string CursorOf(const Json& video) {
  return std::to_string(video.at("idx").get<int64_t>()) + "@" + FormatTime(video.at("posted_at"), "%Y-%m-%dT%H:%M:%S") +
         kZone;
}

// The place of the last video held, not an index into the list, so videos added at the head
// between two pages shift nothing.
struct Cursor {
  int64_t idx = 0;
  std::string date;  // as PostedDate writes it; empty for the first page
};

// Turns "1234@2026-03-02T09:00:00+09:00" into idx 1234 and date "2026-03-02 09:00:00", the form
// AfterLastHeld compares with. An empty cursor gives the empty date that asks for the first page.
Cursor ReadCursor(const Call& call) {
  // These screens escape the cursor once more than the form does, so one more decoding is due
  // here.
  const std::string text = PercentDecode(call.request.Value("end_cursor"));
  if (text.empty()) return {};
  const size_t at = text.find('@');
  const std::optional<int64_t> idx = ParseInteger(text.substr(0, at));
  const std::string moment = at == std::string::npos ? "" : text.substr(at + 1);
  // The moment must have 25 characters: 10 of date, the T, 8 of time and 6 of zone. The length is
  // tested before `moment[10]` is read, and a text without '@' leaves the moment empty and fails
  // here too.
  if (!idx || moment.size() != 25 || moment[10] != 'T' || !moment.ends_with(kZone)) {
    throw Refusal{"bad_request", "요청 값이 올바르지 않습니다. (end_cursor)"};
  }
  return {*idx, moment.substr(0, 10) + " " + moment.substr(11, 8)};
}

Json VideoMessageList(Call& call) {
  Json& member = call.Member();
  SeedMyPage(call.world, member);
  const Json& sent = VideoMessages(member);
  // Being in the sent list is not enough: a video that the member may no longer see drops out of
  // the page.
  std::vector<const Json*> videos = VideosWhere(
      call.world, [&](const Json& video) { return Holds(sent, video.at("idx")) && IsVisibleTo(video, member); });
  return OlderCursorPage(call, videos, OlderVideoRow);
}

// An own video whose upload reward is in that state.
Json& RewardedVideo(Call& call, const char* status) {
  Json& video = OwnVideo(call.world, call.Member(), call.Integer("idx"));
  // The stored status is the only guard against a second claim. A video without one reads as ""
  // and is refused as well.
  if (video.value("reward_lp_status", "") != status) throw Refusal{"error", "이미 처리된 영상 보상입니다."};
  return video;
}

Json ClaimUploadReward(Call& call) {
  Json& video = RewardedVideo(call, "waiting_to_receive");
  // Read before the status changes, so a video lacking the amount throws while its reward is still
  // waiting.
  const int64_t amount = video.at("reward_lp_amount");
  video["reward_lp_status"] = "received";
  const int64_t points = EarnPoints(call.world, call.Member(), amount, "영상 업로드 보상");
  return {{"result_text", WithCommas(amount) + " LP를 받았어요!"}, {"mb_leaflet_point", points}};
}

Json ConfirmNoReward(Call& call) {
  RewardedVideo(call, "no_reward")["reward_lp_status"] = "no_reward_confirmed";
  return {{"result_text", "보상 없음을 확인했어요."}};
}

}  // namespace

// Selects by owner alone, without the IsVisibleTo test of VideoMessageList, which is how secret
// videos stay in.
Json MyOlderVideos(Call& call, VideoRow row) {
  Json& member = call.Member();
  SeedMyPage(call.world, member);
  const Json& me = member.at("no");
  return OlderCursorPage(call, VideosWhere(call.world, [&](const Json& video) { return video.at("mb_no") == me; }),
                         row);
}

// The rank is one more than the number of people with a strictly higher best, so equals share a
// place: bests of 30, 20, 20 and 10 rank 1, 2, 2 and 4.
Json RankingFacts(Call& call, const Json& person) {
  const int64_t best = person.at("basketball_best");
  const auto better = [&](const Json& other) { return other.at("basketball_best").get<int64_t>() > best; };
  const int64_t rank = best == 0 ? 0
                                 : 1 + std::ranges::count_if(call.world.Content("neighbours"), better) +
                                       std::ranges::count_if(call.world.State().at("members"), better);
  return {{"mb_basketball_ranking", rank}, {"mb_boss_ranking", 0}};
}

Json OwnProfileFacts(Call& call) {
  const Json& member = call.Member();
  return {{"mb_id", member.at("id")}, {"mb_ib_count", 0}, {"mb_coupon_count", member.at("coupons").size()}};
}

// Relies on `videos` being sorted newest first, with the higher number first within one moment.
// Dates are compared as text, which follows time because each part has a fixed width.
DatedSlice AfterLastHeld(const std::vector<const Json*>& videos, const std::string& date, int64_t idx, int64_t size) {
  DatedSlice slice;
  for (const Json* video : videos) {
    const std::string posted = PostedDate(*video);
    // With 1234 held, video 1240 of the same second is skipped and 1230 is taken. The held video
    // itself need not be in the list any more.
    if (!date.empty() && !(posted < date || (posted == date && video->at("idx") < idx))) continue;
    // `more` is set only on meeting a further video that would belong to the page, so exactly
    // `size` remaining videos report no next page.
    if (std::ssize(slice.videos) == size) {
      slice.more = true;
      break;
    }
    slice.videos.push_back(video);
  }
  return slice;
}

Json OlderCursorPage(Call& call, const std::vector<const Json*>& videos, VideoRow row) {
  const Cursor cursor = ReadCursor(call);
  const DatedSlice slice = AfterLastHeld(videos, cursor.date, cursor.idx, PageSize(call));
  const int64_t me = call.Member().at("no");
  Json rows = Json::array();
  std::string end_cursor;
  for (const Json* video : slice.videos) {
    Json each = row(call, *video);
    // These screens put the thumbnail below the content host, beside the clip.
    each["thumb_url"] = "videos/" + video->at("clip").get<std::string>() + ".jpg";
    // The owner test keeps reward facts out of rows about other people's videos, which
    // VideoMessageList can bring here.
    if (video->at("mb_no") == me && video->contains("reward_lp_status")) {
      each["reward_lp_status"] = video->at("reward_lp_status");
      each["reward_lp_amount"] = video->at("reward_lp_amount");
    }
    rows.push_back(each);
    // Overwritten by each row, so the last one sent remains.
    end_cursor = CursorOf(*video);
  }
  // A page without rows would otherwise return an empty cursor, which asks for the first page
  // again; the request's own value goes back instead.
  if (end_cursor.empty()) end_cursor = call.request.Value("end_cursor");
  const std::string hosts = call.world.Url("/contents/live/");
  return {{"host_url", {{"amazon", hosts}, {"cdn", hosts}}},
          {"videos", rows},
          {"page_info", {{"next_page", Flag(slice.more)}, {"end_cursor", end_cursor}}}};
}

void AddMyPageCommands(Routes& routes) {
  routes.ForMembers(277, VideoMessageList);
  routes.ForMembers(748, ClaimUploadReward);
  routes.ForMembers(749, ConfirmNoReward);
}

}  // namespace sandbox
