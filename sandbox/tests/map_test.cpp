/*
 * Checks what the map shows around a position and what a player can do with it: fixed monsters and
 * tokens, summoned monsters, paid respawns, hunts and the drawn tiles. Positions go in as text,
 * and the distances between the returned places are then measured in metres. Time is moved by
 * Wait, and the summoned set is tied to it: it is shared by the free summon, the paid one and the
 * hunt by index, and it runs out after 600 seconds.
 */
#include "pictures/easel.h"
#include "pictures/town.h"
#include "tests/fixture.h"
#include "world/places.h"

namespace sandbox {
namespace {

class MapTest : public SandboxTest {
 protected:
  Json Range(const std::string& lat, const std::string& lng) {
    return Send("AI216", {{"centerLat", lat}, {"centerLng", lng}});
  }
  // Type "0" is the free summon, which returns the current set while that lasts; "1" pays points
  // for a new one.
  Json Summon(const std::string& type = "0") {
    return Send("AI810", {{"user_lat", "37.5665"}, {"user_lng", "126.978"}, {"type", type}});
  }
};

TEST_F(MapTest, EveryPlaceHasSpotsThatStayWhereTheyAre) {
  // Besides the city, this takes a place with southern and western coordinates and one on the
  // equator about 111 m from the 180th meridian, so that the 1200 m around it reach across the
  // change of sign in longitude.
  for (const Place place : {Place{37.5665, 126.978}, Place{-33.87, -70.66}, Place{0, 179.999}}) {
    const auto around = [&](Place at) { return Range(std::to_string(at.lat), std::to_string(at.lng)); };
    const Json here = around(place);
    ASSERT_FALSE(here.at("monsterData").empty());
    ASSERT_FALSE(here.at("tokenData").empty());
    for (const Json& monster : here.at("monsterData")) {
      EXPECT_LE(MetresBetween(place, PlaceOf(monster)), 1200);
      EXPECT_TRUE(FindBy(here.at("eventData"), "evt_idx", monster.at("evt_idx")));
      // Asking again from the monster's own position must return the identical record, which fails
      // if spots are laid out relative to the centre of the request.
      EXPECT_TRUE(Holds(around(PlaceOf(monster)).at("monsterData"), monster));
    }
  }
  EXPECT_EQ(Range("91", "0").at("result"), "bad_request");
}

TEST_F(MapTest, SummonedMonstersLastUntilTheirRegeneration) {
  const Json first = Summon();
  EXPECT_LT(MetresBetween({37.5665, 126.978}, PlaceOf(first.at("summon_random_monster").at(3))), 250);
  // The set lasts 600 seconds: at 599 it is unchanged with 1 second left, and the next second
  // brings a new one.
  Wait(599);
  EXPECT_EQ(Summon().at("summon_random_monster"), first.at("summon_random_monster"));
  EXPECT_EQ(Summon().at("remainder_regen_time"), 1);
  Wait(1);
  EXPECT_NE(Summon().at("summon_random_monster"), first.at("summon_random_monster"));
}

// Around City Hall, where a new player starts, no two things on the map stand so close that their pins would pile up,
// and none stands on the plaza under the player's feet, however the dice turn the summoned monsters.
TEST_F(MapTest, TheStartingNeighbourhoodKeepsItsPinsApart) {
  const Place cityHall{37.5665, 126.978};
  std::vector<std::pair<std::string, Place>> standing;
  for (const char* kind : {"monsterData", "tokenData"}) {
    for (const Json& pin : Range("37.5665", "126.978").at(kind)) standing.emplace_back(kind, PlaceOf(pin));
  }
  for (const Json& event : Send("AI811").at("event_data")) {
    for (const Json& boss : event.at("boss_data")) {
      standing.emplace_back("boss", Place{std::stod(boss.at("boss_monster_lat").get<std::string>()),
                                          std::stod(boss.at("boss_monster_lng").get<std::string>())});
    }
  }
  for (int seed = 1; seed <= 20; ++seed) {
    Control("seed", {{"seed", seed}});
    // Letting the last set run out makes the next summon draw afresh under the new seed; otherwise
    // each round would measure the same monsters.
    Wait(600);
    std::vector<std::pair<std::string, Place>> pins = standing;
    for (const Json& monster : Summon().at("summon_random_monster")) pins.emplace_back("summoned", PlaceOf(monster));
    for (size_t i = 0; i < pins.size(); ++i) {
      EXPECT_GT(MetresBetween(cityHall, pins[i].second), 140) << pins[i].first << " " << i << ", seed " << seed;
      // Running j only up to i compares each pair once and never a pin with itself.
      for (size_t j = 0; j < i; ++j) {
        EXPECT_FALSE(Crowds(pins[i].second, pins[j].second))
            << pins[i].first << " " << i << " and " << pins[j].first << " " << j << ", "
            << MetresBetween(pins[i].second, pins[j].second) << " m apart, seed " << seed;
      }
    }
  }
}

TEST_F(MapTest, PaidRespawnsRiseInPriceAndRunOut) {
  // 149 points pay for the first respawn but leave too little for the second. The refusal must
  // keep the bought set, which the free summon then returns.
  Control("member", {{"points", 149}});
  const Json bought = Summon("1");
  EXPECT_EQ(Summon("1").at("result"), "not_enough_point");
  EXPECT_EQ(Summon().at("summon_random_monster"), bought.at("summon_random_monster"));
  Control("member", {{"points", 1000}});
  // These are respawns two to five. Together they cost 750 of the 1000 points, which leaves the
  // 250 read below; the sixth is refused by the daily limit, not for lack of points, and costs
  // nothing.
  for (int i = 0; i < 4; ++i) EXPECT_NE(Summon("1").at("summon_random_monster"), bought.at("summon_random_monster"));
  EXPECT_EQ(Summon("1").at("result"), "respawn_limit");
  EXPECT_EQ(Read("member").at("points"), 250);
  EXPECT_EQ(MyInfo().at("daily_direct_respawn_cnt"), 5);
}

TEST_F(MapTest, AStoreMonsterCanBeHuntedOnceADayFromNearby) {
  const auto hunt = [&](const std::string& lat) {
    return Send("AI805", {{"monster_idx", "1"}, {"user_lat", lat}, {"user_lng", "126.978340"}});
  };
  // By latitude alone this is about 660 m from the monster at 37.570547, while 37.5680 is about
  // 280 m away. The refusal comes first to show that it does not use up the day's hunt.
  EXPECT_EQ(hunt("37.5765").at("result"), "too_far");
  const Json started = hunt("37.5680");
  EXPECT_EQ(started.at("monster_type"), 1);
  EXPECT_EQ(started.at("monster_lat"), "37.570547");
  EXPECT_EQ(hunt("37.5680").at("result"), "monster_empty");
  EXPECT_TRUE(FindBy(Range("37.5665", "126.978").at("monsterData"), "idx", 1) == nullptr);
  EXPECT_EQ(Send("AI805", {{"monster_idx", "2"}, {"user_lat", "37.5661"}, {"user_lng", "126.9768"}}).at("result"),
            "monster_empty");
}

TEST_F(MapTest, ASummonedMonsterIsHuntedByItsPlaceInTheList) {
  const Json monsters = Summon().at("summon_random_monster");
  const auto hunt = [&](const std::string& index) {
    return Send("AI820", {{"index", index}, {"user_lat", "37.5665"}, {"user_lng", "126.978"}, {"tutorial_flag", "0"}});
  };
  // The index counts from zero, so "2" is the entry that at(2) reads from the summoned list.
  const Json started = hunt("2");
  EXPECT_EQ(started.at("serialno"), monsters.at(2).at("serialno"));
  EXPECT_EQ(started.at("monster_lng"), monsters.at(2).at("lng"));
  EXPECT_EQ(Summon().at("summon_random_monster").at(2).at("is_status"), 1);
  EXPECT_EQ(hunt("2"), started);  // sent again while its hunt is open
  // With no open hunt left to hand back, index 2 now counts as taken. The list runs from 0 to 9,
  // so 10 and -1 name nothing, while 9 exists and is refused only for its distance.
  Control("member", {{"hunt", nullptr}});
  for (const char* gone : {"2", "10", "-1"}) EXPECT_EQ(hunt(gone).at("result"), "monster_empty") << gone;
  EXPECT_EQ(hunt("9").at("result"), "too_far");
  // The set has run out and no new one was summoned, so even an index that was never hunted finds
  // nothing.
  Wait(600);
  EXPECT_EQ(hunt("0").at("result"), "monster_empty");
}

// The app's map zooms from 7 to 20, and no further tiles are drawn. The tiles drawn are kept in a bounded number of
// files, however many places are asked for, and each one asked for again is the one drawn before.
TEST_F(MapTest, TilesAreDrawnOnlyAtTheAppsZoomsAndKeptInBoundedFiles) {
  const Easel easel;
  // The refused tiles cover the same ground as the served ones: 6/54/24 is the parent of 7/109/49,
  // and 894145 doubled is 1788290. Only the zoom can therefore be the reason for a 404.
  for (const auto& [path, status] : {std::pair{"/tiles/7/109/49.png", 200},
                                     {"/tiles/20/894145/406236.png", 200},
                                     {"/tiles/6/54/24.png", 404},
                                     {"/tiles/21/1788290/812472.png", 404},
                                     {"/tiles/22/3576580/1624944.png", 404}}) {
    EXPECT_EQ(Get(path).status, status) << path;
  }

  Settings settings{.cache_folder = folder + "/drawn", .drawn_tiles_kept = 8};
  const auto tile = [&](int column) {
    return TownTile(settings, "17/" + std::to_string(111760 + column) + "/50778.png");
  };
  const std::string first = tile(0).body;
  for (int column = 1; column < 40; ++column) ASSERT_EQ(tile(column).status, 200);
  // Forty tiles have gone through at most eight files by now. Column 0 must come back byte for
  // byte, and 39 and 20 must not be answered with its picture.
  for (int column : {0, 39, 20}) EXPECT_EQ(tile(column).body == first, column == 0) << column;
  // The empty braces make the end iterator, so this counts the folder's entries.
  const auto files = std::distance(std::filesystem::directory_iterator(settings.cache_folder + "/tiles"), {});
  EXPECT_LE(files, 8);
}

}  // namespace
}  // namespace sandbox
