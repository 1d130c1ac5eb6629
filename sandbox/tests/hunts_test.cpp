#include "base/text.h"
#include "tests/fixture.h"

namespace sandbox {
namespace {

class Hunts : public SandboxTest {
 protected:
  static constexpr int64_t kMinute = 60;
  Json StartTutorialHunt() {
    Control("member", {{"tutorial_status", {{"monster_hunting", 0}}}, {"tutorial_free_starts", nullptr}});
    return Send("AI820", {{"index", "0"}, {"user_lat", "37.5665"}, {"user_lng", "126.978"}, {"tutorial_flag", "1"}});
  }

  // A normal hunt's result, `after` seconds of play: `status` 2 is a catch, and each damage a tap.
  Json FinishHunt(const std::string& code, const std::string& hunt, int status, const std::vector<int>& damage,
                  int64_t after = kMinute) {
    Wait(after);
    const Json result = {{"game_session_id", hunt},
                         {"game_status", status},
                         {"game_attack_count_logs", std::vector<int>(damage.size(), 3)},
                         {"game_attack_damage_logs", damage},
                         {"game_node_time_logs", std::vector<double>(damage.size(), 0.4)},
                         {"hunting_end_date", "2026-03-02 오후 12:00:00"}};
    return Send(code, {{"result", Enciphered(result)}});
  }
  Json StartSummoned(const std::string& index) {
    return Send("AI820", {{"index", index}, {"user_lat", "37.5665"}, {"user_lng", "126.978"}, {"tutorial_flag", "0"}});
  }

  Json StartBoss() {
    return Send("AI813", {{"boss_evt_no", "1"},
                          {"spot_idx", "1"},
                          {"user_lat", "37.5669"},
                          {"user_lng", "126.9737"},
                          {"tutorial_flag", "0"}});
  }

  // A boss beaten in ten hits with `seconds` left, sent `after` seconds of play with its screenshot.
  Json FinishBoss(const std::string& hunt, int64_t seconds, const std::string& picture = "\x89PNG\r\n\x1a\n",
                  int64_t after = kMinute) {
    Wait(after);
    const Json result = {{"spot_idx", nullptr},
                         {"game_session_id", hunt},
                         {"game_status", 2},
                         {"game_total_damage", 5000},
                         {"game_total_score", 5000 + seconds * 100},
                         {"remainder_seconds", seconds},
                         {"game_attack_count_logs", std::vector<int>(10, 3)},
                         {"game_attack_damage_logs", std::vector<int>(10, 500)},
                         {"game_node_time_logs", std::vector<double>(10, 0.4)},
                         {"hunting_end_date", "2026-03-02 오후 12:00:00"}};
    Request request{"POST", "/api/qv_api.php", {{"Cookie", "PHPSESSID=" + session}, {"DeviceID", device}}, {}};
    request.fields = {
        {"api_code", "AI814"}, {"result", Enciphered(result)}, {"picture", picture, "BossScreenShot.png", "image/png"}};
    return Json::parse(server->Handle(request).body);
  }
};

// A map hunt costs its batteries and earns mileage as it begins, and its session serves one result.
TEST_F(Hunts, AMapHuntIsPaidForAsItBeginsAndEndsOnce) {
  Control("member", {{"mileage", 297}});
  // 몽글이 of spot 1's store: the standard battery, whatever its row says, and a coupon for a catch.
  const Json store = Send("AI805", {{"monster_idx", "1"}, {"user_lat", "37.5680"}, {"user_lng", "126.978340"}});
  EXPECT_EQ(store.at("mb_mileage"), 300);
  EXPECT_EQ(Read("member").at("batteries"), 9);
  const std::string hunt = store.at("game_session_id");
  EXPECT_EQ(FinishHunt("AI799", hunt, 2, {600}).at("result"), "invalid_session");  // not a daily monster's
  const Json caught = FinishHunt("AI821", hunt, 2, {300, 300});
  EXPECT_EQ(caught.at("is_coupon"), 1);
  EXPECT_EQ(Read("member").at("coupons").back().at("title"), "아메리카노 1잔");
  EXPECT_EQ(Read("member").at("points"), 12500);
  EXPECT_EQ(FinishHunt("AI821", hunt, 2, {300, 300}).at("result"), "invalid_session");

  // A summoned monster costs its row's batteries; a win short of its HP is refused, and ends the session all the same.
  Send("AI810", {{"user_lat", "37.5665"}, {"user_lng", "126.978"}, {"type", "0"}});
  const std::string summoned = StartSummoned("0").at("game_session_id");
  EXPECT_EQ(Read("member").at("batteries"), 8);
  EXPECT_EQ(FinishHunt("AI821", summoned, 2, {100, 100}).at("result"), "invalid_result");
  EXPECT_EQ(FinishHunt("AI821", summoned, 2, {600}).at("result"), "invalid_session");
  // A loss pays nothing, and no battery is left for a fourth.
  const Json lost = FinishHunt("AI821", StartSummoned("1").at("game_session_id"), 0, {});
  EXPECT_EQ(lost.at("increase_leaflet_point"), 0);
  Control("member", {{"batteries", 0}});
  EXPECT_EQ(StartSummoned("2").at("result"), "battery_not_charging");
  EXPECT_EQ(Read("member").at("mileage"), 300);
}

TEST_F(Hunts, ADailyMonsterCanBeFoughtOnceADayWithEnoughMileage) {
  Control("member", {{"mileage", 20}});
  EXPECT_EQ(Result("AI798", {{"mileage_point", "30"}, {"flag", "1"}}), "mileage_lack");
  const Json started = Send("AI798", {{"mileage_point", "10"}, {"flag", "1"}});
  EXPECT_EQ(started.at("serialno"), 3);
  EXPECT_EQ(MyInfo().at("daily_monster_is_active"), Json::array({1, 0, 0, 0}));
  EXPECT_EQ(Result("AI798", {{"mileage_point", "10"}, {"flag", "1"}}), "already_play");
  Wait(86400);
  // The new day begins with no mileage.
  EXPECT_EQ(Result("AI798", {{"mileage_point", "10"}, {"flag", "1"}}), "mileage_lack");
  Control("member", {{"mileage", 20}});
  EXPECT_EQ(Result("AI798", {{"mileage_point", "10"}, {"flag", "1"}}), "ok");
}

TEST_F(Hunts, ABossEventTakesTwoFreeEntriesADayThenBoughtOnes) {
  // Each start after the last one's hunt has ended; the same start sent again during its hunt is that hunt.
  const auto start = [this] {
    Control("member", {{"hunt", nullptr}});
    return StartBoss().at("result");
  };
  EXPECT_EQ(Send("AI811").at("event_data").at(0).at("possible_ticket_count"), 2);
  EXPECT_EQ(start(), "ok");
  EXPECT_EQ(start(), "ok");
  EXPECT_EQ(start(), "ticket_empty");
  Control("member", {{"boss_tickets", {{"1", 1}}}});
  EXPECT_EQ(start(), "ok");
  EXPECT_EQ(start(), "ticket_empty");
  EXPECT_EQ(Send("AI813", {{"boss_evt_no", "1"},
                           {"spot_idx", "1"},
                           {"user_lat", "37.58"},
                           {"user_lng", "126.9782"},
                           {"tutorial_flag", "0"}})
                .at("result"),
            "too_far");
}

TEST_F(Hunts, ABeatenBossRanksTheMembersBestScoreAndKeepsItsScreenshot) {
  const Json started = StartBoss();
  EXPECT_EQ(FinishBoss(started.at("game_session_id"), 12, "not a picture").at("result"), "error");
  const Json finished = FinishBoss(started.at("game_session_id"), 12);
  EXPECT_EQ(finished.at("live_score"), 6200);
  EXPECT_EQ(finished.at("is_new_score"), 1);
  // Behind 호랑이's 14200 and 까치's 9800; near the store, so the near bonus counts.
  EXPECT_EQ(finished.at("my_rank"), 3);
  EXPECT_EQ(finished.at("game_distance_type"), 1);
  const Json second = FinishBoss(StartBoss().at("game_session_id"), 3);
  EXPECT_EQ(second.at("best_score"), 6200);
  EXPECT_EQ(second.at("is_new_score"), 0);
  const Json ranking = Send("AI812", {{"boss_evt_no", "1"}});
  EXPECT_EQ(ranking.at("my_ranking_data").at("score"), 6200);
  EXPECT_EQ(ranking.at("ranking_data").size(), 6u);
  // Another member's login is cut as the app shows it; the member's own stays whole.
  std::vector<std::string> logins;
  for (const Json& row : ranking.at("ranking_data")) logins.push_back(row.at("mb_id"));
  EXPECT_EQ(logins.at(0), "tig***@trovi.example");
  EXPECT_EQ(logins.at(2), kId);
  EXPECT_EQ(Dump(ranking).find("tiger@"), std::string::npos);
  const std::string picture = Read("state").at("boss_scores").at("1").at(kId).at("picture");
  EXPECT_EQ(Get(picture).status, 200);
  // The boss's game lasts 90 seconds, so no more can be left of it.
  Control("member", {{"boss_tickets", {{"1", 1}}}});
  EXPECT_EQ(FinishBoss(StartBoss().at("game_session_id"), 91).at("result"), "invalid_result");
}

// The tutorial's 몽글이 (row 1) shows markers of 1.6 s that hurt from 30 % of their time on, 0.4 s apart, after a
// lead-in of 10 s; so one hit needs 10.48 s and two 11.36 s, and the clock reads whole seconds.
TEST_F(Hunts, AWinSoonerThanItsMarkersAllowIsRefusedAndEndsTheHunt) {
  struct Case {
    int64_t after;
    std::vector<int> damage;
    const char* result;
  };
  const Case cases[] = {
      {0, {600}, "too_fast"},          {9, {600}, "too_fast"},    {10, {600}, "ok"},
      {10, {300, 0, 300}, "too_fast"}, {11, {300, 0, 300}, "ok"}, {0, {}, "ok"},  // a loss at once is no claim
  };
  for (const Case& each : cases) {
    const std::string hunt = StartTutorialHunt().at("game_session_id");
    const Json finished = FinishHunt("AI821", hunt, each.damage.empty() ? 0 : 2, each.damage, each.after);
    EXPECT_EQ(finished.at("result"), each.result) << each.after << " s, " << each.damage.size() << " taps";
    if (finished.at("result") == "too_fast") {
      EXPECT_EQ(finished.at("result_text"), "게임을 끝내기에는 너무 이른 결과입니다.");
      EXPECT_EQ(FinishHunt("AI821", hunt, 2, each.damage).at("result"), "invalid_session");
    }
  }
  EXPECT_EQ(Read("member").at("points"), 12500 + 2 * 10);
}

// Ten hits on the boss need at least 5.4 s of its 90: 0.33 s each in its quickest phase and seven delays of 0.3 s, the
// other two swallowed by its phase changes. Its countdown of 6 s comes before.
TEST_F(Hunts, ABossGameLeavesNoMoreTimeThanItsHitsAllow) {
  const struct {
    int64_t left;
    int64_t after;
    const char* result;
  } cases[] = {{90, kMinute, "too_fast"}, {85, kMinute, "too_fast"}, {84, 10, "too_fast"}, {84, 11, "ok"}};
  for (const auto& each : cases) {
    Control("member", {{"hunt", nullptr}, {"boss_tickets", {{"1", 1}}}});
    const Json finished = FinishBoss(StartBoss().at("game_session_id"), each.left, "\x89PNG\r\n\x1a\n", each.after);
    EXPECT_EQ(finished.at("result"), each.result) << each.left << " s left after " << each.after;
  }
  EXPECT_EQ(Send("AI812", {{"boss_evt_no", "1"}}).at("my_ranking_data").at("score"), 5000 + 84 * 100);
}

// Cut by characters, never inside one.
TEST(MaskedLogins, KeepThreeCharactersOfTheNameAndTheWholeDomain) {
  const std::pair<const char*, const char*> cases[] = {
      {"ox@trovi.example", "ox***@trovi.example"},
      {"호랑이사냥꾼@trovi.example", "호랑이***@trovi.example"},
      {"noatsign", "noa***"},
      {"", ""},
  };
  for (const auto& [login, shown] : cases) EXPECT_EQ(MaskedLogin(login), shown) << login;
}

}  // namespace
}  // namespace sandbox
