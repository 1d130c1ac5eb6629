// The member's own record: everything the app loads after a login, the picture, the introduction and the tutorials.

#include "base/calendar.h"
#include "base/files.h"
#include "commands/families.h"
#include "world/leaflet_mall.h"
#include "world/ledger.h"
#include "world/members.h"
#include "world/points.h"
#include "world/staking.h"
#include "world/tables.h"

namespace sandbox {
namespace {

// As the profile's own field allows.
constexpr size_t kLongestIntroduction = 40;

// Builds the profile block of the load reply from the member's record, the tables and the notices.
// The staking fields are merged in last.
Json MyInfo(World& world, const Json& member) {
  const Json& daily = member.at("daily");
  const int64_t charges_left = daily.at("mileage_charges_left");
  // The next charge's price is found by counting the charges already used. With 3 rows and 3 left
  // it asks for row 1, with 1 left for row 3. With 0 left it asks for row 4, past the last charge,
  // and a null answer makes "need_lp" 0.
  const int64_t charges = std::ssize(TableRows(world, "DailyMonsterLPDataTable"));
  const Json* next_charge = TableRow(world, "DailyMonsterLPDataTable", charges + 1 - charges_left);
  // Goes below zero when fewer notices remain than the member has read: 3 in the content and 5
  // read give -2, which the reply shows as 0.
  const int64_t unread = std::ssize(world.Content("notices")) - member.at("notices_read").get<int64_t>();
  Json info = {{"no", member.at("no")},
               {"id", member.at("id")},
               {"nickname", member.at("nickname")},
               {"gender", member.at("gender")},
               {"phone", PhoneWithoutZero(member)},
               {"profileImageUrl", world.Url(member.at("picture"))},
               {"haveQrbTokenCnt", TokenAmount(member, "QRB").WholeUnits()},
               {"haveCouponCnt", member.at("coupons").size()},
               {"haveFindLeafletCnt", 0},
               {"haveLeafletPoint", member.at("points")},
               {"recommendLeafletPoint", member.at("recommend_points")},
               {"newNotiCount", std::max<int64_t>(0, unread)},
               {"walletAddress", member.at("wallet_address")},
               {"isOTPSetted", Flag(member.at("has_otp"))},
               {"mb_mileage", member.at("mileage")},
               {"mb_mileage_charge_count", charges_left},
               {"need_lp_point", next_charge ? next_charge->at("need_lp") : Json(0)},
               {"daily_monster_is_active", daily.at("monsters_challenged")},
               {"daily_direct_respawn_cnt", daily.at("respawns")},
               {"monthly_buy_coupon_count", CouponsBoughtThisMonth(world, member)},
               {"remaining_reset_time", SecondsToMidnight(world.Now())},
               {"daily_basketball_participation_count", daily.at("basketball_plays_left")},
               {"vip_info", member.at("vip_info")}};
  // `update` overwrites equal keys, so a staking field would replace one of the same name set
  // above.
  info.update(StakingFields(world, member));
  return info;
}

// Pairs each row of the monster table with the member's challenge flag at the same position, so
// the flags must be in table order and at least as many as the rows; `at` throws on a shorter
// list.
Json DailyMonsterList(World& world, const Json& member) {
  Json list = Json::array();
  for (const Json& level : TableRows(world, "DailyMonsterDataTable")) {
    // `list.size()` is read before the row is added, so it is the index of the current row: 0 for
    // the first, 1 for the second.
    list.push_back({{"mileage_point", level.at("mileage_point")},
                    {"monster_type", level.at("serialno")},
                    {"monster_id", level.at("monster_id").at(0)},
                    {"lp_description", level.at("lp_description")},
                    {"is_active", member.at("daily").at("monsters_challenged").at(list.size())}});
  }
  return list;
}

// The token rows follow the configured tokens rather than the member's own holdings, so each
// configured symbol gets a row.
Json GetLoadData(Call& call) {
  const Json& member = call.Member();
  Json symbols = Json::array();
  for (const Json& token : call.world.Content("tokens")) {
    symbols.push_back({{"symbol", token.at("symbol")}, {"remainder_cnt", TokenBalance(member, token.at("symbol"))}});
  }
  return {{"myPage",
           {{"myInfo", MyInfo(call.world, member)},
            {"myLeaflet", Json::array()},
            {"daily_monster_list", DailyMonsterList(call.world, member)},
            {"symbol_list", symbols},
            {"tutorial_status", member.at("tutorial_status")}}}};
}

Json SetMemberProfile(Call& call) {
  // The right side of an assignment is evaluated first, so a text that is refused for its length
  // leaves the old introduction in place.
  call.Member()["introduction"] = call.Text("profile", kLongestIntroduction);
  return {{"profile_url", call.world.Url(call.Member().at("picture"))}};
}

// The picture is stored under the hash of its bytes: the same picture sent twice gives the same
// path, and a changed one gets a new URL. The member's record takes the path only after the write
// has returned.
Json ChangeUserProfileImage(Call& call) {
  const std::string& png = call.File("profile_img").value;
  if (!png.starts_with("\x89PNG\r\n")) throw Refusal{"error", "이미지 파일을 확인해 주세요."};
  const std::string path = "/uploads/" + Sha256Hex(png) + ".png";
  WriteFile(call.world.Setup().data_folder + path, png);
  call.Member()["picture"] = path;
  return {{"profile_img_url", call.world.Url(path)}};
}

// The app names a tutorial by its place in this list, counted from 1, so type 2 marks
// "monster_hunting". Reordering the names would change what each number means. "COMPLETE" and
// "SKIP" both store 1.
Json SetTutorialStatus(Call& call) {
  constexpr std::array kTutorials = {"main", "monster_hunting", "ar_basketball", "ar_token", "monster_boss", "wallet",
                                     "vip"};
  const int64_t type = call.Integer("tutorial_type");
  const std::string& status = call.Text("status");
  // The range must be checked before `type - 1` is used as an index.
  if (type < 1 || type > std::ssize(kTutorials) || (status != "COMPLETE" && status != "SKIP")) {
    throw Refusal{"error", "알 수 없는 튜토리얼입니다."};
  }
  call.Member()["tutorial_status"][kTutorials[type - 1]] = 1;
  return {};
}

// Pays once per member: the flag set here turns a later request into the "overlap" refusal.
Json RewardQuizTutorial(Call& call) {
  Json& member = call.Member();
  if (member.at("quiz_rewarded")) throw Refusal{"overlap", "이미 보상을 받았습니다."};
  member["quiz_rewarded"] = true;
  const int64_t reward = call.world.Content("rules").at("quiz_points");
  return {{"my_leaflet_point", EarnPoints(call.world, member, reward, "퀴즈 튜토리얼 완료")}};
}

}  // namespace

// Each of these handlers reads or changes `call.Member()`, hence `ForMembers`.
void AddProfileCommands(Routes& routes) {
  routes.ForMembers(112, RewardQuizTutorial);
  routes.ForMembers(114, SetTutorialStatus);
  routes.ForMembers(201, GetLoadData);
  routes.ForMembers(411, SetMemberProfile);
  routes.ForMembers(745, ChangeUserProfileImage);
}

}  // namespace sandbox
