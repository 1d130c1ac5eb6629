// Boss events: their list, rankings, entries and games.

#include <algorithm>

#include "base/calendar.h"
#include "base/cipher.h"
#include "base/files.h"
#include "base/text.h"
#include "commands/families.h"
#include "world/hunts.h"
#include "world/places.h"
#include "world/tables.h"

namespace sandbox {
namespace {

// Each event begins on its `start_day` and lasts `days`. `boss_monster_serialno` is the boss's monster row,
// which the app draws; `boss_serialno` is its row of the boss table, which it fights.

const Json& BossEvent(Call& call, int64_t number) {
  // Finds an event whatever its dates are, so a caller that needs it to be under way must ask
  // Running as well. An unknown number throws, which spares callers a check for null.
  for (const Json& event : call.world.Content("boss_events")) {
    if (event.at("boss_evt_no") == number) return event;
  }
  throw Refusal{"event_end", "종료된 보스 이벤트입니다."};
}

// Members of a JSON object are named by text, so the number becomes the key under which entries,
// tickets, purchases and scores are kept.
std::string EventKey(const Json& event) { return std::to_string(event.at("boss_evt_no").get<int64_t>()); }

// The days are counted from the midnight before the server first listed its boss events.
int64_t FirstDay(Call& call) {
  Json& day = call.world.State()["boss_events_day"];
  // A day less the seconds to midnight is the time since midnight: at 10:00 in Seoul 50400 seconds
  // remain, so 36000 are taken off. The result is stored once, and every event's dates hang on it.
  if (day.is_null()) day = call.world.Now() - (kDay - SecondsToMidnight(call.world.Now()));
  return day.get<int64_t>();
}

int64_t StartOf(Call& call, const Json& event) { return FirstDay(call) + event.at("start_day").get<int64_t>() * kDay; }

// With start_day 2 and days 3, an event begins 172800 seconds after the first day and ends at
// 432000.
int64_t EndOf(Call& call, const Json& event) { return StartOf(call, event) + event.at("days").get<int64_t>() * kDay; }

bool Running(Call& call, const Json& event) {
  const int64_t now = call.world.Now();
  // The end itself is excluded, so an event that follows directly does not overlap this one.
  return StartOf(call, event) <= now && now < EndOf(call, event);
}

int64_t FreeEntriesLeft(Call& call, const Json& event) {
  const Json& used = call.Member()["daily"]["boss_entries"];
  // The counter is null until the first entry, and asking null for a member would throw, hence the
  // test for an object. The other counters by event are read the same way.
  const int64_t taken = used.is_object() ? used.value(EventKey(event), 0) : 0;
  return std::max<int64_t>(0, event.at("limit_ticket_count").get<int64_t>() - taken);
}

int64_t BoughtEntries(Call& call, const Json& event) {
  // Bought entries are kept on the member itself and not under "daily", where the free ones are
  // counted.
  const Json& tickets = call.Member()["boss_tickets"];
  return tickets.is_object() ? tickets.value(EventKey(event), 0) : 0;
}

// What may still be bought today; a bought entry that is not used yet counts as one left to play.
int64_t PurchasableEntries(Call& call, const Json& event) {
  const Json& bought = call.Member()["daily"]["boss_purchases"];
  const int64_t today = bought.is_object() ? bought.value(EventKey(event), 0) : 0;
  // With a limit of 3, two bought today and one of them unused, this gives 1 + 1 = 2.
  return std::max<int64_t>(0, event.at("limit_payment_ticket_count").get<int64_t>() - today) +
         BoughtEntries(call, event);
}

// Every member's best score, the rivals of the content included, best first.
std::vector<Json> Ranking(Call& call, const Json& event) {
  // The rivals are copied, so the ranks written below do not end up in the content.
  std::vector<Json> rows(event.at("rivals").begin(), event.at("rivals").end());
  const Json& best = call.world.State()["boss_scores"][EventKey(event)];
  if (best.is_object()) {
    for (const auto& [id, row] : best.items()) rows.push_back(row);
  }
  // The sort is stable, so on equal scores rivals stay ahead of members. Ranks are still
  // consecutive: two rows with the same score get different ones.
  std::ranges::stable_sort(rows, std::greater<>(), [](const Json& row) { return row.at("score").get<int64_t>(); });
  for (size_t i = 0; i < rows.size(); ++i) rows[i]["ranking"] = i + 1;
  return rows;
}

Json MyRank(Call& call, const Json& event) {
  const std::string& id = call.Member().at("id");
  for (const Json& row : Ranking(call, event)) {
    if (row.at("mb_id") == id) return row;
  }
  // Rank 0 marks a member without a score in this event; FinishedBossEventGame relies on that to
  // recognise a first result.
  return {{"mb_id", id}, {"mb_nick", call.Member().at("nickname")}, {"score", 0}, {"ranking", 0}};
}

Json SpotsOf(const Json& event) {
  Json spots = Json::array();
  for (const Json& spot : event.at("spots")) {
    spots.push_back({{"spot_idx", spot.at("spot_idx")},
                     {"boss_store_name", spot.at("boss_store_name")},
                     {"boss_store_address", spot.at("boss_store_address")},
                     {"boss_monster_lat", spot.at("lat")},
                     {"boss_monster_lng", spot.at("lng")},
                     {"boss_monster_start_minute", spot.at("boss_monster_start_minute")},
                     {"boss_monster_end_minute", spot.at("boss_monster_end_minute")}});
  }
  return spots;
}

Json GetBossEventList(Call& call) {
  Json events = Json::array();
  for (const Json& event : call.world.Content("boss_events")) {
    // Events that are over are dropped, while those still to come stay in the list with the status
    // "BE".
    if (EndOf(call, event) <= call.world.Now()) continue;
    const Json* boss = TableRow(call.world, "BossMonsterDataTable", event.at("boss_serialno"));
    const Json mine = MyRank(call, event);
    // A boss missing from the table is listed with 0 for its strength and time. The end date is
    // taken one second before the end, so three days from the 1st show the 3rd and not the 4th.
    events.push_back({{"boss_event_name", event.at("boss_event_name")},
                      {"boss_hp", boss ? boss->at("hp") : Json(0)},
                      {"boss_game_play_time", boss ? boss->at("gameplaytimevalue") : Json(0)},
                      {"boss_grip_count", event.at("boss_grip_count")},
                      {"store_name", event.at("store_name")},
                      {"store_logo_small", event.at("store_logo_small")},
                      {"store_logo_big", event.at("store_logo_big")},
                      {"store_event_present", event.at("store_event_present")},
                      {"boss_event_present", event.at("boss_event_present")},
                      {"boss_evt_no", event.at("boss_evt_no")},
                      {"boss_event_radius", event.at("boss_event_radius")},
                      {"boss_monster_serialno", event.at("boss_monster_serialno")},
                      {"boss_event_start_date", FormatDate(StartOf(call, event))},
                      {"boss_event_end_date", FormatDate(EndOf(call, event) - 1)},
                      {"evt_rank", mine.at("ranking")},
                      {"evt_rank_score", mine.at("score")},
                      {"possible_ticket_count", FreeEntriesLeft(call, event)},
                      {"limit_ticket_count", event.at("limit_ticket_count")},
                      {"possible_payment_ticket_count", PurchasableEntries(call, event)},
                      {"limit_payment_ticket_count", event.at("limit_payment_ticket_count")},
                      {"boss_data", SpotsOf(event)},
                      {"status", Running(call, event) ? "ING" : "BE"},
                      {"store_event_reward_text", event.at("store_event_reward_text")}});
  }
  return {{"event_data", events}};
}

Json GetBossEventRankList(Call& call) {
  const Json& event = BossEvent(call, call.Integer("boss_evt_no"));
  Json rows = Json::array();
  // Each row is told to everyone, so only the member's own carries its whole login.
  for (Json row : Ranking(call, event)) {
    // The rows are copies, so masking them leaves the stored scores with their whole logins.
    if (row.at("mb_id") != call.Member().at("id")) row["mb_id"] = MaskedLogin(row.at("mb_id").get<std::string>());
    rows.push_back(std::move(row));
  }
  return {{"boss_monster_serialno", event.at("boss_monster_serialno")},
          {"store_image", event.at("store_logo_big")},
          {"store_name", event.at("store_name")},
          {"ranking_data", rows},
          {"my_ranking_data", MyRank(call, event)}};
}

// Spends a free entry of the day, else a bought one. The tutorial's boss is free.
void SpendEntry(Call& call, const Json& event, bool tutorial) {
  if (tutorial) return;
  Json& member = call.Member();
  // Free entries go first, so bought ones are used only once the day's free ones are gone. The
  // test before the decrease keeps the bought count from falling below zero.
  if (FreeEntriesLeft(call, event) > 0) {
    Increase(member["daily"]["boss_entries"][EventKey(event)]);
  } else if (BoughtEntries(call, event) > 0) {
    Increase(member["boss_tickets"][EventKey(event)], -1);
  } else {
    throw Refusal{"ticket_empty", "오늘 도전할 수 있는 횟수를 모두 사용했습니다."};
  }
}

Json StartBossEventGame(Call& call) {
  // A repeated start is answered before any check or payment, so a request sent twice does not
  // cost a second entry.
  if (auto again = call.RepeatedStart(OpenHuntId(call.Member()))) return *again;
  const Json& event = BossEvent(call, call.Integer("boss_evt_no"));
  if (!Running(call, event)) throw Refusal{"event_ready", "아직 시작하지 않은 보스 이벤트입니다."};
  const auto spot = std::ranges::find(event.at("spots"), call.Integer("spot_idx"),
                                      [](const Json& each) { return each.at("spot_idx").get<int64_t>(); });
  if (spot == event.at("spots").end()) throw Refusal{"event_end", "종료된 보스 이벤트입니다."};
  const Place user{call.Real("user_lat"), call.Real("user_lng")};
  const bool tutorial = call.TutorialStart("monster_boss");
  // The tutorial is excused from the distance and the entry, but its event must be running and its
  // spot must exist.
  if (!tutorial && MetresBetween(user, PlaceOf(*spot)) > event.at("boss_event_radius").get<double>()) {
    throw Refusal{"too_far", "보스가 너무 멀리 있습니다."};
  }
  // The entry is spent after the date, spot and distance have passed.
  SpendEntry(call, event, tutorial);
  // The hunt carries what the result needs later: the event's number to find it again, and whether
  // the player stood within 100 metres, which becomes game_distance_type.
  Json started = OpenHunt(call.world, call.Member(),
                          WithPlace({{"kind", "boss"},
                                     {"serialno", event.at("boss_serialno")},
                                     {"boss_evt_no", event.at("boss_evt_no")},
                                     {"near", MetresBetween(user, PlaceOf(*spot)) <= 100}},
                                    PlaceOf(*spot)));
  return call.KeepStart(OpenHuntId(call.Member()), std::move(started));
}

// A boss game's time, from its table: no more seconds than that can be left.
int64_t BossPlaySeconds(Call& call, const FinishedHunt& finished) {
  const Json* row = TableRow(call.world, "BossMonsterDataTable", finished.hunt.at("serialno"));
  // A boss without a row gives 0, and then a result that claims any seconds left is refused.
  return row ? row->value("gameplaytimevalue", int64_t{0}) : 0;
}

// The score is the damage and 100 for each second left; the screenshot is kept with the member's best. The event pays
// by its ranking, not by the hunt.
Json FinishedBossEventGame(Call& call) {
  const Json result = call.Secret("result");
  const std::string& picture = call.File("picture").value;
  // Only the first six bytes of the PNG signature are compared; the image itself is not decoded.
  if (!picture.starts_with("\x89PNG\r\n")) throw Refusal{"error", "이미지 파일을 확인해 주세요."};
  const FinishedHunt finished = CloseHunt(call.world, call.Member(), "boss", result);
  // The event is found by the number kept in the hunt, not by one from the request, and its dates
  // are not asked again, so a game begun before the end still counts.
  const Json& event = BossEvent(call, finished.hunt.at("boss_evt_no"));
  // A missing or negative value counts as no seconds left.
  const int64_t seconds = std::max<int64_t>(0, result.value("remainder_seconds", 0));
  // With 60 seconds in the table and a shortest battle of 15, at most 45 may be left.
  const int64_t playSeconds = BossPlaySeconds(call, finished);
  if (seconds > playSeconds) throw Refusal{"invalid_result", "사냥 결과를 확인할 수 없습니다."};
  // The clock runs while the markers do, so the hits took at least their shortest battle of it.
  if (static_cast<double>(seconds) > static_cast<double>(playSeconds) - finished.shortestBattle) throw TooFastResult();
  // A damage of 5000 with 12 seconds left makes 6200, and the app must have reached the same
  // total. A total that is missing counts as -1 and does not match.
  const int64_t score = finished.damage + seconds * 100;
  if (result.value("game_total_score", -1) != score) throw Refusal{"invalid_result", "사냥 결과를 확인할 수 없습니다."};
  // This has to be read before the new score is stored, or both ranks would be the same.
  const int64_t rankBefore = MyRank(call, event).at("ranking");
  Json& member = call.Member();
  Json& best = call.world.State()["boss_scores"][EventKey(event)][member.at("id").get<std::string>()];
  // An equal score is not a new best, so the earlier screenshot stays.
  const bool newBest = best.is_null() || best.at("score").get<int64_t>() < score;
  if (newBest) {
    // The name comes from the picture's content, so the same picture sent again lands on the same
    // file. It is written before the row that names it.
    const std::string path = "/uploads/" + Sha256Hex(picture) + ".png";
    WriteFile(call.world.Setup().data_folder + path, picture);
    best = {{"mb_id", member.at("id")}, {"mb_nick", member.at("nickname")}, {"score", score}, {"picture", path}};
  }
  const int64_t rank = MyRank(call, event).at("ranking");
  // A move from rank 5 to rank 3 is told as 2, and a first result as 0, since there was no rank to
  // compare with.
  return {{"best_score", best.at("score")},
          {"live_score", score},
          {"grip_count", event.at("boss_grip_count")},
          {"my_rank", rank},
          {"my_rank_alter", rankBefore == 0 ? 0 : rankBefore - rank},
          {"game_distance_type", finished.hunt.value("near", false) ? 1 : 0},
          {"is_new_score", newBest ? 1 : 0},
          {"multiply_secondes", 0},
          {"multiply_success", 0}};
}

}  // namespace

void AddBossEventCommands(Routes& routes) {
  routes.ForMembers(811, GetBossEventList);
  routes.ForMembers(812, GetBossEventRankList);
  routes.ForMembers(813, StartBossEventGame);
  routes.ForMembers(814, FinishedBossEventGame);
}

}  // namespace sandbox
