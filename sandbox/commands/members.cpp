// The follow graph and the member search. The player's own "following" list is the graph's only changing edge set:
// a neighbour's followers are counted from everyone's lists, so a follow moves both sides' counts at once. Nobody is
// told another member's login or phone number.

#include "world/members.h"

#include "base/text.h"
#include "commands/families.h"
#include "commands/older_lists.h"
#include "commands/people.h"
#include "world/videos.h"

namespace sandbox {
namespace {

constexpr int64_t kMostFound = 50;

// A row of a follow list or of the search, as the viewer sees that person.
Json SmallRow(Call& call, const Json& person) {
  const int64_t number = person.at("no");
  return {{"mb_no", number},
          {"mb_nick", person.at("nickname")},
          {"mb_profile_img_url", call.world.Url(person.value("picture", std::string("/pictures/avatar/default.png")))},
          {"is_following", Flag(Holds(call.Member().at("following"), number))},
          {"mb_id", ""}};
}

// Every neighbour and member, by number.
std::vector<const Json*> Everyone(World& world) {
  std::vector<const Json*> people;
  for (const Json& neighbour : world.Content("neighbours")) people.push_back(&neighbour);
  for (const Json& member : world.State().at("members")) people.push_back(&member);
  std::ranges::sort(people, {}, [](const Json* person) { return person->at("no").get<int64_t>(); });
  return people;
}

Json FollowersOf(Call& call, int64_t number) {
  Json rows = Json::array();
  for (const Json* person : Everyone(call.world)) {
    if (Holds(person->at("following"), number)) rows.push_back(SmallRow(call, *person));
  }
  return rows;
}

Json FollowingsOf(Call& call, const Json& person) {
  Json rows = Json::array();
  for (const Json& number : person.at("following")) {
    if (const Json* followed = FindPerson(call.world, number)) rows.push_back(SmallRow(call, *followed));
  }
  return rows;
}

Json FollowUser(Call& call) {
  const Json& person = PersonAsked(call, "mb_no");
  Json& following = call.Member()["following"];
  if (person.at("no") == call.Member().at("no")) throw Refusal{"error", "나 자신은 팔로우할 수 없습니다."};
  if (!Holds(following, person.at("no"))) following.push_back(person.at("no"));
  return Json::object();
}

Json UnFollowUser(Call& call) {
  const int64_t number = PersonAsked(call, "mb_no").at("no");
  Json& following = call.Member()["following"];
  if (const auto found = std::ranges::find(following, Json(number)); found != following.end()) following.erase(found);
  return Json::object();
}

Json UsersFollowers(Call& call) { return {{"followers", FollowersOf(call, PersonAsked(call, "mb_no").at("no"))}}; }
Json UsersFollowings(Call& call) { return {{"followings", FollowingsOf(call, PersonAsked(call, "mb_no"))}}; }
Json MyFollowers(Call& call) { return {{"followers", FollowersOf(call, call.Member().at("no"))}}; }
Json MyFollowing(Call& call) { return {{"followings", FollowingsOf(call, call.Member())}}; }

// Nicknames holding the keyword, by number, each page after the last number of the one before; the older friend
// search sends no number and pages by a text cursor instead.
Json RetrieveUsers(Call& call) {
  if (call.request.Find("last_mb_no") == nullptr) return SearchMembersByCursor(call);
  const std::string& keyword = call.Text("keyword");
  const int64_t after = call.Integer("last_mb_no");
  const int64_t limit = std::clamp<int64_t>(call.Integer("limit"), 1, kMostFound);
  const int64_t me = call.Member().at("no");
  std::vector<const Json*> found;
  for (const Json* person : Everyone(call.world)) {
    const int64_t number = person->at("no");
    if (number == me || number <= after) continue;
    if (person->at("nickname").get<std::string>().find(keyword) != std::string::npos) found.push_back(person);
  }
  Json users = Json::array();
  for (size_t i = 0; i < found.size() && static_cast<int64_t>(i) < limit; ++i)
    users.push_back(SmallRow(call, *found[i]));
  const bool more = static_cast<int64_t>(found.size()) > limit;
  const int64_t last = users.empty() ? 0 : users.back().at("mb_no").get<int64_t>();
  return {{"users", users}, {"page_info", {{"next_page", Flag(more)}, {"end_cursor", {{"mb_no", last}}}}}};
}

}  // namespace

void AddMemberCommands(Routes& routes) {
  routes.ForMembers(703, RetrieveUsers);
  routes.ForMembers(714, FollowUser);
  routes.ForMembers(715, UnFollowUser);
  routes.ForMembers(716, UsersFollowers);
  routes.ForMembers(717, UsersFollowings);
  routes.ForMembers(738, MyFollowers);
  routes.ForMembers(739, MyFollowing);
}

}  // namespace sandbox
