// The neighbours of data/neighbours.json: their videos, their profiles and their basketball scores.

#include "base/calendar.h"
#include "commands/families.h"
#include "commands/paging.h"
#include "world/members.h"

namespace sandbox {
namespace {

std::vector<const Json*> VideosOfKind(Call& call) {
  const std::string& kind = call.Text("data_type");
  if (kind != "latest" && kind != "best" && kind != "follow") throw Refusal{"error", "알 수 없는 영상 목록입니다."};
  std::vector<const Json*> videos;
  for (const Json& video : call.world.Content("videos")) {
    if (kind != "follow" || Holds(call.Member().at("following"), video.at("mb_no"))) videos.push_back(&video);
  }
  if (kind == "best") {
    std::ranges::stable_sort(videos, std::greater(),
                             [](const Json* video) -> int64_t { return video->at("like_cnt"); });
  }
  return videos;
}

Json VideoRow(Call& call, Json video) {
  const Json* author = FindBy(call.world.Content("neighbours"), "no", video.at("mb_no"));
  if (!author) throw std::runtime_error("a video has no author");
  const Json& member = call.Member();
  const Json user = {{"mb_nick", author->at("nickname")},
                     {"profile_img_url", call.world.Url(author->at("picture"))},
                     {"is_following", Flag(Holds(member.at("following"), author->at("no")))}};
  const Json sound = {{"singer_name", author->at("nickname")},
                      {"title", "오리지널 사운드"},
                      {"album_image_url", user.at("profile_img_url")}};
  video.update({{"comment_flag", "true"},
                {"button_str", ""},
                {"content_url", ""},
                {"video_url", "videos/" + Dump(video.at("idx")) + ".mp4"},
                {"share_url", call.world.Url("/pages/video")},
                {"is_like", Flag(Holds(member.at("liked_videos"), video.at("idx")))},
                {"user", user},
                {"sound", sound}});
  return video;
}

Json GetVideosList(Call& call) {
  const std::vector<const Json*> videos = VideosOfKind(call);
  const Page page = NumberedPage(call, std::ssize(videos));
  Json rows = Json::array();
  for (int64_t index = page.first; index < page.end; ++index) rows.push_back(VideoRow(call, *videos[index]));
  return {{"is_page", page.Number()}, {"total_count", page.total}, {"total_page", page.Count()}, {"videos", rows}};
}

Json UsersProfile(Call& call) {
  const int64_t number = call.Integer("mb_no");
  const Json* person = FindMember(call.world, "no", number);
  if (!person) person = FindBy(call.world.Content("neighbours"), "no", number);
  if (!person) throw Refusal{"error", "회원 정보를 찾을 수 없습니다."};
  int64_t likes = 0;
  for (const Json& video : call.world.Content("videos")) {
    if (video.at("mb_no") == number) likes += video.at("like_cnt").get<int64_t>();
  }
  const auto follows = [&](const Json& other) { return Holds(other.at("following"), number); };
  return {{"mb_profile_img_url", call.world.Url(person->at("picture"))},
          {"mb_nick", person->at("nickname")},
          {"mb_profile", person->at("introduction")},
          {"mb_follower_cnt", std::ranges::count_if(call.world.Content("neighbours"), follows) +
                                  std::ranges::count_if(call.world.State().at("members"), follows)},
          {"mb_following_cnt", person->at("following").size()},
          {"mb_like_cnt", likes},
          {"mb_gender", person->at("gender")},
          {"is_following", follows(call.Member()) ? 1 : 0}};
}

// A round lasts a week.
Json GetBasketballRanking(Call& call) {
  Json players = call.world.Content("neighbours");
  players.push_back(call.Member());
  std::stable_sort(players.begin(), players.end(), [](const Json& one, const Json& other) {
    return one.at("basketball_best") > other.at("basketball_best");
  });
  Json rows = Json::array();
  for (const Json& player : players) {
    rows.push_back({{"ranking", rows.size() + 1},
                    {"mb_id", player.at("id")},
                    {"mb_nick", player.at("nickname")},
                    {"score", player.at("basketball_best")}});
  }
  const int64_t days_since_monday = (DayNumber(call.world.Now()) + 3) % 7;
  const int64_t monday = call.world.Now() - days_since_monday * kDay;
  return {{"round", FormatTime(monday, "%-V")},
          {"ranking_data", rows},
          {"my_ranking_data", *FindBy(rows, "mb_id", call.Member().at("id"))},
          {"start_date", FormatDate(monday)},
          {"end_date", FormatDate(monday + 6 * kDay)}};
}

}  // namespace

void AddSocialCommands(Routes& routes) {
  routes.ForMembers(314, GetBasketballRanking);
  routes.ForMembers(726, UsersProfile);
  routes.ForMembers(762, GetVideosList);
}

}  // namespace sandbox
