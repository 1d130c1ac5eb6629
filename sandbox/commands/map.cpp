// What stands on the map: the stores' spots and events, and each member's summoned monsters.

#include <cmath>
#include <limits>
#include <numbers>
#include <tuple>

#include "base/calendar.h"
#include "commands/families.h"
#include "world/batteries.h"
#include "world/hunts.h"
#include "world/points.h"
#include "world/spots.h"
#include "world/tables.h"

namespace sandbox {
namespace {

// How far from a monster the server still lets a hunt begin: the app's own radar, and some slack for the GPS.
constexpr double kReachMetres = 600;

Place MapPlace(Call& call, std::string_view lat_key, std::string_view lng_key) {
  const Place place{call.Real(lat_key), call.Real(lng_key)};
  if (!(std::abs(place.lat) <= 86 && std::abs(place.lng) <= 180))
    throw Refusal{"bad_request", "위치를 확인할 수 없습니다."};
  return place;
}

Json MonsterAtSpot(World& world, const Json& spot) {
  const Json& event = spot.at("event");
  const Json* balance = TableRow(world, "MonsterBalancingDataTable", event.at("balance_serialno"));
  return {{"evt_idx", event.at("evt_idx")},
          {"idx", spot.at("idx")},
          {"serialNo", balance ? balance->at("monster_no") : Json(0)},
          {"balance_serialno", event.at("balance_serialno")},
          {"store_logo", event.at("logo")}};
}

Json TokensAtSpot(const Json& spot) {
  const Json& event = spot.at("event");
  return {{"st_no", event.at("st_no")}, {"evt_idx", event.at("evt_idx")},      {"spot_idx", spot.at("idx")},
          {"imgUrl", event.at("logo")}, {"distance", event.at("distance")},    {"st_evt_type", event.at("st_evt_type")},
          {"mb_id", event.at("name")},  {"mb_profile_image", event.at("logo")}};
}

Json GetRangeMapData(Call& call) {
  const Json hunted = call.Member().at("daily").value("store_monsters_hunted", Json::array());
  Json tokens = Json::array(), monsters = Json::array(), events = Json::array();
  for (const Json& spot : SpotsAround(call.world, MapPlace(call, "centerLat", "centerLng"))) {
    const Json& event = spot.at("event");
    if (event.at("type") != "Monster") {
      tokens.push_back(WithPlace(TokensAtSpot(spot), PlaceOf(spot)));
    } else if (!Holds(hunted, spot.at("idx"))) {
      monsters.push_back(WithPlace(MonsterAtSpot(call.world, spot), PlaceOf(spot)));
      if (FindBy(events, "evt_idx", event.at("evt_idx"))) continue;
      events.push_back({{"evt_idx", event.at("evt_idx")},
                        {"evt_name", event.at("title")},
                        {"evt_contents", event.at("contents")},
                        {"leaflet_gain_type", 0}});
    }
  }
  return {{"tokenData", tokens}, {"monsterData", monsters}, {"eventData", events}};
}

// The events never end: each began a week ago and has three to go.
std::string EventStart(const World& world) { return FormatDate(world.Now() - 7 * kDay); }
std::string EventEnd(const World& world) { return FormatDate(world.Now() + 21 * kDay); }

Json GetAllStoreEventDatas(Call& call) {
  Json list = Json::array();
  for (const char* group : {"events", "announced_events"}) {
    for (const Json& event : call.world.Content("map").at(group)) {
      if (!event.contains("title")) continue;  // A member's own spot.
      list.push_back({{"evt_idx", event.at("evt_idx")},
                      {"event_type", event.at("type")},
                      {"store_name", event.at("name")},
                      {"store_logo", event.at("logo")},
                      {"event_image", event.at("image")},
                      {"event_start_date", EventStart(call.world)},
                      {"event_end_date", EventEnd(call.world)},
                      {"event_title", event.at("title")},
                      {"event_contents", event.at("contents")},
                      {"event_notice_url", call.world.Url("/pages/partner-stores")},
                      {"st_origin_logo", event.at("logo")}});
    }
  }
  return {{"list", list}};
}

const Json& TokenStore(Call& call) {
  const Json* event = FindStoreEvent(call.world, "st_no", call.Integer("st_no"));
  if (!event || !event->contains("tokens")) throw Refusal{"no_store", "종료된 이벤트입니다."};
  return *event;
}

Json GetStoreRemainderToken(Call& call) {
  Json stock = TokenStore(call).at("tokens");
  stock["remainder_token"] = stock.at("total_token").get<int64_t>() - stock.at("issue_token").get<int64_t>();
  return {{"tokens", Json::array({stock})}};
}

Json GetStoreProductList(Call& call) {
  const Json& event = TokenStore(call);
  return {{"st_no", event.at("st_no")},
          {"evt_idx", call.Integer("evt_idx")},
          {"spot_idx", call.Integer("spot_idx")},
          {"event_start_date", EventStart(call.world)},
          {"event_end_date", EventEnd(call.world)},
          {"st_img_dataset", ""},
          {"product_list", event.value("products", Json::array())}};
}

// How much room a monster at `place` leaves to the stores and to the monsters placed before it: 1 or more is enough.
double RoomAt(Place place, const std::vector<Place>& taken) {
  double room = std::numeric_limits<double>::infinity();
  for (const Place other : taken) room = std::min(room, RoomBetween(place, other));
  return room;
}

// A sunflower spiral keeps them apart, with the first few within reach. Where a store or another monster stands, a
// monster turns on round its ring, or steps a little in, to the first place with room, or else the roomiest.
// The dice turn the spiral and choose who comes.
Json SummonAround(World& world, Place member) {
  constexpr double kGoldenAngle = 137.5;
  constexpr double kNudgeDegrees = 22.5;
  constexpr int kNudges = 16;
  constexpr double kSteps[] = {0, -30};  // metres out from the ring: inwards keeps the first few within reach
  const Json& rules = world.Content("map").at("summoning");
  const double turn = static_cast<double>(world.Roll(0, 359));
  std::vector<Place> taken = ListedPlaces(world);
  for (const Json& spot : SpotsAround(world, member)) taken.push_back(PlaceOf(spot));
  Json monsters = Json::array();
  for (const Json& ring : rules.at("monsters")) {
    const double metres = ring.at("metres");
    const double start = turn + kGoldenAngle * static_cast<double>(monsters.size());
    Place best = member;
    double bestRoom = -1;
    for (const double step : kSteps) {
      for (int nudge = 0; nudge < kNudges && bestRoom < 1; ++nudge) {
        const double angle = (start + kNudgeDegrees * nudge) * std::numbers::pi / 180;
        const Place place = Moved(member, (metres + step) * std::sin(angle), (metres + step) * std::cos(angle));
        const double room = RoomAt(place, taken);
        if (room > bestRoom) std::tie(best, bestRoom) = std::pair(place, room);
      }
    }
    taken.push_back(best);
    const Json& choices = ring.at("serialnos");
    const Json monster = {{"monster_idx", world.NextNumber("summoned_monster")},
                          {"is_status", 0},
                          {"serialno", choices.at(static_cast<size_t>(world.Roll(0, std::ssize(choices) - 1)))}};
    monsters.push_back(WithPlace(monster, best));
  }
  return {{"monsters", monsters}, {"regen_at", world.Now() + rules.at("regen_time").get<int64_t>()}};
}

void PayForRespawn(World& world, Json& member) {
  Json& used = member["daily"]["respawns"];
  const Json* price = TableRow(world, "DailyRespawnLPDataTable", used.get<int64_t>() + 1);
  if (!price) throw Refusal{"respawn_limit", "오늘의 재소환 횟수를 모두 사용했습니다."};
  SpendPoints(world, member, price->at("need_lp"), "몬스터 재소환");
  Increase(used);
}

Json RenewalMonsterPosition(Call& call) {
  Json& member = call.Member();
  const Place place = MapPlace(call, "user_lat", "user_lng");
  const bool paid = call.Integer("type") == 1;
  if (paid) PayForRespawn(call.world, member);
  const int64_t now = call.world.Now();
  Json& summoned = member["summoned"];
  if (paid || summoned.is_null() || now >= summoned.at("regen_at")) summoned = SummonAround(call.world, place);
  return {{"summon_random_monster", summoned.at("monsters")},
          {"remainder_regen_time", summoned.at("regen_at").get<int64_t>() - now}};
}

[[noreturn]] void MonsterGone() { throw Refusal{"monster_empty", "몬스터가 이미 사라졌습니다."}; }

// The reply's mileage is the member's after the start, which a hunt on the map raises.
Json StartedHunt(Json& member, Json started) {
  started["mb_mileage"] = member.at("mileage");
  return started;
}

// What a hunt on the map costs and earns as it begins; the guided first hunt is free.
void PayForHunt(Call& call, int64_t batteries) {
  SpendBatteries(call.world, call.Member(), batteries);
  EarnHuntMileage(call.world, call.Member());
}

// A store's monster, once a day for each member; trying counts, whatever the hunt's end.
Json GetRandomMonster(Call& call) {
  Json& member = call.Member();
  const Place user = MapPlace(call, "user_lat", "user_lng");
  const Json spot = FindSpot(call.world, call.Integer("monster_idx"));
  Json& hunted = member["daily"]["store_monsters_hunted"];
  if (hunted.is_null()) hunted = Json::array();
  if (spot.is_null() || spot.at("event").at("type") != "Monster" || Holds(hunted, spot.at("idx"))) MonsterGone();
  if (MetresBetween(user, PlaceOf(spot)) > kReachMetres) throw Refusal{"too_far", "몬스터가 너무 멀리 있습니다."};
  const Json& event = spot.at("event");
  const Json* balance = TableRow(call.world, "MonsterBalancingDataTable", event.at("balance_serialno"));
  if (!balance) MonsterGone();
  PayForHunt(call, call.world.Content("rules").at("store_monster_batteries"));
  hunted.push_back(spot.at("idx"));
  // A store that offers a coupon gives it in place of the bounty; the hunt keeps it for its end.
  Json hunt = WithPlace({{"kind", "map"}, {"serialno", event.at("balance_serialno")}}, PlaceOf(spot));
  if (event.contains("coupon")) hunt["coupon"] = event.at("coupon");
  Json started = StartedHunt(member, OpenHunt(call.world, member, hunt));
  started["is_coupon"] = event.contains("coupon") ? 1 : 0;
  if (event.contains("coupon")) {
    const Json& coupon = event.at("coupon");
    started["coupon_info"] = {{"cp_image", coupon.at("cp_image")},
                              {"cp_title", coupon.at("cp_title")},
                              {"cp_contents", coupon.at("cp_contents")}};
  }
  return started;
}

// One of the member's summoned monsters, by its place in the list; it leaves the map once its hunt begins. The
// tutorial's monster is always there, at the member's feet.
Json StartSummonedHunt(Call& call) {
  Json& member = call.Member();
  if (call.TutorialStart("monster_hunting")) {
    const Json tutorial = {
        {"kind", "map"}, {"serialno", 1}, {"lat", call.Text("user_lat")}, {"lng", call.Text("user_lng")}};
    return StartedHunt(member, OpenHunt(call.world, member, tutorial));
  }
  const Place user = MapPlace(call, "user_lat", "user_lng");
  Json& summoned = member["summoned"];
  const int64_t index = call.Integer("index");
  if (summoned.is_null() || call.world.Now() >= summoned.at("regen_at")) MonsterGone();
  Json& monsters = summoned.at("monsters");
  if (index < 0 || index >= std::ssize(monsters)) MonsterGone();
  Json& monster = monsters.at(static_cast<size_t>(index));
  if (monster.at("is_status") != 0) MonsterGone();
  if (MetresBetween(user, PlaceOf(monster)) > kReachMetres) throw Refusal{"too_far", "몬스터가 너무 멀리 있습니다."};
  PayForHunt(call, QuarryOf(call.world, monster.at("serialno")).batteries);
  monster["is_status"] = 1;
  return StartedHunt(member,
                     OpenHunt(call.world, member,
                              WithPlace({{"kind", "map"}, {"serialno", monster.at("serialno")}}, PlaceOf(monster))));
}

Json StartMonsterHunt(Call& call) {
  if (auto again = call.RepeatedStart(OpenHuntId(call.Member()))) return *again;
  Json started = StartSummonedHunt(call);
  return call.KeepStart(OpenHuntId(call.Member()), std::move(started));
}

// The member's summoned monsters, by name and reward, in the order they were summoned; none before any was.
Json RandomMonsterBeltList(Call& call) {
  const Json& summoned = call.Member()["summoned"];
  Json belt = Json::array();
  for (const Json& monster : summoned.is_null() ? Json::array() : summoned.at("monsters")) {
    const Json* balance = TableRow(call.world, "MonsterBalancingDataTable", monster.at("serialno"));
    const Json* kind = balance ? TableRow(call.world, "MonsterDataTable", balance->at("monster_no")) : nullptr;
    if (!kind) continue;
    belt.push_back(
        {{"monster_name", kind->at("name")}, {"lp_string", std::to_string(balance->at("lp").get<int64_t>()) + " LP"}});
  }
  return {{"belt_index", 0}, {"belt_list", belt}};
}

Json GetSectorList(Call& call) { return call.world.Content("map").at("sectors"); }

}  // namespace

void AddMapCommands(Routes& routes) {
  routes.ForMembers(9, GetAllStoreEventDatas);
  routes.ForMembers(216, GetRangeMapData);
  routes.ForMembers(300, GetStoreProductList);
  routes.ForMembers(414, GetStoreRemainderToken);
  routes.ForMembers(805, GetRandomMonster);
  routes.ForMembers(810, RenewalMonsterPosition);
  routes.ForMembers(820, StartMonsterHunt);
  routes.ForMembers(797, RandomMonsterBeltList);
  routes.ForMembers(802, GetSectorList);
}

}  // namespace sandbox
