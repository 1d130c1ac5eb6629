/*
 * Drives the map's data controller against a fake server and a clock the tests move by hand. Two
 * requests are followed: AI216 for the map data around a centre, and AI810 for summoned monsters,
 * whose answer and countdown are shared by the controllers through static methods. A test usually
 * adds a controller, hooks its messages to counters, starts it with Init, lets the app go idle,
 * then skips time and compares request counts with messages raised. The airdrop tests need no
 * server: they swap the global config and check where the drops land.
 */
#include "map/data/map_request_data_controller.h"

#include <cmath>
#include <set>

#include "ar_hunt/game/hand_off.h"
#include "core/config/global_config.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/scene/time.h"
#include "map/tests/map_fixture.h"
#include "records/app_config.h"
#include "records/hunt.h"

namespace Trovi {
namespace {

using API::GetRangeMapDataResponse;
using API::RenewalMonsterPositionResponse;

// A monster answer with one monster, whose regeneration is due in that many seconds.
std::string MonstersDueIn(int seconds) {
  // Doubled braces come out of Format as single ones, and {0} takes the seconds. The monster
  // starts with is_status 0, so a later change of its status can be seen.
  return Format(R"({{"result": "ok", "result_text": "", "remainder_regen_time": {0}, "summon_random_monster":
                   [{{"monster_idx": 7, "lat": "37.567", "lng": "126.978", "is_status": 0, "serialno": 1}}]}})",
                seconds);
}

class MapDataTest : public MapFixture {
 protected:
  // Counts what a controller raises.
  struct Heard {
    int rangeAsked = 0, rangeAnswered = 0, monstersAsked = 0, monstersAnswered = 0;
    std::vector<Vector2> airdrops;
  };

  // Hooks the counters up before the caller runs Init, because Init already sends requests and
  // their messages would otherwise be missed. The handlers hold the caller's Heard by reference,
  // so it must still exist whenever the controller raises a message.
  Ref<MapRequestDataController> Listen(Heard& heard) {
    const Ref<MapRequestDataController> controller = AddController();
    controller->RequestRangeMapDataMsg = {this, [&] { ++heard.rangeAsked; }};
    controller->RequestRangeMapDataCompleteMsg = {this, [&] { ++heard.rangeAnswered; }};
    controller->RequestRandomMonsterMsg = {this, [&] { ++heard.monstersAsked; }};
    controller->RequestRandomMonsterCompleteMsg = {this, [&] { ++heard.monstersAnswered; }};
    controller->CompleteBuildRandomTokenMsg = {this, [&](std::vector<Vector2> list) { heard.airdrops = list; }};
    return controller;
  }

  // Edits a copy and then swaps the pointer, so a holder of the former config does not see its
  // list change. The active entries come first: with 3 and 2, T0 to T2 have status 1, and T3 and
  // T4 have status 0.
  void SetAirdrops(int active, int inactive) {
    auto config = std::make_shared<API::GetAppConfigResponse>(*GlobalConfig::GetInstance()->Config);
    config->airdropData.clear();
    for (int each = 0; each < active + inactive; ++each) {
      config->airdropData.push_back({.symbol = Format("T{0}", each), .status = uint8_t(each < active ? 1 : 0)});
    }
    GlobalConfig::GetInstance()->Config = config;
  }
};

TEST_F(MapDataTest, RangeDataIsAskedForAgainAfterEachAnswerAndAfterAMoveOfFourKilometres) {
  Heard heard;
  const Ref<MapRequestDataController> controller = Listen(heard);
  controller->Init(map);
  app->WaitForIdle();
  EXPECT_EQ(server.LastRequest("AI216").Value("centerLng"), "126.978");
  EXPECT_EQ(heard.rangeAnswered, 1);

  // A refresh is due 300 seconds after the latest answer. The second answer, at 150, moves it from
  // 300 to 450: nothing is sent by 350, and the third request is out by 451.
  app->Skip(150);
  controller->RequestMapRangeData();
  app->WaitForIdle();
  app->Skip(200);  // the first answer's wait would have ended here, but the second answer replaced it
  EXPECT_EQ(server.Count("AI216"), 2);
  app->Skip(101);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI216"), 3);

  // Distance counts from the centre last asked for, here still the city hall, so 3.99 km stays
  // just under the limit.
  map->SetCenter(Geo::Destination(kSeoulCityHall, 3.99, 0));
  app->Step(2);
  EXPECT_EQ(server.Count("AI216"), 3);
  // The request carries 15 significant digits, so the final 2 of this longitude is dropped.
  map->SetCenter({127.0323456789012, 37.5665});  // 4.8 km east, written with 15 digits
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI216"), 4);
  EXPECT_EQ(server.LastRequest("AI216").Value("centerLng"), "127.032345678901");

  // The player walking away from the last centre asks for what lies around the map's centre.
  map->SetCenter(Geo::Destination(map->Center(), 1, 0));
  // The map's centre is now 1 km from the last one asked for, too little by itself. The player,
  // over 5 km from it, sets off the request.
  MoveTo(Geo::Destination(kSeoulCityHall, 0.5, 270));
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI216"), 5);
  EXPECT_EQ(server.LastRequest("AI216").Value("centerLat"), ToString(map->Center().lat));
  EXPECT_EQ(heard.rangeAsked, 5);
  EXPECT_EQ(heard.rangeAnswered, 5);
}

TEST_F(MapDataTest, SummonedMonstersAreSharedByEveryControllerUntilTheyRegenerate) {
  server.PatchReply("AI810", R"({"remainder_regen_time": 600})", Sandbox::kAlways);
  Heard first;
  const Ref<MapRequestDataController> earlier = Listen(first);
  earlier->Init(map);
  app->WaitForIdle();
  // Type 0 is the ordinary request; a paid respawn sends 1.
  const SeenRequest sent = server.LastRequest("AI810");
  EXPECT_EQ(sent.Value("user_lat"), "37.5665");
  EXPECT_EQ(sent.Value("type"), "0");
  EXPECT_EQ(first.monstersAnswered, 1);

  app->Skip(100);
  Heard second;
  const Ref<MapRequestDataController> later = Listen(second);
  later->Init(map);
  app->WaitForIdle();
  // The shared answer still has about 500 seconds to run, so the second controller raises its
  // completion message from it without asking the server.
  EXPECT_EQ(server.Count("AI810"), 1);
  EXPECT_EQ(second.monstersAsked, 0);
  EXPECT_EQ(second.monstersAnswered, 1);

  // Each controller waits for the regeneration and asks; the answer goes to the one that asked last, and is every
  // one's.
  app->Skip(499);
  EXPECT_EQ(server.Count("AI810"), 1);
  app->Skip(2);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI810"), 3);
  // One completion came from the first answer, one from sharing it, and one from the two requests
  // at regeneration.
  EXPECT_EQ(second.monstersAnswered + first.monstersAnswered, 3);

  // A controller made after the regeneration asks as it wakes, and again as it starts.
  earlier->Object()->Destroy();
  later->Object()->Destroy();
  app->Skip(650);
  Heard third;
  Listen(third)->Init(map);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI810"), 5);
}

TEST_F(MapDataTest, APaidRespawnAsksAtOnceAndARefusalBringsTheOldMonstersBack) {
  server.Reply("AI810", MonstersDueIn(600));
  Heard heard;
  const Ref<MapRequestDataController> controller = Listen(heard);
  controller->Init(map);
  app->WaitForIdle();

  int respawned = 0;
  server.Refuse("AI810", "not_enough_point", "포인트가 부족합니다.");
  controller->RequestRandomMonsterData(true, {this, [&] { ++respawned; }});
  app->WaitForIdle();
  EXPECT_EQ(server.LastRequest("AI810").Value("type"), "1");
  // A refusal still raises the completion message, so whoever reacted to the request can show the
  // earlier monsters again. The buyer's callback does not run.
  EXPECT_EQ(heard.monstersAsked, 2);
  EXPECT_EQ(heard.monstersAnswered, 2);
  EXPECT_EQ(respawned, 0);
  app->Tap("확인");

  server.Reply("AI810", MonstersDueIn(300));
  controller->RequestRandomMonsterData(true, {this, [&] { ++respawned; }});
  app->WaitForIdle();
  EXPECT_EQ(respawned, 1);
  EXPECT_EQ(MapRequestDataController::RespawnRemainTimeToString(), "05:00");
  // The new answer's 300 seconds replace what was left of the first 600. The fourth request is the
  // one made at regeneration, after the first, the refused and the paid one.
  app->Skip(301);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI810"), 4);
}

TEST_F(MapDataTest, AHuntMarksItsMonsterInTheSharedAnswer) {
  server.Reply("AI810", MonstersDueIn(600));
  AddController()->Init(map);
  app->WaitForIdle();
  // The hunt names its monster by position in the summoned list: 0 picks the first entry, although
  // that entry's monster_idx is 7.
  CurrentHunt().MonsterIdx = 0;
  MarkSummonedMonster(SummonedFate::Caught);
  EXPECT_EQ(MapRequestDataController::RenewalMonsterPositionResponse()->summon_random_monster.at(0).is_status, 2);
}

TEST_F(MapDataTest, TheCountdownShowsMinutesAndSecondsUpToAnHour) {
  const Ref<MapRequestDataController> controller = AddController();
  EXPECT_EQ(MapRequestDataController::RespawnRemainTimeToString(), "갱신중...");
  struct Case {
    int regeneration;
    double waited;
    std::string shown;
  };
  // Part seconds are not cut off: 600 - 355.5 leaves 244.5, shown as 245 seconds, or 04:05.
  // Anything above an hour stays at 60:00.
  for (const Case& each : {Case{59, 0, "00:59"}, Case{600, 355.5, "04:05"}, Case{3600, 0, "60:00"},
                           Case{3601, 0, "60:00"}, Case{7500, 0, "60:00"}}) {
    server.Reply("AI810", MonstersDueIn(each.regeneration));
    // A paid request goes out even while the previous countdown is running, so every case starts
    // from its own answer.
    controller->RequestRandomMonsterData(true);
    app->WaitForIdle();
    app->Skip(each.waited);
    EXPECT_EQ(MapRequestDataController::RespawnRemainTimeToString(), each.shown) << each.regeneration;
    EXPECT_FALSE(MapRequestDataController::IsRespawnMonsterRefresh());
  }
}

TEST_F(MapDataTest, AHiddenControllerStopsWaitingAndAsksWhenShownAfterTheRegeneration) {
  server.PatchReply("AI810", R"({"remainder_regen_time": 600})", Sandbox::kAlways);
  Heard heard;
  const Ref<MapRequestDataController> controller = Listen(heard);
  controller->Init(map);
  app->WaitForIdle();
  controller->Object()->SetActive(false);
  app->Skip(700);
  // The 600 seconds ran out while the controller was hidden, yet no request was sent. The shared
  // state does report that a refresh is due, and showing the controller acts on it.
  EXPECT_EQ(server.Count("AI810"), 1);
  EXPECT_TRUE(MapRequestDataController::IsRespawnMonsterRefresh());
  controller->Object()->SetActive(true);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI810"), 2);
  EXPECT_FALSE(MapRequestDataController::IsRespawnMonsterRefresh());
}

// A tutorial step stops game time; the server's regeneration goes on all the same.
TEST_F(MapDataTest, TheRangeRefreshWaitsForGameTimeAndTheRegenerationForRealTime) {
  server.PatchReply("AI810", R"({"remainder_regen_time": 600})", Sandbox::kAlways);
  AddController()->Init(map);
  app->WaitForIdle();
  // At scale 0 the 300 second range wait stands still while the 600 second regeneration runs out.
  Time::SetScale(0);
  app->Skip(601);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI810"), 2);
  EXPECT_EQ(server.Count("AI216"), 1);
  Time::SetScale(1);
  app->Skip(301);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI216"), 2);
  // The second monster answer came at about 601 seconds and lasts another 600, so at about 902 no
  // third request is due.
  EXPECT_EQ(server.Count("AI810"), 2);
}

TEST_F(MapDataTest, AirdropsTakeOneCellEachAroundThePlayer) {
  // Positions are 32-bit, which at Seoul is good to about a metre.
  const auto nearestCentre = [](double metres) {
    // These are the centres of an 8 by 8 grid of cells 62 m wide, with the player on the corner
    // between the middle four. No centre is 0, so 0 can stand for a miss.
    for (const int centre : {-217, -155, -93, -31, 31, 93, 155, 217}) {
      if (std::abs(metres - centre) < 1.5) return centre;
    }
    return 0;
  };
  const auto offsets = [&](Vector2 drop) {
    // The player's position goes through the same 32-bit rounding as the drops, so both are
    // measured from one origin.
    const GeoPoint player(Vector2(kSeoulCityHall.ToVector()));
    const Geo::AxisDistances axes = Geo::AxisDistance(player, GeoPoint(drop));
    // The sign comes from comparing coordinates: a drop south of the player gets a negative north
    // offset, and one to the west a negative east offset.
    const int north = nearestCentre(axes.northSouth * 1000 * (drop.y < player.lat ? -1 : 1));
    const int east = nearestCentre(axes.eastWest * 1000 * (drop.x < player.lng ? -1 : 1));
    return std::pair(north, east);
  };
  // The two inactive airdrops must never be placed, and 70 active ones fill the 64 cells and no
  // more.
  for (const auto& [active, placed] : {std::pair(0, 0), std::pair(3, 3), std::pair(64, 64), std::pair(70, 64)}) {
    SetAirdrops(active, 2);
    Heard heard;
    // A leftover entry makes the case without airdrops meaningful: the size becomes 0 only if the
    // message is raised with an empty list.
    heard.airdrops = {{1, 1}};
    Listen(heard)->BuildRandomTokenData();
    ASSERT_EQ(heard.airdrops.size(), placed) << active;
    std::set<std::pair<int, int>> cells;
    for (const Vector2 drop : heard.airdrops) {
      const auto [north, east] = offsets(drop);
      EXPECT_TRUE(north != 0 && east != 0) << drop.x << " " << drop.y;
      cells.insert({north, east});
    }
    // A set drops duplicates, so an equal size means that no two airdrops share a cell.
    EXPECT_EQ(cells.size(), placed);
  }
}

// Cell 21 is the sixth of its column and the third of its row: 93 m south and 93 m west of the player.
TEST_F(MapDataTest, AnAirdropsCellNumberGivesItsRowFromTheRemainderAndItsColumnFromTheQuotient) {
  SetAirdrops(1, 0);
  uint64_t seed = 1;
  for (;; ++seed) {
    // Looks for a seed whose first draw is 21. With 8 cells to a side, 21 % 8 = 5 gives the sixth
    // row from the north and 21 / 8 = 2 the third column from the west.
    Random::Seed(seed);
    if (Random::Range(0, 64) == 21) break;
    ASSERT_LT(seed, 10000u);
  }
  // The search used up the draw, so the same seed is set again. Another draw before the airdrop is
  // placed would shift the sequence and change the cell.
  Random::Seed(seed);
  Heard heard;
  Listen(heard)->BuildRandomTokenData();
  ASSERT_EQ(heard.airdrops.size(), 1u);
  const GeoPoint player(Vector2(kSeoulCityHall.ToVector()));
  const GeoPoint south = Geo::Destination(player, 0.093, 180);
  const GeoPoint west = Geo::Destination(player, 0.093, 270);
  EXPECT_NEAR(heard.airdrops[0].y, south.lat, 1e-5);
  EXPECT_NEAR(heard.airdrops[0].x, west.lng, 1e-5);
}

TEST_F(MapDataTest, AnswersThatComeAfterTheControllerHasGoneReachOnlyTheRespawnsBuyer) {
  server.Delay("AI216", 1000);
  server.Delay("AI810", 1000, 2);
  Heard heard;
  const Ref<MapRequestDataController> controller = Listen(heard);
  controller->Init(map);
  int respawned = 0;
  server.Reply("AI810", MonstersDueIn(600), 2);
  controller->RequestRandomMonsterData(true, {this, [&] { ++respawned; }});
  // Destroyed while its requests are still unanswered. The controller's own messages must then
  // stay silent, but the paid respawn's callback still has to run, once.
  controller->Object()->Destroy();
  app->WaitForIdle();
  EXPECT_EQ(heard.rangeAnswered, 0);
  EXPECT_EQ(heard.monstersAnswered, 0);
  EXPECT_EQ(respawned, 1);
}

}  // namespace
}  // namespace Trovi
