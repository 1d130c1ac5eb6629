#include <gmock/gmock.h>

#include "api/wallet.h"
#include "core/player/player_info.h"
#include "engine/base/json.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "net/command/web_net_manager.h"
#include "net/request_cipher.h"
#include "support/app/app_test.h"
#include "support/oath_code.h"
#include "wallet/older/ui_wallet_otp_panel.h"
#include "wallet/older/ui_wallet_panel.h"

namespace Trovi {
namespace {

using Genre = UIWalletPanel::POPUP_GENRE;

constexpr char kPassword[] = "trovi1234!";
constexpr char kOutside[] = "0x9e7d5c3b1a0f2e4d6c8b0a1f3e5d7c9b2a4f6e8d";

// The older wallet, opened from the gallery's door, against the sandbox: a member of the ready kind with 1250.5 QRB.
class OlderWallet : public AppTest {
 protected:
  void SetUp() override { SignIn(); }

  void Settle() {
    app->WaitForIdle();
    app->Skip(0.6);
  }

  // Makes the wallet and opens the brand token's page.
  void OpenTokenPage() {
    UIWalletPanel::Open();
    Settle();
    app->Tap("btn_makeWallet");
    Settle();
    app->Tap("QRB");
    Settle();
  }

  // A secret registered behind the app's back, as a member who set it up on another phone.
  void RegisteredElsewhere() {
    _secret = server.Control("POST", "otp", Json::Object())["secret"].AsString();
    PlayerInfo::GetInstnace()->SetHasOTPKey(true);
  }

  // The code of the authenticator now, from the outside tool, on the dial pad.
  void TypeCode(const std::string& code) {
    for (const char digit : code) app->Tap("btn_dial" + std::to_string(digit == '0' ? 9 : digit - '1'));
    Settle();
  }
  std::string CodeNow() const { return OathCode(_secret, server.Now()); }

  void StartWithdrawal(const std::string& amount) {
    app->Tap("btn_letWithdraw");
    Settle();
    app->Type("input_qrbAmount", amount);
    app->Type("input_depositAddress", kOutside);
    app->Type("input_memo", "친구 선물 🎁");
    app->Tap("btn_requestWithdraw");
    Settle();
  }

  void SendPassword(const std::string& password) {
    app->Type("input_pw", password);
    app->Tap("btn_ok");
    Settle();
  }

  // Steps that went with the popup that held them keep their back-key entries until a press reaches them.
  void CloseWithdrawPopup() {
    const auto popup = UIWalletPanel::Instance()->Popup(Genre::WITHDRAW);
    for (int presses = 0; presses < 5 && popup->IsShown(); ++presses) app->Back();
    ASSERT_FALSE(popup->IsShown());
    Settle();
  }

  std::string Balance() const { return server.Member()["tokens"]["QRB"].AsString(); }

  static Json Order(const SeenRequest& request) {
    return Json::Parse(RequestCipher::DecryptVideoURL(request.Value("data")));
  }

  std::string _secret;
};

TEST_F(OlderWallet, TheCodeIsRegisteredOnTheWayAndTheWithdrawalMovesTokensOnce) {
  OpenTokenPage();
  app->Tap("btn_letWithdraw");
  Settle();
  EXPECT_EQ(server.Count("AI005"), 1);
  EXPECT_EQ(server.Count("AI729"), 1);

  // Install, then the secret: shown, and on the clipboard.
  app->Tap("btn_launchOTPApp");
  EXPECT_THAT(phone.browser->opened, testing::ElementsAre(UIWalletOTPPanel::kAuthenticatorStorePage));
  app->Tap("btn_next");
  Settle();
  _secret = UIWalletOTPPanel::Instance()->_s_otpSecretKey();
  EXPECT_EQ(_secret, server.Member()["otp"]["pending"].AsString());
  EXPECT_TRUE(app->SeesText(_secret));
  EXPECT_EQ(phone.clipboard->text, _secret);
  app->Tap("btn_next");
  Settle();
  EXPECT_EQ(phone.browser->opened.size(), 2u);

  const std::string code = CodeNow();  // read once: the next one may belong to the next 30 s
  TypeCode(code);
  Confirm("OTP 등록 완료");
  EXPECT_TRUE(server.Member()["has_otp"].AsBool());
  const Json check = Order(server.LastRequest("AI730"));
  EXPECT_EQ(check.Dump(), Json::Object().Set("number", code).Set("attempts_number", "1").Set("secret", _secret).Dump());
  // The panel has gone, and the secret with it; the withdrawal starts from its first step.
  EXPECT_EQ(phone.clipboard->text, "");
  EXPECT_TRUE(app->Sees("input_qrbAmount"));

  app->Type("input_qrbAmount", "300");
  app->Type("input_depositAddress", kOutside);
  app->Type("input_memo", "친구 선물 🎁");
  app->Tap("btn_requestWithdraw");
  Settle();
  EXPECT_TRUE(app->SeesText("300.00000000"));
  EXPECT_TRUE(app->SeesText("송금 수수료:QRB 5"));
  app->Tap("btn_next");
  Settle();
  server.AdvanceClock(30);  // the code that registered the secret is spent
  TypeCode(CodeNow());
  SendPassword(kPassword);
  Confirm("출금 완료");
  EXPECT_EQ(Balance(), "950.5");
  ASSERT_EQ(server.Count("AI602"), 1);
  const Json order = Order(server.LastRequest("AI602"));
  std::vector<std::string> keys;
  for (const auto& member : order.Members()) keys.push_back(member.key);
  EXPECT_THAT(keys,
              testing::ElementsAre("to_address", "amount", "memo", "passwd", "otp_number", "otp_attempts_number"));
  EXPECT_EQ(order["amount"].AsString(), "300");
  EXPECT_EQ(order["memo"].AsString(), "친구 선물 🎁");
  EXPECT_EQ(order["otp_attempts_number"].AsString(), "1");
}

// Each refused before anything is sent: as missing or negative, as more than the tapped row holds, or silently as no
// number.
TEST_F(OlderWallet, BadWithdrawalAmountsAreRefusedWithNothingSent) {
  RegisteredElsewhere();
  OpenTokenPage();
  struct Case {
    const char* amount;
    const char* message;
  };
  for (const Case& c : {Case{"", "QRB 수량을 입력하세요"}, Case{"-5", "QRB 수량을 입력하세요"},
                        Case{"1250.50001", "보유 토큰보다 출금 토큰이 많습니다!"}, Case{"1e3", nullptr},
                        Case{"١٢", nullptr}, Case{"백", nullptr}}) {
    StartWithdrawal(c.amount);
    if (c.message) {
      EXPECT_TRUE(app->SeesText(c.message)) << c.amount;
      app->Tap("btn_ok");
      Settle();
    }
    EXPECT_TRUE(app->Sees("input_qrbAmount")) << c.amount;
    EXPECT_FALSE(app->Sees("label_withdrawAmount")) << c.amount;
    CloseWithdrawPopup();
  }
  EXPECT_EQ(server.Count("AI602"), 0);
  EXPECT_EQ(Balance(), "1250.5");
}

// Zero and the tapped row's whole balance both go on to the look over the order: the input step writes the amount with
// four decimals as it is typed, the confirm step with eight.
TEST_F(OlderWallet, AnAmountFromZeroToTheWholeBalanceGoesOnToTheConfirmStep) {
  RegisteredElsewhere();
  OpenTokenPage();
  struct Case {
    const char* amount;
    const char* typed;
    const char* confirmed;
  };
  for (const Case& c : {Case{"0", "0.0000", "0.00000000"}, Case{"1250.5", "1,250.5000", "1,250.50000000"}}) {
    app->Tap("btn_letWithdraw");
    Settle();
    app->Type("input_qrbAmount", c.amount);
    EXPECT_EQ(app->TextOf("label_qrbAmountFormat"), c.typed) << c.amount;
    app->Type("input_depositAddress", kOutside);
    app->Tap("btn_requestWithdraw");
    Settle();
    ASSERT_TRUE(app->Sees("label_withdrawAmount")) << c.amount;
    EXPECT_EQ(app->TextOf("label_withdrawAmount"), c.confirmed) << c.amount;
    CloseWithdrawPopup();
  }
  EXPECT_EQ(server.Count("AI602"), 0);
}

// The sandbox judges the password and the code; a refusal moves nothing and leaves the code free, a used one is
// refused.
TEST_F(OlderWallet, WrongPasswordsAndCodesMoveNothing) {
  RegisteredElsewhere();
  OpenTokenPage();
  // Each ends with the withdraw popup open and no step in it: the member closes it to try again.
  const auto attempt = [&](const std::string& code, const std::string& password, std::string_view answer) {
    StartWithdrawal("200");
    app->Tap("btn_next");
    Settle();
    TypeCode(code);
    SendPassword(password);
    app->WaitForText(answer);
    app->Tap("확인");
    CloseWithdrawPopup();
  };
  const std::string code = CodeNow();
  attempt(code, "wrong password", "비밀번호가 일치하지 않습니다.");
  attempt(code == "000000" ? "111111" : "000000", kPassword, "OTP");
  EXPECT_EQ(Balance(), "1250.5");

  attempt(code, kPassword, "출금 완료");
  EXPECT_EQ(Balance(), "1050.5");
  attempt(code, kPassword, "OTP");
  EXPECT_EQ(Balance(), "1050.5");
  EXPECT_EQ(server.Count("AI602"), 4);
}

// A reply held past the time-out is not asked for again: the tokens move once, and the member is told to look.
TEST_F(OlderWallet, ASlowWithdrawalIsNeverSentTwice) {
  RegisteredElsewhere();
  OpenTokenPage();
  StartWithdrawal("150");
  app->Tap("btn_next");
  Settle();
  TypeCode(CodeNow());
  ShortenTimeOuts(1);
  server.Delay("AI602", 2500);
  app->Type("input_pw", kPassword);
  app->Tap("btn_ok");
  app->WaitForText("거래 내역과 잔액을 확인", 20);
  app->WaitInRealTime([&] { return server.Count("AI602") == 1 && Balance() == "1100.5"; });
  app->Wait(3);
  EXPECT_EQ(server.Count("AI602"), 1);
  EXPECT_EQ(Balance(), "1100.5");
}

class OlderExchange : public OlderWallet {
 protected:
  void OpenExchange() {
    RegisteredElsewhere();
    UIWalletPanel::Open();
    Settle();
    app->Tap("btn_makeWallet");
    Settle();
    app->Tap("btn_exchangeQRBToLP");
    Settle();
  }

  void Exchange(const std::string& amount) {
    app->Type("input_exchangeQRB", amount);
    app->Tap("btn_exchanage");
    Settle();
  }
};

// The brand token's terms, whatever token was asked about last; the points it yields as the member types; then the
// question, the code and the password, and the balances move once.
TEST_F(OlderExchange, ThreeQrbBecomeThePointsTheScreenPromised) {
  GetApi<API::ExchangeTokenInfo>().RequestData().symbol = "TMQ";
  OpenExchange();
  EXPECT_EQ(server.LastRequest("AI753").Value("symbol"), "QRB");
  EXPECT_TRUE(app->SeesText("1QRB = 120LP"));
  EXPECT_TRUE(app->SeesText("1250.5 QRB"));
  EXPECT_TRUE(app->SeesText("10%"));
  const uint64_t pointsBefore = server.Member()["points"].AsUInt64();

  // 3 × 120, and a tenth of that again.
  Exchange("3");
  EXPECT_TRUE(app->SeesText("396 LP"));
  EXPECT_TRUE(app->SeesText("3 QRB를\n396 LP로 교환하시겠습니까?"));
  app->Tap("예");
  Settle();
  TypeCode(CodeNow());
  // A refused password leaves the step open, and the same code goes again with the next one.
  SendPassword("not it");
  Confirm("비밀번호가 일치하지 않습니다.");
  EXPECT_EQ(Balance(), "1250.5");
  SendPassword(kPassword);
  app->WaitForText("3 QRB를\n396 LP로 교환 하였습니다");
  EXPECT_EQ(Balance(), "1247.5");
  EXPECT_EQ(server.Member()["points"].AsUInt64(), pointsBefore + 396);
  EXPECT_EQ(PlayerInfo::GetInstnace()->_i_haveLeafletPoint(), pointsBefore + 396);
  EXPECT_EQ(PlayerInfo::GetInstnace()->GetTokenCount("QRB"), "1247.5");
  ASSERT_EQ(server.Count("AI752"), 2);
  const Json order = Order(server.LastRequest("AI752"));
  std::vector<std::string> keys;
  for (const auto& member : order.Members()) keys.push_back(member.key);
  EXPECT_THAT(keys, testing::ElementsAre("qrb", "passwd", "otp_number", "otp_attempts_number"));
  EXPECT_EQ(order["qrb"].AsString(), "3");
}

// The question groups the points in thousands; the answer carries the server's figure as it came.
TEST_F(OlderExchange, OnlyTheQuestionGroupsThousands) {
  OpenExchange();
  Exchange("13");
  EXPECT_TRUE(app->SeesText("13 QRB를\n1,716 LP로 교환하시겠습니까?"));
  app->Tap("예");
  Settle();
  TypeCode(CodeNow());
  SendPassword(kPassword);
  app->WaitForText("13 QRB를\n1716 LP로 교환 하였습니다");
}

TEST_F(OlderExchange, BadAmountsAreRefusedWithNothingSent) {
  OpenExchange();
  struct Case {
    const char* amount;
    const char* message;
  };
  for (const Case& c :
       {Case{"", "교환하실 QRB 수량을 입력해 주세요"}, Case{"0", "교환하실 QRB 수량을 입력해 주세요"},
        Case{"-1", "교환하실 QRB 수량을 입력해 주세요"}, Case{"1250.6", "입력하신 QRB 수량이 보유한 수량보다 많습니다"},
        Case{"1250.50000000000001", "입력하신 QRB 수량이 보유한 수량보다 많습니다"}, Case{"1e3", nullptr},
        Case{"١٢", nullptr}, Case{"한개", nullptr}}) {
    Exchange(c.amount);
    if (c.message) {
      EXPECT_TRUE(app->SeesText(c.message)) << c.amount;
      app->Tap("btn_ok");
      Settle();
    }
    EXPECT_FALSE(app->SeesText("교환하시겠습니까?")) << c.amount;
  }
  EXPECT_EQ(server.Count("AI752"), 0);
  EXPECT_EQ(Balance(), "1250.5");

  // Only a bare 0 counts as missing: "0.0" is written back as 0 and asked about like any amount.
  Exchange("0.0");
  EXPECT_EQ(app->Find("input_exchangeQRB")->Require<InputField>()->Text(), "0");
  EXPECT_TRUE(app->SeesText("0 QRB를\n0 LP로 교환하시겠습니까?"));
}

}  // namespace
}  // namespace Trovi
