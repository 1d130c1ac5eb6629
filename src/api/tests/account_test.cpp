/*
 * Drives login, logout and member commands against the test server and checks what follows from
 * their replies. The features above the commands are replaced by doubles that write down each call
 * as a step. TakeSteps and TakeNotices hand over what has gathered, so a test empties them before
 * the part it wants to examine. Commands are shared objects, so request fields and handlers set
 * earlier can still be in place later.
 */
#include "api/account.h"

#include "api/login.h"
#include "api/tests/api_test.h"
#include "core/config/global_config.h"
#include "core/player/player_info.h"
#include "core/scene/scene_controller.h"
#include "net/command/ping_check.h"
#include "net/session.h"

namespace Trovi::API {
namespace {

using testing::IsEmpty;
using testing::StartsWith;

class AccountTest : public ApiTest {
 protected:
  void LogIn(const std::string& password = "trovi1234!") {
    login.RequestData().id = "walker@trovi.example";
    login.RequestData().passwd = password;
    Send(login);
  }

  // ChangeScene only starts the switch; Scene waits until it is over.
  void GoToSplash() {
    SceneController::GetInstance()->ChangeScene(SCENE_GENRE::SplashScene_new);
    Scene();
  }

  LoginProc& login = GetApi<LoginProc>();
};

TEST_F(AccountTest, ALoginLeadsToTheMainSceneWithTheMembersState) {
  int logins = 0;
  login.CompleteLoginCallback.Add(this, [&] { ++logins; });
  server.PatchReply("AI103", R"({"data": {"passwd_token": "TOKEN"}})");
  // The 90 comes back below as the step "reset in 90".
  server.PatchReply("AI201", R"({"myPage": {"myInfo": {"remaining_reset_time": 90}}})");
  LogIn();

  EXPECT_THAT(TakeSteps(), ElementsAre("keep walker@trovi.example TOKEN", "ask energy", "ask boxes", "close login",
                                       "check staking", "reset in 90"));
  EXPECT_THAT(server.Codes(), ElementsAre("AI103", "AI201", "AI209", "AI217"));
  EXPECT_EQ(Scene(), "MainScene");
  EXPECT_EQ(PlayerInfo::GetInstnace()->_s_userName(), "산책왕");
  const std::string session = Session::Id();
  // The load that follows the login must already carry the new session.
  EXPECT_EQ(server.LastRequest("AI201").Header("Cookie"), "PHPSESSID=" + session);
  // The password is looked for without its last character, so a log that escapes the "!" is caught
  // too.
  for (const std::string& secret : {session, std::string("TOKEN"), std::string("trovi1234")}) {
    EXPECT_FALSE(app->Logged(secret)) << secret;
  }

  Answer(login, R"({"data": {"sess_id": ""}})");
  EXPECT_EQ(Session::Id(), session);
  // One from LogIn and one from the answer just above: the added handler stays for later logins.
  EXPECT_EQ(logins, 2);
}

TEST_F(AccountTest, AFailedLoginOrLoadLeavesAWayOnFromTheSplashScene) {
  GoToSplash();
  LogIn("wrong");
  EXPECT_THAT(TakeSteps(), ElementsAre("open login"));
  EXPECT_EQ(TakeNotices().size(), 1u);
  EXPECT_EQ(Session::Id(), "");

  // The first load is refused; the second says ok but has a number where an object belongs.
  for (const char* answer : {R"({"result": "error"})", R"({"result": "ok", "myPage": 7})"}) {
    server.Reply("AI201", answer);
    LogIn();
    // Only the last step counts, as the good login before the load leaves steps too.
    EXPECT_EQ(TakeSteps().back(), "open login") << answer;
    EXPECT_EQ(TakeNotices().size(), 1u);
  }

  // An unreadable login reply, as to the automatic login that no popup stands behind.
  server.Reply("AI103", R"({"result": "ok", "data": 7})");
  LogIn();
  EXPECT_THAT(TakeSteps(), ElementsAre("open login"));
  EXPECT_EQ(TakeNotices().size(), 1u);

  LogIn();
  Scene();
  TakeSteps();
  // With the main scene reached, a refused load must not bring the login popup back.
  Refuse(GetApi<GetLoadData>(), "error");
  EXPECT_THAT(TakeSteps(), IsEmpty());
}

TEST_F(AccountTest, OnlyAGoodLogoutEndsTheSession) {
  LogIn();
  Scene();
  TakeSteps();
  PingCheckManager::Instance()->Init(server.Url() + "/ping", 5);
  const auto config = GlobalConfig::GetInstance();
  config->s_gameSessionID = "g1";
  auto& logOut = GetApi<LogOutProc>();
  Note(logOut.CompleteMsg, "handler");
  Refuse(logOut, "error");
  // No steps at all also shows that the handler did not run.
  EXPECT_THAT(TakeSteps(), IsEmpty());
  EXPECT_NE(Session::Id(), "");
  EXPECT_EQ(config->_s_gameSessionID(), "g1");

  Send(logOut);
  // The order is part of the check: the stored login is gone before the handler runs, and push
  // stops after it.
  EXPECT_THAT(TakeSteps(), ElementsAre("erase login", "handler", "stop push"));
  EXPECT_EQ(Session::Id(), "");
  EXPECT_FALSE(PlayerInfo::GetInstnace()->HasPlayerData());
  // The next member's basketball result or coupon piece would otherwise name the last member's game.
  EXPECT_EQ(config->_s_gameSessionID(), "");
  // Drops earlier pings from the log, so that only a ping timer still running could add one.
  server.ClearLog();
  app->Skip(20);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("/ping"), 0);
}

TEST_F(AccountTest, ANewPasswordWithFormCharactersStillLogsIn) {
  // Sent unescaped in a form, this would arrive as "a b" plus a field "cA" holding "9!".
  const std::string password = "a+b&c%41=9!";
  LogIn();
  Scene();
  TakeSteps();
  auto& modify = GetApi<ModifyMember>();
  modify.RequestData().passwd = "trovi1234!";
  modify.RequestData().new_passwd = password;
  Send(modify);
  EXPECT_THAT(TakeSteps(), ElementsAre(StartsWith("keep "), "close password"));
  EXPECT_THAT(TakeNotices(), ElementsAre("비밀번호 변경 완료"));

  LogIn(password);
  EXPECT_EQ(server.LastRequest("AI103").result, "ok");
}

TEST_F(AccountTest, ANewNicknameIsStoredAndAnnounced) {
  // A name that looks like a format placeholder must come through unchanged.
  Answer(GetApi<ModifyMember>(), R"({"nickname": "{0}왕"})");
  EXPECT_EQ(PlayerInfo::GetInstnace()->_s_userName(), "{0}왕");
  EXPECT_THAT(TakeNotices(), ElementsAre("{0}왕 으로 닉네임이 변경 되었습니다."));
  EXPECT_THAT(TakeSteps(), ElementsAre("close nickname"));
}

// One object serves every caller: a field left unset goes again as it was, and the first reply takes the handler set
// last, leaving none for the second.
TEST_F(AccountTest, TwoChecksInFlightShareTheRecordAndTheHandler) {
  auto& check = GetApi<IsMemberDuplication>();
  std::vector<std::string> heard;
  const auto listen = [&](std::string name) {
    check.CompleteMsg = {this, [&heard, name](const IsMemberDuplicationResponse&) { heard.push_back(name); }};
  };
  check.RequestData().check_field = "nickname";
  check.RequestData().check_data = "산책왕";
  listen("first");
  check.Request();
  // Changed before the first reply is awaited, yet the first request still goes out with the old
  // value: its content is fixed when Request is called.
  check.RequestData().check_data = "새싹";
  listen("second");
  check.Request();
  app->WaitForIdle();

  EXPECT_THAT(heard, ElementsAre("second"));
  EXPECT_FALSE(check.CompleteMsg);
  const auto seen = server.Requests("AI107");
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].Value("check_data") + " " + seen[1].Value("check_data"), "산책왕 새싹");
  EXPECT_EQ(seen[1].Value("check_field"), "nickname");
}

TEST_F(AccountTest, AskingForANewCodeDoesNotResendTheWrongOne) {
  auto& sms = GetApi<SMSCertification>();
  sms.RequestCode("01099998888");
  sms.CheckCode("01099998888", "wrong");
  sms.RequestCode("01099998888");
  app->WaitForIdle();
  // Two texts go out for the two RequestCode calls; the check in between sends none.
  EXPECT_EQ(server.SmsOutbox().Size(), 2u);
}

}  // namespace
}  // namespace Trovi::API
