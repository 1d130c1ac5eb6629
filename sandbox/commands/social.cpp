// The neighbours of data/neighbours.json: their profiles and their basketball scores.

#include "base/calendar.h"
#include "commands/families.h"
#include "commands/older_lists.h"
#include "world/members.h"
#include "world/videos.h"

namespace sandbox {
namespace {

// Shows one person as the caller sees them: "is_following" comes from the caller's own list, the
// rest of the base fields from the person shown.
Json UsersProfile(Call& call) {
  const int64_t number = call.Integer("mb_no");
  const Json* person = FindPerson(call.world, number);
  if (!person) throw Refusal{"error", "회원 정보를 찾을 수 없습니다."};
  // Likes are not read from the person's record but summed over their videos: two videos with 3
  // and 5 give 8, and none gives 0.
  int64_t likes = 0;
  for (const Json& video : Videos(call.world)) {
    if (video.at("mb_no") == number) likes += video.at("like_cnt").get<int64_t>();
  }
  Json profile = {{"mb_profile_img_url", call.world.Url(person->at("picture"))},
                  {"mb_nick", person->at("nickname")},
                  {"mb_profile", person->at("introduction")},
                  {"mb_follower_cnt", CountFollowers(call.world, number)},
                  {"mb_following_cnt", person->at("following").size()},
                  {"mb_like_cnt", likes},
                  {"mb_gender", person->at("gender")},
                  {"is_following", Holds(call.Member().at("following"), number) ? 1 : 0}};
  profile.update(RankingFacts(call, *person));
  // Merged last, so these values win over equal keys from the steps before.
  if (number == call.Member().at("no")) profile.update(OwnProfileFacts(call));
  return profile;
}

// A round lasts a week.
Json GetBasketballRanking(Call& call) {
  // A copy, so that adding the member does not change the shared content.
  Json players = call.world.Content("neighbours");
  players.push_back(call.Member());
  // Highest score first. The sort is stable and the member was added last, so a neighbour with the
  // same score stays ahead.
  std::stable_sort(players.begin(), players.end(), [](const Json& one, const Json& other) {
    return one.at("basketball_best") > other.at("basketball_best");
  });
  Json rows = Json::array();
  for (const Json& player : players) {
    // Ties still get separate ranks: 30, 30 and 20 become 1, 2 and 3.
    rows.push_back({{"ranking", rows.size() + 1},
                    {"mb_id", player.at("id")},
                    {"mb_nick", player.at("nickname")},
                    {"score", player.at("basketball_best")}});
  }
  // The 3 fits day numbers counted from Thursday, 1 January 1970: day 0 gives 3, and day 4, a
  // Monday, gives 0.
  const int64_t days_since_monday = (DayNumber(call.world.Now()) + 3) % 7;
  const int64_t monday = call.world.Now() - days_since_monday * kDay;
  // The round is the ISO week number without a leading zero. `FindBy` can be dereferenced because
  // the member was added to the players above.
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
}

}  // namespace sandbox
