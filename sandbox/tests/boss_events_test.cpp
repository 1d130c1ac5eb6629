#include "tests/fixture.h"

namespace sandbox {
namespace {

class BossEvents : public SandboxTest {
 protected:
  Json Start(const std::string& event, const std::string& lat, const std::string& lng) {
    return Send(
        "AI813",
        {{"boss_evt_no", event}, {"spot_idx", "1"}, {"user_lat", lat}, {"user_lng", lng}, {"tutorial_flag", "0"}});
  }
};

TEST_F(BossEvents, AnAnnouncedEventIsListedAsComingAndOpensOnItsFirstDay) {
  const Json events = Send("AI811").at("event_data");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events.at(0).at("status"), "ING");
  EXPECT_EQ(events.at(0).at("boss_data").size(), 2u);
  // The app draws the boss from its monster row and fights it from its boss row.
  EXPECT_EQ(events.at(0).at("boss_monster_serialno"), 7);
  EXPECT_EQ(events.at(0).at("boss_hp"), 5000);
  const Json coming = events.at(1);
  EXPECT_EQ(coming.at("status"), "BE");
  EXPECT_EQ(Start("2", "37.5660", "126.9831").at("result"), "event_ready");
  EXPECT_EQ(Send("AI812", {{"boss_evt_no", "2"}}).at("ranking_data").size(), 0u);

  Wait(3 * 86400);
  EXPECT_EQ(Send("AI811").at("event_data").at(1).at("status"), "ING");
  const Json started = Start("2", "37.5660", "126.9831");
  EXPECT_EQ(started.at("result"), "ok");
  EXPECT_EQ(started.at("serialno"), 100000);
  // A week later the second has ended, and leaves the list.
  Wait(8 * 86400);
  const Json left = Send("AI811").at("event_data");
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left.at(0).at("boss_evt_no"), 1);
}

}  // namespace
}  // namespace sandbox
