#include "tests/fixture.h"
#include "world/places.h"

namespace sandbox {
namespace {

class MapTest : public SandboxTest {
 protected:
  Json Range(const std::string& lat, const std::string& lng) {
    return Send("AI216", {{"centerLat", lat}, {"centerLng", lng}});
  }
  Json Summon(const std::string& type = "0") {
    return Send("AI810", {{"user_lat", "37.5665"}, {"user_lng", "126.978"}, {"type", type}});
  }
};

TEST_F(MapTest, EveryPlaceHasSpotsThatStayWhereTheyAre) {
  for (const Place place : {Place{37.5665, 126.978}, Place{-33.87, -70.66}, Place{0, 179.999}}) {
    const auto around = [&](Place at) { return Range(std::to_string(at.lat), std::to_string(at.lng)); };
    const Json here = around(place);
    ASSERT_FALSE(here.at("monsterData").empty());
    ASSERT_FALSE(here.at("tokenData").empty());
    for (const Json& monster : here.at("monsterData")) {
      EXPECT_LE(MetresBetween(place, PlaceOf(monster)), 1200);
      EXPECT_TRUE(FindBy(here.at("eventData"), "evt_idx", monster.at("evt_idx")));
      EXPECT_TRUE(Holds(around(PlaceOf(monster)).at("monsterData"), monster));
    }
  }
  EXPECT_EQ(Range("91", "0").at("result"), "bad_request");
}

TEST_F(MapTest, SummonedMonstersLastUntilTheirRegeneration) {
  const Json first = Summon();
  EXPECT_LT(MetresBetween({37.5665, 126.978}, PlaceOf(first.at("summon_random_monster").at(3))), 250);
  Wait(599);
  EXPECT_EQ(Summon().at("summon_random_monster"), first.at("summon_random_monster"));
  EXPECT_EQ(Summon().at("remainder_regen_time"), 1);
  Wait(1);
  EXPECT_NE(Summon().at("summon_random_monster"), first.at("summon_random_monster"));
}

TEST_F(MapTest, PaidRespawnsRiseInPriceAndRunOut) {
  Control("member", {{"points", 149}});
  const Json bought = Summon("1");
  EXPECT_EQ(Summon("1").at("result"), "not_enough_point");
  EXPECT_EQ(Summon().at("summon_random_monster"), bought.at("summon_random_monster"));
  Control("member", {{"points", 1000}});
  for (int i = 0; i < 4; ++i) EXPECT_NE(Summon("1").at("summon_random_monster"), bought.at("summon_random_monster"));
  EXPECT_EQ(Summon("1").at("result"), "respawn_limit");
  EXPECT_EQ(Read("member").at("points"), 250);
  EXPECT_EQ(MyInfo().at("daily_direct_respawn_cnt"), 5);
}

}  // namespace
}  // namespace sandbox
