/*
 * Checks what a member earns or is credited over time: batteries, purchase receipts, missions, the
 * VIP grade, the points history and staking. The tests set up a state through control commands,
 * move the sandbox clock to an exact second, and then read the result through the app's own
 * commands. Several repeat a request to show that it pays or counts once.
 */
#include "tests/fixture.h"

namespace sandbox {
namespace {

using Rewards = SandboxTest;

TEST_F(Rewards, BatteriesRechargeOnTheClockUpToTen) {
  Wait(5000);
  Control("member", {{"batteries", 7}});
  // A battery takes 1800 seconds. Of these 2000, 200 go towards the next one, so the two still
  // missing need 3600 - 200 = 3400. The 5000 seconds before the count was set must not be
  // credited, or it would be full already.
  Wait(2000);
  EXPECT_EQ(Send("AI211")["battery_quantity"], 8);
  EXPECT_EQ(Send("AI211")["total_charge_time"], 3400);
  Wait(20000);
  EXPECT_EQ(Send("AI211")["battery_quantity"], 10);
  EXPECT_EQ(Send("AI211")["total_charge_time"], 0);
}

TEST_F(Rewards, AReceiptIsCreditedOnceAndTheDailyCountResetsAtMidnight) {
  Control("member", {{"batteries", 0}});
  Form receipt = Receipt("battery_small", 1200, "T1");
  // The second round sends the same receipt after a restart, so the record of used receipts has to
  // come from the saved state.
  for (int sent = 0; sent < 2; ++sent) {
    Json reply = Send("AI755", receipt);
    EXPECT_EQ(reply["possble_buy_battery_count"], 5);
    EXPECT_EQ(reply["today_battery_buy_count"], 1);
    Start();
  }
  receipt["price"] = "1";
  EXPECT_EQ(Result("AI755", receipt), "error");

  // 43200 seconds are twelve hours: the clock stands at noon, and the two waits stop one second
  // before midnight and then on it.
  EXPECT_EQ(MyInfo()["remaining_reset_time"], 43200);
  Wait(43199);
  EXPECT_EQ(Send("AI211")["today_battery_buy_count"], 1);
  Wait(1);
  EXPECT_EQ(Send("AI211")["today_battery_buy_count"], 0);
}

TEST_F(Rewards, AMissionCountsFromJoiningAndPaysOnce) {
  const Form mission = {{"mission_id", "1"}};
  const Json hunts = {{"activity", "monster_hunting"}, {"count", 3}};
  // These three hunts come before joining and must not count, so the first claim fails; only the
  // same three repeated afterwards complete the mission.
  Control("activity", hunts);
  EXPECT_EQ(Send("AI316", mission)["status"], 1);
  EXPECT_EQ(Result("AI317", mission), "status_error");
  Control("activity", hunts);
  EXPECT_EQ(Send("AI318")["status"], 1);
  EXPECT_EQ(Send("AI317", mission)["my_leaflet_point"], 12600);
  EXPECT_EQ(Result("AI317", mission), "status_error");
  EXPECT_EQ(Send("AI315")["mission_data"][0]["status"], 3);
  Wait(86400);
  EXPECT_EQ(Send("AI315")["mission_data"][0]["status"], 0);
}

TEST_F(Rewards, TheVipGradeRisesWhenEveryCounterIsMet) {
  for (const char* activity : {"monster_hunting", "coin_mining", "basketball_play", "givea_heart"}) {
    Control("activity", {{"activity", activity}, {"count", 20}});
  }
  EXPECT_EQ(MyInfo()["vip_info"]["vip_serialno"], 2);
  Control("activity", {{"activity", "battery_buy"}});
  EXPECT_EQ(MyInfo()["vip_info"]["vip_serialno"], 3);
}

TEST_F(Rewards, TheHistoryCursorIsNotShiftedByANewEntry) {
  Json first = Send("AI205", {{"end_cursor", ""}, {"limit", "20"}});
  EXPECT_EQ(first["page_info"]["next_page"], "true");
  // This adds a new entry between the two pages. Five older rows must remain; a cursor that
  // counted positions would repeat one and return six.
  EXPECT_EQ(Result("AI112"), "ok");
  EXPECT_EQ(Result("AI112"), "overlap");
  Json rest = Send("AI205", {{"end_cursor", first["page_info"]["end_cursor"]}, {"limit", "20"}});
  EXPECT_EQ(rest["data"].size(), 5);
  EXPECT_EQ(rest["data"].back()["contents"], "가입 축하 포인트");
  EXPECT_EQ(rest["page_info"]["next_page"], "false");
}

TEST_F(Rewards, StakingPaysEachMonthOnce) {
  Control("member", {{"staking", {{"serialno", 2}, {"tokens", 10000}, {"joined", Read("clock")["now"]}}}});
  EXPECT_EQ(MyInfo()["active_staking_remainder_time"], 86400);
  Control("clock", {{"advance", 31 * 86400}});
  LogIn(kId, kPassword);
  // The month's payment is 50 QRB on top of 1250.5, and asking a second time must not add it
  // again.
  for (int asked = 0; asked < 2; ++asked) EXPECT_EQ(Send("AI832")["mb_qrb_token"], "1300.5");
}

}  // namespace
}  // namespace sandbox
