/*
 * Checks a member's token orders, withdrawals (AI602) and exchanges for points (AI752), and the
 * binding of the authenticator (AI729, AI730) whose codes they need. The orders go out enciphered
 * with a password and a one-time code, and the tests compare the reply with the state read back
 * through Read. Codes come from the fixture's `secret` and the sandbox clock, so a test sets the
 * secret first and waits 30 seconds where it needs an unused code.
 */
#include "base/text.h"
#include "support/oath_code.h"
#include "tests/fixture.h"

namespace sandbox {
namespace {

using Trovi::OathCode;

class WalletOrders : public SandboxTest {
 protected:
  int64_t Now() { return Read("clock").at("now"); }
  // Shifts the sandbox time by whole steps of 30 seconds: Code(-1) is the code of half a minute
  // ago, Code(2) that of a minute ahead.
  std::string Code(int64_t steps_later = 0) { return OathCode(secret, Now() + steps_later * 30); }

  // Sets an authenticator through the control side, without AI729 and AI730, and copies its
  // secret. Until then `secret` is empty and Code() matches nothing the server holds.
  void RegisterAuthenticator() {
    Control("otp", Json::object());
    secret = Read("otp").at("secret");
  }

  // The amount travels as text, so exact decimals and malformed numbers alike reach the server
  // unchanged.
  Json Withdraw(const std::string& amount, const std::string& code, const std::string& password = kPassword) {
    const Json order = {{"symbol", "QRB"}, {"to_address", "0xfeed"}, {"amount", amount},
                        {"memo", "월세"},  {"passwd", password},     {"otp_number", code}};
    return Send("AI602", {{"data", Enciphered(order)}});
  }

  Json Exchange(const std::string& amount, const std::string& code) {
    const Json order = {{"symbol", "QRB"}, {"token_count", amount}, {"passwd", kPassword}, {"otp_number", code}};
    return Send("AI752", {{"data", Enciphered(order)}});
  }

  std::string Balance() { return Read("member").at("tokens").at("QRB"); }

  // A new secret, as the app deciphers it from 729.
  std::string IssuedSecret() {
    std::string sealed = Send("AI729").at("secret");
    // The sealed secret comes with three characters percent-escaped; they must be plain again
    // before it is decrypted.
    for (const auto& [escape, plain] : {std::pair{"%2b", "+"}, {"%2f", "/"}, {"%3d", "="}}) {
      sealed = ReplaceAll(sealed, escape, plain);
    }
    return Cipher("sandbox-key", "5f1c9a3e7b2d48c6a0e4913d6c8b27f5").Decrypt(sealed).value();
  }

  // What Code() computes from. IssuedSecret only returns a new secret and leaves this one as it
  // was.
  std::string secret;
};

TEST_F(WalletOrders, AnAuthenticatorIsBoundWithACodeFromTheIssuedSecret) {
  secret = IssuedSecret();
  ASSERT_EQ(secret.size(), 32u);
  EXPECT_EQ(Read("otp").at("code"), Code());

  const auto verify = [&](const std::string& claimed, const std::string& code) {
    return Send("AI730", {{"data", Enciphered({{"number", code}, {"secret", claimed}})}});
  };
  EXPECT_EQ(verify(secret, Code(-2)).at("result"), "otp_error");
  // The code is right for the claimed secret, so only the secret, which was never issued, can be
  // the reason for the refusal.
  EXPECT_EQ(verify("AAAAAAAAAAAAAAAA", OathCode("AAAAAAAAAAAAAAAA", Now())).at("result"), "otp_error");
  EXPECT_FALSE(Read("member").at("has_otp"));
  EXPECT_EQ(verify(secret, Code()).at("result"), "ok");
  EXPECT_TRUE(Read("member").at("has_otp"));
  EXPECT_EQ(MyInfo().at("isOTPSetted"), "true");
}

// Whoever holds the session cannot bind an authenticator of their own over the member's: that takes the password and
// a current code of the old one.
TEST_F(WalletOrders, ANewAuthenticatorOverTheOldOneNeedsThePasswordAndACodeOfTheOld) {
  RegisterAuthenticator();
  // `secret` stays the old one throughout, so Code() below gives codes of the old authenticator.
  const std::string old = secret;
  const std::string fresh = IssuedSecret();
  // Every call carries the new secret with a valid code of it, so the replies differ only by the
  // proofs passed in.
  const auto verify = [&](Json order) {
    order["secret"] = fresh;
    order["number"] = OathCode(fresh, Now());
    return Send("AI730", {{"data", Enciphered(order)}}).at("result");
  };
  EXPECT_EQ(verify(Json::object()), "bad_request");
  EXPECT_EQ(verify({{"passwd", "wrong"}, {"otp_number", Code()}}), "error");
  // A code of the new authenticator does not stand in for one of the old.
  EXPECT_EQ(verify({{"passwd", kPassword}, {"otp_number", OathCode(fresh, Now())}}), "otp_error");
  EXPECT_EQ(Read("otp").at("secret"), old);
  EXPECT_EQ(verify({{"passwd", kPassword}, {"otp_number", Code()}}), "ok");
  EXPECT_EQ(Read("otp").at("secret"), fresh);
}

// Passwords and codes cannot be guessed: the fifth wrong one within ten minutes locks every order for ten minutes,
// and the member is told so. Wrong ones older than ten minutes are forgotten.
TEST_F(WalletOrders, FiveWrongProofsInTenMinutesLockTheOrders) {
  RegisterAuthenticator();
  Control("deposit", {{"symbol", "QRB"}, {"amount", "500"}});
  for (int wrong = 0; wrong < 4; ++wrong) EXPECT_EQ(Withdraw("100", Code(), "wrong").at("result"), "error");
  // After exactly 600 seconds the four wrong ones no longer count; otherwise the next one would be
  // the fifth.
  Wait(600);
  EXPECT_EQ(Withdraw("100", "000000").at("result"), "otp_error");
  for (int wrong = 0; wrong < 3; ++wrong) EXPECT_EQ(Withdraw("100", Code(), "wrong").at("result"), "error");
  // One wrong code, three wrong passwords and this code make five: both kinds share one count, and
  // the fifth itself already answers with the lock.
  const Json locked = Withdraw("100", "000000");
  EXPECT_EQ(locked.at("result"), "proof_locked");
  EXPECT_EQ(locked.at("result_text"),
            "비밀번호 또는 OTP 인증번호를 5회 잘못 입력했습니다.\n10분 후에 다시 시도해 주세요.");
  // Right proofs do not lift the lock, and it holds for exchanges as well as withdrawals.
  EXPECT_EQ(Withdraw("100", Code()).at("result"), "proof_locked");
  EXPECT_EQ(Exchange("1", Code()).at("result"), "proof_locked");
  Wait(600);
  EXPECT_EQ(Withdraw("100", Code()).at("result"), "ok");
}

TEST_F(WalletOrders, ACodeIsTakenWithinOneStepAndOnlyOnce) {
  RegisterAuthenticator();
  EXPECT_EQ(Withdraw("100", Code(-2)).at("result"), "otp_error");
  EXPECT_EQ(Withdraw("100", Code(2)).at("result"), "otp_error");
  EXPECT_EQ(Withdraw("100", "12345a").at("result"), "otp_error");
  EXPECT_EQ(Withdraw("100", Code(-1)).at("result"), "ok");
  EXPECT_EQ(Withdraw("100", Code(-1)).at("result"), "otp_error");
  EXPECT_EQ(Withdraw("100", Code()).at("result"), "ok");
  // This is the fifth refusal here with no wait between, yet it must still answer "otp_error" and
  // not "proof_locked".
  EXPECT_EQ(Withdraw("100", Code(-1)).at("result"), "otp_error");  // older than one used
  EXPECT_EQ(Withdraw("100", Code(1)).at("result"), "ok");
  // Three accepted withdrawals of 100 from 1250.5; the refused ones took nothing.
  EXPECT_EQ(Balance(), "950.5");
}

TEST_F(WalletOrders, AWithdrawalMovesTheExactAmountOnceAndIsListed) {
  RegisterAuthenticator();
  // Only the first has a wrong password; the others fail on the amount alone: zero, negative, an
  // exponent, below 100, 0.1 above the balance, and digits that are not ASCII.
  const Json refused[] = {Withdraw("100", Code(), "wrong"), Withdraw("0", Code()),    Withdraw("-150", Code()),
                          Withdraw("1e3", Code()),          Withdraw("99.9", Code()), Withdraw("1250.6", Code()),
                          Withdraw("١٢٠", Code())};
  for (const Json& reply : refused) EXPECT_NE(reply.at("result"), "ok") << reply;
  EXPECT_EQ(Balance(), "1250.5");

  const Json done = Withdraw("100.25", Code());  // the code was not spent by the refusals
  ASSERT_EQ(done.at("result"), "ok") << done;
  EXPECT_EQ(Balance(), "1150.25");
  const Json entry = Read("member").at("token_history").back();
  EXPECT_EQ(entry.at("transaction_id"), done.at("transaction_id"));
  EXPECT_EQ(entry.at("kind"), "withdrawal");
  EXPECT_EQ(entry.at("amount"), "-100.25");
  EXPECT_EQ(entry.at("to_address"), "0xfeed");
  EXPECT_EQ(entry.at("memo"), "월세");
  // The receiver gets 5 less than the 100.25 sent, while the balance falls by the full 100.25.
  EXPECT_EQ(entry.at("received"), "95.25");
}

TEST_F(WalletOrders, AnExchangePaysTheRatePlusBonusWithinItsLimits) {
  RegisterAuthenticator();
  const Json terms = Send("AI753", {{"symbol", "QRB"}});
  EXPECT_EQ(terms.at("exchange_rate"), "120");
  EXPECT_EQ(terms.at("bonus_rate"), "10");
  EXPECT_EQ(terms.at("token_count"), "1250.5");
  const int64_t points = Read("member").at("points");

  // The balance of 1250.5 would cover this, so the refusal comes from the limit. It leaves the
  // code unspent for the next exchange.
  EXPECT_NE(Exchange("1000.5", Code()).at("result"), "ok");  // past the limit of one exchange
  const Json done = Exchange("0.5", Code());                 // 60 points and 6 of bonus
  ASSERT_EQ(done.at("result"), "ok") << done;
  EXPECT_EQ(done.at("exchanged_lp"), 66);
  EXPECT_EQ(done.at("bonus_lp"), 6);
  EXPECT_EQ(done.at("user_lp"), points + 66);
  EXPECT_EQ(Balance(), "1250");
  // 1.5 points and 0.15 of bonus pay one whole point, never two.
  Wait(30);
  // 0.0125 at a rate of 120 is 1.5 points; with the bonus 1.65, cut to 1.
  const Json rounded = Exchange("0.0125", Code());
  EXPECT_EQ(rounded.at("exchanged_lp"), 1);
  EXPECT_EQ(rounded.at("bonus_lp"), 0);
  EXPECT_EQ(rounded.at("user_lp"), points + 67);

  Control("deposit", {{"symbol", "QRB"}, {"amount", "5000"}});
  for (int exchange = 0; exchange < 4; ++exchange) {
    Wait(30);
    EXPECT_EQ(Exchange("1000", Code()).at("result"), "ok");
  }
  Wait(30);
  // 2249.9875 tokens are left, so the balance is not what refuses this one. The day already holds
  // 0.5 + 0.0125 + 4 × 1000 = 4000.5125.
  EXPECT_NE(Exchange("1000", Code()).at("result"), "ok");  // past the day's limit
  EXPECT_EQ(Balance(), "2249.9875");
}

}  // namespace
}  // namespace sandbox
