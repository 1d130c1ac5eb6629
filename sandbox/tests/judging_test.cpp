// What the server holds against a phone that writes its own results: free starts, quizzes and hunts.

#include "tests/fixture.h"

namespace sandbox {
namespace {

class Judging : public SandboxTest {
 protected:
  const Cipher kCipher{"sandbox-key", "5f1c9a3e7b2d48c6a0e4913d6c8b27f5"};
  Json HuntResult(const std::string& hunt, const std::vector<int>& damage) {
    return {{"game_session_id", hunt},
            {"game_status", 2},
            {"game_attack_count_logs", std::vector<int>(damage.size(), 3)},
            {"game_attack_damage_logs", damage},
            {"game_node_time_logs", std::vector<double>(damage.size(), 0.4)},
            {"hunting_end_date", "2026-03-02 오후 12:00:00"}};
  }
  Json StartSummoned() {
    Send("AI810", {{"user_lat", "37.5665"}, {"user_lng", "126.978"}, {"type", "0"}});
    return Send("AI820", {{"index", "0"}, {"user_lat", "37.5665"}, {"user_lng", "126.978"}, {"tutorial_flag", "0"}});
  }
};

struct TutorialStart {
  const char* code;
  const char* tutorial;
  Form form;
};

const TutorialStart kTutorialStarts[] = {
    {"AI307", "ar_basketball", {{"tutorial_flag", "1"}}},
    {"AI319", "ar_token", {{"symbol", "QRB"}, {"tutorial_flag", "1"}}},
    {"AI813",
     "monster_boss",
     {{"boss_evt_no", "1"},
      {"spot_idx", "1"},
      {"user_lat", "37.5669"},
      {"user_lng", "126.9737"},
      {"tutorial_flag", "1"}}},
    {"AI820",
     "monster_hunting",
     {{"index", "0"}, {"user_lat", "37.5665"}, {"user_lng", "126.978"}, {"tutorial_flag", "1"}}},
};

// The ready member has done every tutorial: a start that says it is one is refused and costs nothing; once the
// tutorial is open again, the same start is free.
TEST_F(Judging, ATutorialsFreeStartIsOnlyForAMemberWhoHasNotFinishedIt) {
  for (const TutorialStart& start : kTutorialStarts) {
    const Json refused = Send(start.code, start.form);
    EXPECT_EQ(refused.at("result"), "tutorial_done") << start.code;
    EXPECT_EQ(refused.at("result_text"), "이미 완료한 튜토리얼입니다.");
  }
  for (const TutorialStart& start : kTutorialStarts) {
    Control("member", {{"tutorial_status", {{start.tutorial, 0}}}});
    EXPECT_EQ(Result(start.code, start.form), "ok") << start.code;
  }
  const Json member = Read("member");
  EXPECT_EQ(member.at("batteries"), 10);
  EXPECT_EQ(Send("AI811").at("event_data").at(0).at("possible_ticket_count"), 2);
}

// The server counts a tutorial's free game itself, as its start is taken, whether or not the phone ever says the
// tutorial is done: the same start sent again while that game is open gets the same game, and a later one is refused.
TEST_F(Judging, ATutorialsFreeGameIsTakenOncePerMember) {
  for (const TutorialStart& start : kTutorialStarts) {
    Control("member", {{"tutorial_status", {{start.tutorial, 0}}}});
    const Json first = Send(start.code, start.form);
    ASSERT_EQ(first.at("result"), "ok") << start.code;
    EXPECT_EQ(Send(start.code, start.form), first) << start.code;
    Control("member", {{"kept_start", nullptr}});  // as once that game has its result
    const Json later = Send(start.code, start.form);
    EXPECT_EQ(later.at("result"), "tutorial_played") << start.code;
    EXPECT_EQ(later.at("result_text"), "튜토리얼 게임은 한 번만 무료로 할 수 있습니다.");
  }
  const Json member = Read("member");
  EXPECT_EQ(member.at("batteries"), 10);
  EXPECT_EQ(member.at("basketball_chances"), 5);
  EXPECT_EQ(Send("AI811").at("event_data").at(0).at("possible_ticket_count"), 2);
}

// A start sent again, its answer lost on the way, is the game it opened and is charged once; once that game has ended,
// the same start is a new game and is charged again.
TEST_F(Judging, AStartSentAgainWhileItsGameIsOpenIsChargedOnce) {
  const Form basketball = {{"tutorial_flag", "0"}};
  const Form tokens = {{"symbol", "QRB"}, {"tutorial_flag", "0"}};
  const Form boss = {{"boss_evt_no", "1"},
                     {"spot_idx", "1"},
                     {"user_lat", "37.5669"},
                     {"user_lng", "126.9737"},
                     {"tutorial_flag", "0"}};
  for (const Form* start : {&basketball, &tokens, &boss}) {
    const std::string code = start == &basketball ? "AI307" : start == &tokens ? "AI319" : "AI813";
    const Json first = Send(code, *start);
    EXPECT_EQ(first.at("result"), "ok") << code;
    EXPECT_EQ(Send(code, *start), first) << code;
  }
  const Json hunt = StartSummoned();
  const int64_t batteries = Read("member").at("batteries");
  EXPECT_EQ(Send("AI820", {{"index", "0"}, {"user_lat", "37.5665"}, {"user_lng", "126.978"}, {"tutorial_flag", "0"}}),
            hunt);
  const Json member = Read("member");
  EXPECT_EQ(member.at("batteries"), batteries);
  EXPECT_EQ(member.at("basketball_chances"), 4);
  EXPECT_EQ(Send("AI811").at("event_data").at(0).at("possible_ticket_count"), 1);

  Control("member", {{"basketball_game", nullptr}});
  EXPECT_EQ(Result("AI307", basketball), "ok");
  EXPECT_EQ(Read("member").at("basketball_chances"), 3);
}

// The quiz pays for the server's own answer to the quiz it gave that game, whatever the phone says of its round or
// of which quiz it answered.
TEST_F(Judging, AQuizPaysForTheRightAnswerToTheGamesOwnQuizAlone) {
  const std::map<int64_t, std::string> rightAnswers = {{1, "1"}, {2, "2"}, {3000000000, "1"}};
  const std::map<int64_t, std::string> sentIds = {{1, "1"}, {2, "2"}, {3000000000, "-1294967296"}};
  const auto start = [this] {
    const std::string sealed = Send("AI319", {{"symbol", "QRB"}, {"tutorial_flag", "0"}}).at("data");
    return Json::parse(*kCipher.Decrypt(sealed)).at("mining_session_id").get<std::string>();
  };
  const auto answer = [this](const std::string& session, const std::string& outcome, const std::string& quiz,
                             const std::string& choice) {
    return Send("AI321", {{"data", Enciphered({{"mining_session_id", session},
                                               {"random_box_result", outcome},
                                               {"quiz_id", quiz},
                                               {"quiz_answer", choice}})}});
  };
  const auto quizOf = [this] {
    const Json listed = Send("AI310").at("data");
    EXPECT_EQ(listed.size(), 1u);
    return listed.at(0).at("quiz_id").get<int64_t>();
  };
  Control("seed", {{"seed", 7}});
  Control("member", {{"batteries", 30}});
  for (int round = 0; round < 3; ++round) {
    const std::string session = start();
    const int64_t quiz = quizOf();
    EXPECT_EQ(quizOf(), quiz);  // asked again, the game keeps its quiz
    const std::string wrong = rightAnswers.at(quiz) == "1" ? "2" : "1";
    EXPECT_EQ(answer(session, "success", sentIds.at(quiz), wrong).at("token_count"), "") << quiz;
    // One answer a game: the right one sent after it finds the game over.
    EXPECT_EQ(answer(session, "success", sentIds.at(quiz), rightAnswers.at(quiz)).at("result"), "invalid_session");

    // The right answer to another quiz than the game's pays nothing.
    const std::string next = start();
    const int64_t given = quizOf();
    const int64_t other = given == 1 ? 2 : 1;
    EXPECT_EQ(answer(next, "success", sentIds.at(other), rightAnswers.at(other)).at("token_count"), "") << given;
    const std::string paid = start();
    const int64_t asked = quizOf();
    EXPECT_NE(answer(paid, "fail", sentIds.at(asked), rightAnswers.at(asked)).at("token_count"), "");
  }
  // Without an open game there is nothing to judge, and the whole list is shown.
  EXPECT_EQ(Send("AI310").at("data").size(), 3u);
}

// No hit stronger than the player's table allows, no more damage than the monster and its last hit, no more seconds
// left than the boss's game has.
TEST_F(Judging, AHuntsDamageAndABossesTimeAreWithinTheirTables) {
  const std::string hunt = StartSummoned().at("game_session_id");
  EXPECT_EQ(Send("AI821", {{"result", Enciphered(HuntResult(hunt, {100000}))}}).at("result"), "invalid_result");
  Control("member", {{"summoned", nullptr}});
  const std::string again = StartSummoned().at("game_session_id");
  EXPECT_EQ(Send("AI821", {{"result", Enciphered(HuntResult(again, std::vector<int>(40, 300)))}}).at("result"),
            "invalid_result");
  Control("member", {{"summoned", nullptr}});
  const std::string fair = StartSummoned().at("game_session_id");
  EXPECT_EQ(Send("AI821", {{"result", Enciphered(HuntResult(fair, {-5, 600}))}}).at("result"), "invalid_result");
}

// Throws come from 10.15 s after the start, one each half second, until 2.5 s after the 30 s clock; a run of goals
// scores 10, 20, 30 and 40, and after that each run of up to ten goals 10 to 100. The clock reads whole seconds.
TEST_F(Judging, ABasketballScoreIsWithinWhatTheThrowsOfItsTimeCanScore) {
  const struct {
    int64_t after;
    int64_t throws;
    int64_t score;
    const char* result;
  } cases[] = {
      {0, 0, 0, "ok"},            // a forfeit at once
      {9, 5, 10, "too_fast"},     // before the first throw
      {10, 5, 30, "ok"},          // two throws
      {10, 5, 40, "too_fast"},    //
      {15, 30, 460, "ok"},        // twelve throws: 100, then 10 to 80
      {15, 30, 470, "too_fast"},  //
      {60, 4, 110, "too_fast"},   // four throws score 100 at most, whatever the time
      {60, 200, 3430, "ok"},      // the game's 66 throws: 100, six runs of 550 and 30
      {60, 200, 3440, "too_fast"},
  };
  Control("member", {{"batteries", 30}, {"basketball_chances", 9}, {"daily", {{"basketball_plays_left", 9}}}});
  for (const auto& each : cases) {
    const Json started = Send("AI307", {{"tutorial_flag", "0"}});
    Wait(each.after);
    const Json result = {{"game_session_id", started.at("game_session_id")},
                         {"ball_count", each.throws},
                         {"current_time", "2026-03-02 12:00:00"},
                         {"score", each.score}};
    const Json saved = Send("AI308", {{"result", Enciphered(result)}});
    EXPECT_EQ(saved.at("result"), each.result) << each.score << " after " << each.after << " s";
    if (saved.at("result") != "ok") {
      EXPECT_EQ(saved.at("result_text"), "게임 시간 안에 낼 수 없는 점수입니다.");
    }
  }
  EXPECT_EQ(Read("member").at("basketball_best"), 3430);
}

}  // namespace
}  // namespace sandbox
