#include <algorithm>

#include "core/player/player_info.h"
#include "journeys/wallet_rows.h"
#include "main/home/ui_home_page.h"
#include "net/tests/net_test.h"
#include "support/app/app_test.h"
#include "support/oath_code.h"
#include "wallet/wizards/wallet_popups.h"

namespace Trovi {
namespace {

constexpr char kPassword[] = "trovi1234!";  // the ready member's
constexpr char kOutside[] = "0x9e1c5b7a3d2f4e6c8a0b1d3f5e7c9a2b4d6f8e0a";

// The wallet tab of the home page, for a member who has a wallet, on a sandbox clock that moves only when told.
class Wallet : public AppTest {
 protected:
  void SetUp() override {
    server.SeedMember(R"({"wallet_address": "0x1b2d3f4a5c6e7f8091a2b3c4d5e6f708192a3b4c"})");
    server.SetClock(server.Now(), true);
    StartAtHome();
    app->Tap("전자지갑");
    app->WaitFor("큐알비");
  }

  // What the authenticator app shows now, `steps` of 30 s later.
  std::string Code(int steps = 0) const { return OathCode(secret, server.Now() + 30 * steps); }
  void NextCodeStep() { server.AdvanceClock(30); }

  std::string Balance(const std::string& symbol = "QRB") const { return server.Member()["tokens"][symbol].AsString(); }

  void RegisterOtp() {
    app->Tap(WalletRow(*app, 0)->Child("Exchange_Btn"));
    Confirm("OTP를 등록해 주세요.");
    app->Tap("OTP 키 받기");
    app->WaitFor("다시 복사하기");
    secret = phone.clipboard->text;
    app->Shot("wallet-otp-secret");
    app->Tap("인증 앱 설치하기");
    app->WaitFor("Code_InputField");
  }

  void Withdraw(const std::string& amount, const std::string& password) {
    app->Tap(WalletRow(*app, 0)->Child("Transfer_Btn"));
    app->Type("Count_InputField", amount);
    app->Type("Address_InputField", kOutside);
    app->Type("Memo_InputField", "월세 🏠");
    app->Tap("WithDraw_Btn");
    app->WaitFor("보내기 전에\n한 번 더 확인해 주세요");
    app->Tap("Next_Btn");
    app->Type("Password_InputField", password);
    app->Tap("OK_Btn");
    app->WaitFor("Code_InputField");
  }

  std::string secret;
};

TEST_F(Wallet, AnAuthenticatorIsRegisteredWithItsOwnCodeAndNeverWithAnOldOne) {
  RegisterOtp();
  EXPECT_EQ(secret, server.Control("GET", "otp")["secret"].AsString());
  EXPECT_EQ(phone.browser->opened.back(), "market://details?id=com.google.android.apps.authenticator2");

  app->Type("Code_InputField", Code(-2));
  app->Tap("등록하기");
  Confirm("OTP 인증번호가 올바르지 않습니다.");
  EXPECT_FALSE(PlayerInfo::GetInstnace()->_b_hasOTPKey());

  app->Type("Code_InputField", Code());
  app->Shot("wallet-otp-code");
  const auto missionAsks = std::ranges::count(server.Codes(), "AI318");
  app->Tap("등록하기");
  Confirm("OTP 등록 완료");
  app->WaitUntilGone("Code_InputField");
  EXPECT_TRUE(PlayerInfo::GetInstnace()->_b_hasOTPKey());
  EXPECT_TRUE(server.Member()["has_otp"].AsBool());
  EXPECT_EQ(phone.clipboard->text, "");  // the secret does not stay behind
  const SeenRequest sent = server.LastRequest("AI730");
  EXPECT_EQ(sent.Deciphered("data")["secret"].AsString(), secret);
  // The missions are asked for again only where the bar-based scene would show them.
  EXPECT_EQ(std::ranges::count(server.Codes(), "AI318"), missionAsks);

  // The exchange that asked for the authenticator goes on.
  app->WaitFor("1QRB = 120TP");
}

TEST_F(Wallet, AWithdrawalMovesTokensOnceBehindThePasswordAndAFreshCode) {
  RegisterOtp();
  app->Type("Code_InputField", Code());
  app->Tap("등록하기");
  Confirm("OTP 등록 완료");
  app->WaitFor("1QRB = 120TP");  // the exchange that asked for the authenticator goes on; this one withdraws
  app->Tap("Close_Btn");
  app->WaitUntilGone("UIWalletLPExChangePopUp");

  // The server judges the password, and the code that registered the authenticator is spent.
  Withdraw("100.50", "wrong password");
  app->Type("Code_InputField", Code());
  app->Tap("출금하기");
  Confirm("비밀번호가 일치하지 않습니다.");
  app->Tap("Close_Btn");
  Withdraw("100.50", kPassword);
  app->Type("Code_InputField", Code());
  app->Tap("출금하기");
  Confirm("이미 사용한 OTP 인증번호입니다.");
  EXPECT_EQ(Balance(), "1250.5");

  NextCodeStep();
  app->Type("Code_InputField", Code());
  app->Shot("wallet-withdraw-code");
  app->Tap("출금하기");
  Confirm("출금 완료");
  app->WaitUntilGone("Code_InputField");
  app->WaitForIdle();
  EXPECT_EQ(Balance(), "1150");
  const Json movement = server.Member()["token_history"][server.Member()["token_history"].Size() - 1];
  EXPECT_EQ(movement["amount"].AsString(), "-100.5");
  EXPECT_EQ(movement["to_address"].AsString(), kOutside);
  EXPECT_EQ(movement["memo"].AsString(), "월세 🏠");
  EXPECT_EQ(server.Count("AI602"), 3);
  EXPECT_TRUE(app->SeesText("1150"));  // the home list was asked for again
}

TEST_F(Wallet, ASlowWithdrawalIsNeverSentAgainAndThePlayerIsToldToCheck) {
  server.Control("POST", "otp", Json::Object());
  secret = server.Control("GET", "otp")["secret"].AsString();
  PlayerInfo::GetInstnace()->SetHasOTPKey(true);
  ShortenTimeOuts(0.5);
  server.Fault("AI602", "delay", 1, Json::Object({{"ms", 2000}}));

  Withdraw("200", kPassword);
  app->Type("Code_InputField", Code());
  app->Tap("출금하기");
  Confirm(kOrderUnsureNotice);
  EXPECT_FALSE(HasQuit());
  app->Wait(2);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI602"), 1);
  EXPECT_EQ(Balance(), "1050.5");  // moved exactly once
}

TEST_F(Wallet, AnExchangeTurnsTokensIntoPointsAndRefusesWhatIsNoAmount) {
  server.Control("POST", "otp", Json::Object());
  secret = server.Control("GET", "otp")["secret"].AsString();
  PlayerInfo::GetInstnace()->SetHasOTPKey(true);
  const int64_t points = server.Member()["points"].AsInt64();
  int tokenPopupResets = 0;
  WalletEvents().TokenPopupReset.Add(this, [&] { ++tokenPopupResets; });

  app->Tap(WalletRow(*app, 0)->Child("Exchange_Btn"));
  app->WaitFor("1QRB = 120TP");
  for (const char* typed : {"1e3", "-1", "١٢", "열"}) {
    app->Type("Exchange_InputField", typed);
    Confirm("숫자만 입력 가능 합니다");
  }
  app->Type("Exchange_InputField", "2000");
  Confirm("현재 보유중인 토큰 보다 많은 양을 출금 할 수 없습니다");
  app->Type("Exchange_InputField", "10");
  EXPECT_EQ(app->TextOf("TotalLP_Img/Text"), "1,320 TP");
  app->Shot("wallet-exchange");
  app->Tap("Next_Btn");
  app->Type("Password_InputField", kPassword);
  app->Tap("OK_Btn");
  app->Type("Code_InputField", Code());
  const int walletLists = server.Count("AI603");
  app->Tap("교환하기");
  Confirm("교환 완료");
  app->WaitForIdle();
  EXPECT_EQ(Balance(), "1240.5");
  EXPECT_EQ(server.Member()["points"].AsInt64(), points + 1320);
  EXPECT_EQ(PlayerInfo::GetInstnace()->GetTokenCount("QRB"), "1240.5");
  EXPECT_EQ(server.Count("AI752"), 1);
  EXPECT_EQ(tokenPopupResets, 1);
  // The home page is entered anew and so comes back on its reward tab, while its wallet tab asks for the list again.
  EXPECT_EQ(UIHomePage::Current()->CurStateType(), UIHomePage::SUB_TYPE::REWARD_TYPE);
  EXPECT_GT(server.Count("AI603"), walletLists);
  app->Tap("전자지갑");
  app->WaitForText("1240.5");

  // Zero passes the phone, which leaves the limits and zero to the server.
  NextCodeStep();
  app->Tap(WalletRow(*app, 0)->Child("Exchange_Btn"));
  app->WaitFor("1QRB = 120TP");
  app->Type("Exchange_InputField", "0");
  app->Tap("Next_Btn");
  app->Type("Password_InputField", kPassword);
  app->Tap("OK_Btn");
  app->Type("Code_InputField", Code());
  app->Tap("교환하기");
  Confirm("수량을 올바르게 입력해 주세요.");
  EXPECT_EQ(Balance(), "1240.5");
}

}  // namespace
}  // namespace Trovi
