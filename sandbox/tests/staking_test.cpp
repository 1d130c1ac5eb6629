/*
 * Runs the staking and pay-out commands against the sandbox's server and checks the result words,
 * the balance and the token history they leave. The fixture fetches the member's one-time-code
 * secret, and Code turns it and the sandbox clock into the code that a join or a cancel carries,
 * enciphered with the password. An accepted code is spent, so a test that needs another one first
 * moves the clock on with Wait. The pay-out tests set an address, ask for an amount, then read the
 * wallet and its history back through AI202.
 */
#include "support/oath_code.h"
#include "tests/fixture.h"

namespace sandbox {
namespace {

using Trovi::OathCode;

class Staking : public SandboxTest {
 protected:
  void SetUp() override {
    SandboxTest::SetUp();
    // The control call comes before the read, so that the secret kept here is the one in force for
    // the codes that follow.
    Control("otp", Json::object());
    secret = Read("otp").at("secret");
  }

  // The code follows the sandbox's clock, not the machine's: two calls at the same clock reading
  // give the same code, and a Wait(30) between them gives a fresh one.
  std::string Code() { return OathCode(secret, Read("clock").at("now")); }

  // The amount and the grade travel as text, which lets a test send forms such as "1e3" or "x"
  // that a number type could not hold.
  Json Join(const std::string& grade, const std::string& tokens, const std::string& code,
            const std::string& password = kPassword) {
    const Json order = {
        {"staking_data_serialno", grade}, {"token_count", tokens}, {"mb_password", password}, {"mb_otp_number", code}};
    return Send("AI830", {{"data", Enciphered(order)}});
  }

  // No amount is sent, because a stake is cancelled whole.
  Json Cancel(const std::string& code, const std::string& password = kPassword) {
    return Send("AI831", {{"data", Enciphered({{"mb_password", password}, {"mb_otp_number", code}})}});
  }

  Json Member() { return Read("member"); }
  // The balance is decimal text, so the comparisons are exact and no rounding of fractions can
  // hide a difference.
  std::string Balance() { return Member().at("tokens").at("QRB"); }

  std::string secret;
};

// The member holds 1250.5 QRB; bronze takes 1000 to 4999.
TEST_F(Staking, AJoiningOutsideTheGradeOrWithoutProofMovesNothing) {
  // The nine joins are sent while the array is filled, in this order. They fail in turn on the
  // password, the code, 999.9 below the grade's 1000, 1250.6 above the 1250.5 held, an exponent, a
  // sign, an amount that is not the second grade's, and two grades that do not exist.
  const Json refused[] = {Join("1", "1000", Code(), "wrong"), Join("1", "1000", "000000"), Join("1", "999.9", Code()),
                          Join("1", "1250.6", Code()),        Join("1", "1e3", Code()),    Join("1", "-1000", Code()),
                          Join("2", "1200", Code()),          Join("9", "1000", Code()),   Join("x", "1000", Code())};
  for (const Json& reply : refused) EXPECT_NE(reply.at("result"), "ok") << reply;
  EXPECT_EQ(Balance(), "1250.5");
  EXPECT_EQ(Member().at("staking").at("serialno"), 0);

  // Silver starts at 5000, so bronze ends one below it.
  Control("member", {{"tokens", {{"QRB", "9000"}}}});
  // With 9000 held, 5000 is refused for the grade and not for the balance. The clock stands still
  // up to the next join, which is accepted with the same code, so a refused join does not spend
  // it.
  EXPECT_NE(Join("1", "5000", Code()).at("result"), "ok");
  EXPECT_EQ(Join("1", "4999", Code()).at("result"), "ok");
}

TEST_F(Staking, AStakeWaitsADayPaysMonthlyAndComesBackWhole) {
  const Json joined = Join("1", "1000.5", Code());
  ASSERT_EQ(joined.at("result"), "ok") << joined;
  // 1250.5 less the 1000.5 staked leaves 250.
  EXPECT_EQ(joined.at("mb_qrb_token"), "250");
  EXPECT_EQ(joined.at("active_staking_serialno"), 1);
  EXPECT_EQ(joined.at("active_staking_remainder_time"), 86400);
  EXPECT_EQ(joined.at("staking_regist_token_count"), "1000.5");
  EXPECT_EQ(Cancel(Code()).at("result"), "otp_error");  // that code is spent
  // A fresh code, so that the refusal below cannot come from the spent one.
  Wait(30);
  EXPECT_EQ(Join("1", "100", Code()).at("result"), "error");  // staked already

  // The day of waiting earns nothing; the 30 days after it make the one month that is paid.
  Wait(86400 + 30 * 86400);
  LogIn(kId, kPassword);
  // 1000.5 times 0.0025 is 2.50125, which added to 250 gives 252.50125. Asking again must not pay
  // the month twice.
  EXPECT_EQ(Send("AI832").at("mb_qrb_token"), "252.50125");  // a month at 0.25 percent
  EXPECT_EQ(Send("AI832").at("mb_qrb_token"), "252.50125");

  const Json cancelled = Cancel(Code());
  ASSERT_EQ(cancelled.at("result"), "ok") << cancelled;
  // 252.50125 and the 1000.5 staked make 1253.00125, so the interest is kept on cancelling.
  EXPECT_EQ(cancelled.at("mb_qrb_token"), "1253.00125");
  EXPECT_EQ(MyInfo().at("active_staking_serialno"), 0);
  Json kinds = Json::array();
  const Json member = Member();
  for (const Json& entry : member.at("token_history")) kinds.push_back(entry.at("kind"));
  EXPECT_EQ(kinds, Json({"staking", "interest", "staking_return"}));
  Wait(30);
  EXPECT_EQ(Cancel(Code()).at("result"), "error");  // nothing left to cancel
}

// The older pay-out: an address first, then one request at a time of whole QRB within the balance.
TEST_F(Staking, APayOutRequestWaitsForAnAddressAndIsListed) {
  // Refused because no address is set yet; one of spaces alone does not count, and the spaces
  // around a real one are dropped.
  EXPECT_NE(Result("AI204", {{"token_count", "100"}}), "ok");
  EXPECT_NE(Result("AI203", {{"wallet_address", "   "}}), "ok");
  EXPECT_EQ(Result("AI203", {{"wallet_address", " 0xfeed "}}), "ok");
  // 1251 is the first whole number above the 1250.5 held.
  for (const char* refused : {"0", "-5", "12.5", "1e3", "1251", ""}) {
    EXPECT_NE(Result("AI204", {{"token_count", refused}}), "ok") << refused;
  }
  // The leading zero is accepted and the amount read as decimal 100. That leaves 1150.5, which the
  // wallet below shows as the whole number 1150.
  EXPECT_EQ(Result("AI204", {{"token_count", "0100"}}), "ok");
  EXPECT_NE(Result("AI204", {{"token_count", "100"}}), "ok");  // one is pending

  const Json history = Send("AI202", {{"end_cursor", ""}, {"limit", "20"}});
  EXPECT_EQ(history.at("wallet_info"), Json({{"wallet_address", "0xfeed"},
                                             {"token_count", "1150"},
                                             {"withdraw_token_status", "1"},
                                             {"withdraw_token_count", "100"}}));
  // The entry's status is "2" while the request is pending; the next test sees it become "3" when
  // sent and "4" when cancelled.
  EXPECT_EQ(history.at("data").at(0).at("token_status"), "2");
  EXPECT_EQ(history.at("data").at(0).at("token_count"), "-100");
}

// A pay-out takes its QRB as it is asked for, so that nothing else spends them, and ends when the control address says
// it was sent or gives them back.
TEST_F(Staking, APendingPayOutHoldsItsQrbUntilTheControlAddressEndsIt) {
  const auto wallet = [this] { return Send("AI202", {{"end_cursor", ""}, {"limit", "20"}}); };
  // Hands back the raw response, since the test needs the 400 of a second ending as well as the
  // 200 of the first.
  const auto end = [this](const std::string& action) {
    const std::string path = "/control/payout";
    return server->Handle(
        {.method = "POST", .path = path, .headers = ControlHeaders(path), .body = Dump({{"action", action}})});
  };
  Control("member", {{"tokens", {{"QRB", "100"}}}});
  ASSERT_EQ(Result("AI203", {{"wallet_address", "0xfeed"}}), "ok");
  ASSERT_EQ(Result("AI204", {{"token_count", "100"}}), "ok");
  const int64_t points = MyInfo().at("haveLeafletPoint");
  const Json exchange = {{"symbol", "QRB"}, {"token_count", "100"}, {"passwd", kPassword}, {"otp_number", Code()}};
  // The password and the code are right, so what stops the exchange is that the pending pay-out
  // already holds the 100 QRB.
  EXPECT_NE(Send("AI752", {{"data", Enciphered(exchange)}}).at("result"), "ok");
  EXPECT_EQ(MyInfo().at("haveLeafletPoint"), points);
  EXPECT_EQ(wallet().at("wallet_info"), Json({{"wallet_address", "0xfeed"},
                                              {"token_count", "0"},
                                              {"withdraw_token_status", "1"},
                                              {"withdraw_token_count", "100"}}));

  EXPECT_EQ(end("sent").status, 200);
  EXPECT_EQ(end("sent").status, 400) << "nothing is pending";
  Json history = wallet();
  EXPECT_EQ(history.at("wallet_info").at("withdraw_token_status"), "0");
  EXPECT_EQ(history.at("data").at(0).at("token_status"), "3");
  EXPECT_EQ(history.at("data").at(0).at("token_count"), "-100");
  EXPECT_EQ(Balance(), "0");

  Control("deposit", {{"symbol", "QRB"}, {"amount", "50"}});
  ASSERT_EQ(Result("AI204", {{"token_count", "50"}}), "ok");
  EXPECT_EQ(Balance(), "0");
  EXPECT_EQ(end("cancelled").status, 200);
  EXPECT_EQ(Balance(), "50");
  history = wallet();
  EXPECT_EQ(history.at("wallet_info").at("withdraw_token_status"), "0");
  // Giving the QRB back changes the pay-out's own entry and adds none for the return, hence three
  // entries and not four.
  EXPECT_EQ(history.at("data").at(0).at("token_status"), "4");
  EXPECT_EQ(history.at("data").at(0).at("token_count"), "-50");
  EXPECT_EQ(history.at("data").size(), 3u) << history;  // the two pay-outs and the deposit
}

// The older pay-out's requests carry no proof; a password or code that one does carry is checked as for 602.
TEST_F(Staking, APayOutThatCarriesAPasswordOrCodeHasThemChecked) {
  const auto payout = [this] { return Send("AI202", {{"end_cursor", ""}, {"limit", "20"}}).at("wallet_info"); };
  EXPECT_EQ(Result("AI203", {{"wallet_address", "0xbad"}, {"passwd", "wrong"}}), "error");
  EXPECT_EQ(Result("AI203", {{"wallet_address", "0xbad"}, {"otp_number", "000000"}}), "otp_error");
  // Neither refused request may leave its address behind.
  EXPECT_EQ(payout().at("wallet_address"), "");
  const std::string code = Code();
  EXPECT_EQ(Result("AI203", {{"wallet_address", "0xfeed"}, {"passwd", kPassword}, {"otp_number", code}}), "ok");
  EXPECT_EQ(Result("AI204", {{"token_count", "100"}, {"otp_number", code}}), "otp_error");  // spent
  EXPECT_EQ(payout().at("withdraw_token_count"), "0");
  Wait(30);
  EXPECT_EQ(Result("AI204", {{"token_count", "100"}, {"passwd", kPassword}, {"otp_number", Code()}}), "ok");
  // Wrong proofs count toward the orders' lock: the fifth, with the wrong password and code above, locks it.
  for (int wrong = 0; wrong < 2; ++wrong) {
    EXPECT_EQ(Result("AI203", {{"wallet_address", "0x1"}, {"passwd", "no"}}), "error");
  }
  // Two wrong proofs above and two in the loop make four, so this fifth one is itself answered
  // with the lock.
  EXPECT_EQ(Result("AI203", {{"wallet_address", "0x1"}, {"passwd", "no"}}), "proof_locked");
  EXPECT_EQ(payout().at("wallet_address"), "0xfeed");
}

}  // namespace
}  // namespace sandbox
