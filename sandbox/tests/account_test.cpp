/*
 * Drives the account commands through the fixture and checks both their answers and the state they
 * leave. Requests go out under the fixture's `session`, which LogIn replaces and tests swap by
 * hand to act as another member. Steps within a test build on each other, so their order matters.
 * An empty "cert_no" asks for a code, and sending LastCode() checks it.
 */
#include "tests/fixture.h"

namespace sandbox {
namespace {

class Accounts : public SandboxTest {
 protected:
  std::string Certify(const std::string& code) {
    // Written with dashes here and without them in Register, so sign-up passes only if both count
    // as the same phone.
    return Result("AI108", {{"receiver_hp", "010-2222-3333"}, {"cert_no", code}});
  }

  std::string Register(const std::string& recommender = kId) {
    return Result("AI101", {{"id", "new@trovi.example"},
                            {"passwd", "a&b+c%"},
                            {"nickname", "새내기"},
                            {"gender", "F"},
                            {"birthday", "20000101"},
                            {"phone", "01022223333"},
                            {"recommender_code", recommender},
                            {"policy_flag", "Y"},
                            {"marketing_flag", "N"}});
  }
};

TEST_F(Accounts, SignUpNeedsACheckedCodeAndRewardsTheRecommender) {
  Certify("");
  // The code was asked for but not yet checked, which is not enough to register.
  EXPECT_EQ(Register(), "cert_error");
  EXPECT_EQ(Certify(LastCode()), "ok");
  EXPECT_EQ(Register(), "ok");
  EXPECT_EQ(Register(), "error");
  // Registering did not switch `session`, so these are still the ready member's points, read after
  // the refused second sign-up as well.
  EXPECT_EQ(MyInfo()["haveLeafletPoint"], 13000);

  EXPECT_EQ(LogIn("new@trovi.example", "a&b+c%")["result"], "ok");
  // The phone was sent as 01022223333 and comes back without its leading zero.
  EXPECT_EQ(MyInfo()["phone"], "1022223333");
  EXPECT_EQ(MyInfo()["haveLeafletPoint"], 1500);
}

// The sign-up names its recommender with the session that the registration opened, and for that member alone.
TEST_F(Accounts, ARecommenderIsNamedOnlyForTheSessionsOwnMember) {
  Certify("");
  Certify(LastCode());
  const std::string ready = session;
  EXPECT_EQ(Register(""), "ok");
  LogIn("new@trovi.example", "a&b+c%");
  const Form forReady = {{"mb_id", kId}, {"recommender_code", "new@trovi.example"}};
  // A valid session of the new member, but the request names the ready member.
  EXPECT_EQ(Result("AI106", forReady), "error");
  session.clear();
  EXPECT_EQ(Result("AI106", forReady), "not_login");
  session = ready;
  EXPECT_EQ(Read("member").at("recommender"), "");

  EXPECT_EQ(Result("AI106", {{"mb_id", "new@trovi.example"}, {"recommender_code", kId}}), "error");
  LogIn("new@trovi.example", "a&b+c%");
  // The member now matches, yet this session came from a login and not from the registration, so
  // it is still refused.
  EXPECT_EQ(Result("AI106", {{"mb_id", "new@trovi.example"}, {"recommender_code", kId}}), "error");
}

// Only the session that the registration opened names a recommender, once, and never one whom this member recommended:
// no points from a login, none back and forth between two new members.
TEST_F(Accounts, ARecommenderIsNamedOnlyFromTheRegistrationsSessionOnceAndNeverBack) {
  const auto points = [this](const std::string& id) { return ReadMember(id).at("points").get<int64_t>(); };
  const auto signUp = [this](const std::string& id, const std::string& nickname, const std::string& phone) {
    Result("AI108", {{"receiver_hp", phone}, {"cert_no", ""}});
    Result("AI108", {{"receiver_hp", phone}, {"cert_no", LastCode()}});
    const Json reply = Send("AI101", {{"id", id},
                                      {"passwd", "pass1234!"},
                                      {"nickname", nickname},
                                      {"gender", "F"},
                                      {"birthday", "20000101"},
                                      {"phone", phone},
                                      {"recommender_code", ""},
                                      {"policy_flag", "Y"},
                                      {"marketing_flag", "N"}});
    EXPECT_EQ(reply.at("result"), "ok") << reply;
    // Returns the registration's own session without storing it in `session`, so the ready member
    // stays the sender until a test switches.
    return reply.at("data").at("sess_id").get<std::string>();
  };
  const std::string first = signUp("first@trovi.example", "첫째", "01033334444");
  const std::string second = signUp("second@trovi.example", "둘째", "01055556666");
  // Taken after both sign-ups, so the check below shows that the refused calls paid the ready
  // member nothing.
  const int64_t ready = points(kId);

  // The ready member's own login session names nobody.
  EXPECT_EQ(Result("AI106", {{"mb_id", kId}, {"recommender_code", "first@trovi.example"}}), "error");
  session = first;
  EXPECT_EQ(Result("AI106", {{"mb_id", "first@trovi.example"}, {"recommender_code", "second@trovi.example"}}), "ok");
  // The session is the right one, but it has already named a recommender.
  EXPECT_EQ(Result("AI106", {{"mb_id", "first@trovi.example"}, {"recommender_code", kId}}), "error");
  session = second;
  // This session has named nobody yet; it is refused because the first member already named the
  // second.
  EXPECT_EQ(Result("AI106", {{"mb_id", "second@trovi.example"}, {"recommender_code", "first@trovi.example"}}), "error");
  EXPECT_EQ(points(kId), ready);
  EXPECT_EQ(points("first@trovi.example"), 1500);  // the sign-up's 1,000 and the recommendation's 500, once each
  EXPECT_EQ(points("second@trovi.example"), 1500);
  EXPECT_EQ(Read("state").at("members").at("second@trovi.example").at("recommender"), "");
}

TEST_F(Accounts, ACodeExpiresAndSurvivesOnlyFourWrongTries) {
  Certify("");
  Wait(181);
  // The code itself is right, so only its age can refuse it.
  EXPECT_EQ(Certify(LastCode()), "cert_time_error");
  Certify("");
  for (int attempt = 0; attempt < 4; ++attempt) EXPECT_EQ(Certify("0"), "cert_error");
  // The fifth wrong try changes the answer, and from then on even the right code is refused.
  EXPECT_EQ(Certify("0"), "cert_count_error");
  EXPECT_EQ(Certify(LastCode()), "cert_count_error");
}

TEST_F(Accounts, ALoginTokenWorksOnceAndDiesAtLogout) {
  const std::string first = LogIn(kId, kPassword)["data"]["passwd_token"];
  // Logging in with a token uses it up and gives the next one, so `first` fails below while
  // `second` is still unused.
  const std::string second = LogIn(kId, first)["data"]["passwd_token"];
  EXPECT_EQ(LogIn(kId, first)["result"], "error");
  EXPECT_EQ(Result("AI104"), "ok");
  EXPECT_EQ(Result("AI201"), "not_login");
  // This token was never used, so it is the logout that ended it.
  EXPECT_EQ(LogIn(kId, second)["result"], "error");
  // With no token left, an empty password must not pass as a match.
  EXPECT_EQ(LogIn(kId, "")["result"], "error");
}

TEST_F(Accounts, OnlyAnotherDeviceDisplacesASession) {
  const std::string first = session;
  LogIn(kId, kPassword);
  session = first;
  // The second login came from the same device, so the earlier session still works.
  EXPECT_EQ(Result("AI201"), "ok");

  device = "tablet";
  LogIn(kId, kPassword);
  // Keeps the tablet's session for later and goes back to the displaced one.
  const std::string winner = std::exchange(session, first);
  EXPECT_EQ(Result("AI201"), "login_changing");
  // A displaced session may still log out, and the check after it shows that this does not end the
  // winner's session.
  EXPECT_EQ(Result("AI104"), "ok");
  session = winner;
  EXPECT_EQ(Result("AI201"), "ok");
  Wait(31 * 86400);
  EXPECT_EQ(Result("AI201"), "not_login");
}

TEST_F(Accounts, ResetsThePasswordAndWithdrawsEachWithItsOwnCode) {
  Send("AI109", {{"member_hp", "01012345678"}, {"cert_no", ""}});
  // The code was asked for through AI109, so AI113 does not accept it. That try does not spoil it
  // for AI109, as the next step shows.
  EXPECT_EQ(Result("AI113", {{"cert_no", LastCode()}}), "cert_error");
  EXPECT_EQ(Send("AI109", {{"member_hp", "01012345678"}, {"cert_no", LastCode()}})["mb_id"], kId);
  EXPECT_EQ(Result("AI110", {{"member_hp", "01012345678"}, {"cert_no", LastCode()}, {"change_password", "new"}}), "ok");
  // Besides proving the new password, this login opens the session that the withdrawal below uses.
  EXPECT_EQ(LogIn(kId, "new")["result"], "ok");

  Send("AI113", {{"cert_no", ""}});
  Send("AI113", {{"cert_no", LastCode()}});
  // The old password is refused without using up the checked code, since the next try succeeds
  // with no new one.
  EXPECT_EQ(Result("AI105", {{"passwd", kPassword}}), "password_error");
  EXPECT_EQ(Result("AI105", {{"passwd", "new"}}), "ok");
  EXPECT_EQ(LogIn(kId, "new")["result"], "error");
}

TEST_F(Accounts, SurviveARestartWithNoSecretOnDisk) {
  Send("AI102", {{"nickname", "밤산책"}});
  Start();
  // No login comes between, so the session outlives the restart, though the saved state must not
  // contain it as sent.
  EXPECT_EQ(MyInfo()["nickname"], "밤산책");
  const std::string saved = ReadFile(folder + "/state.json").value();
  EXPECT_EQ(saved.find(kPassword), std::string::npos);
  EXPECT_EQ(saved.find(session), std::string::npos);

  // The first 100 bytes are broken JSON. The next start must set the file aside unchanged and
  // begin again with a ready member who has the first password.
  WriteFile(folder + "/state.json", saved.substr(0, 100));
  Start();
  EXPECT_EQ(LogIn(kId, kPassword)["result"], "ok");
  EXPECT_EQ(ReadFile(folder + "/state.json.damaged"), saved.substr(0, 100));
}

}  // namespace
}  // namespace sandbox
