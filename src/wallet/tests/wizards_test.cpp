/*
 * Drives the withdraw, exchange and OTP wizards through their on-screen fields and buttons,
 * against a server whose answers the tests script by command code. The fixture signs in and opens
 * a wizard on known terms; a test then types, taps, confirms the notice that comes and checks
 * field texts, the wizard's step and the requests that were sent. Server answers have to be
 * scripted before the opening or tap that asks for them. Many tables are sequences: a refused text
 * may bring back what an earlier row left, so their rows can't be reordered freely.
 */
#include "api/wallet.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/format.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "support/app/app_test.h"
#include "wallet/wizards/exchange/ui_wallet_lp_exchange_popup.h"
#include "wallet/wizards/otp/ui_wallet_otp_setting_popup.h"
#include "wallet/wizards/withdraw/ui_wallet_withdraw_popup.h"

namespace Trovi {
namespace {

// These texts are compared whole with what the notice shows, so a change of wording in a wizard
// has to be made here too.
constexpr char kNumbersOnly[] = "숫자만 입력 가능 합니다";
constexpr char kSixAtMost[] = "6자리 까지 입력 가능합니다";
constexpr char kSixNeeded[] = "OTP 코드 6자리를 입력해 주세요";
constexpr char kMoreThanHeld[] = "현재 보유중인 토큰 보다 많은 양을 출금 할 수 없습니다";

class WizardsTest : public AppTest {
 protected:
  void SetUp() override { SignIn(); }

  // Types into the field and says what it holds then, with the notice that came, if any, confirmed.
  std::string TypeAndRead(std::string_view field, std::string_view text, std::string* notice = nullptr) {
    app->Type(field, text);
    app->Step(2);
    // The notice has to be read before the tap below dismisses it. When none came, the caller's
    // string is set to empty, so a text from an earlier call can't pass for a new one.
    if (notice) *notice = app->Sees("확인") ? NoticeText() : "";
    if (app->Sees("확인")) app->Tap("확인");
    // Read only after the notice is confirmed, so this is the text the wizard settled on, which
    // may differ from what was typed.
    return app->Find(field)->GetComponent<InputField>()->Text();
  }

  std::string NoticeText() const { return app->TextOf("Message_Text"); }

  // Both amounts are texts, not numbers, so that a test can pass forms such as "10.0" or something
  // that is no number at all.
  Ref<UIWalletWithDrawPopUp> OpenWithdraw(std::string minimum = "100", std::string balance = "1250.5") {
    auto& param = UIWalletWithDrawPopUp::Param();
    // The whole parameter object is replaced, so nothing set for an earlier opening survives in
    // it. Designated initializers must follow the order in which the struct declares its members.
    param = {.TokenName = "QRB",
             .TokenCount = std::move(balance),
             .WithDrawCommisionSymbol = "QRB",
             .WithDrawCommision = "5",
             .MinimumWithDrawAmount = std::move(minimum)};
    const auto popup = ShowPopup<UIWalletWithDrawPopUp>(param);
    app->Step(2);
    return popup;
  }

  // The exchange of QRB, on terms of 250 TP a token and a bonus of 10 %, with 20 held.
  Ref<UIWalletLPExChangePopUp> OpenExchange() {
    // Scripted before the popup is shown, because opening it is what asks for the terms. With
    // these, 3 tokens give 3 * 250 = 750, plus 10 % = 825 points.
    server.Reply("AI753", R"({"result": "ok", "result_text": "", "symbol": "QRB", "token_count": "20",
                              "user_qrb": "20", "exchange_rate": "250", "bonus_rate": "10"})");
    auto& param = UIWalletLPExChangePopUp::Param();
    param.Symbol = "QRB";
    const auto popup = ShowPopup<UIWalletLPExChangePopUp>(param);
    // This line is built from the received rate, so once it shows, the terms have arrived and
    // amounts can be typed.
    app->WaitFor("1QRB = 250TP");
    return popup;
  }
};

TEST_F(WizardsTest, TheCodeFieldKeepsWholeNumbersOfSixCharactersAtMost) {
  // Jumps straight to the code step, so no secret has to be fetched first.
  ShowPopup<UIWalletOTPSettingPopUp>()->ChangeState(UIWalletOTPSettingPopUp::STATE_TYPE::OTP_CODE_INPUT);
  app->Step(2);
  struct Typed {
    const char* text;
    const char* kept;
    const char* notice;
  };
  // The rows run in order on one field. "1234567" is cut to its first six characters, while the
  // ten digits of "9999999999" bring the numbers notice rather than the length one and leave the
  // old text. A sign counts as a character, so "-12345" fills the six. Digits of other scripts are
  // refused.
  const Typed typings[] = {
      {"123456", "123456", ""},
      {"1234567", "123456", kSixAtMost},
      {"", "", ""},
      {"12a", "123456", kNumbersOnly},  // the last accepted text, not the emptied field
      {"9999999999", "123456", kNumbersOnly},
      {"-12345", "-12345", ""},
      {"+", "-12345", kNumbersOnly},
      {"١٢٣", "-12345", kNumbersOnly},
  };
  for (const auto& [text, kept, notice] : typings) {
    std::string shown;
    EXPECT_EQ(TypeAndRead("Code_InputField", text, &shown), kept) << text;
    EXPECT_EQ(shown, notice) << text;
  }
}

TEST_F(WizardsTest, EachCodeStepAsksForSixCharactersBeforeItSends) {
  const auto withdraw = OpenWithdraw();
  withdraw->ChangeState(UIWalletWithDrawPopUp::STATE_TYPE::OTP_CODE_INPUT);
  app->Step(2);
  app->Tap("출금하기");  // an empty code does nothing here
  EXPECT_FALSE(app->Sees("확인"));
  app->Type("Code_InputField", "12345");
  app->Tap("출금하기");
  Confirm(kSixNeeded);
  withdraw->Close();

  ShowPopup<UIWalletOTPSettingPopUp>()->ChangeState(UIWalletOTPSettingPopUp::STATE_TYPE::OTP_CODE_INPUT);
  app->Step(2);
  // Nothing was typed here, and yet the notice comes: unlike the withdraw, this wizard also
  // answers an empty code.
  app->Tap("등록하기");
  Confirm(kSixNeeded);
  // A request still on its way would be missed by the counts below, so zero means something only
  // once the app is idle.
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI730"), 0);
  EXPECT_EQ(server.Count("AI602"), 0);
}

TEST_F(WizardsTest, TheWithdrawAmountIsCheckedAsTypedAndSentUnchanged) {
  OpenWithdraw();
  EXPECT_EQ(app->TextOf("TransferFee_Text"), "송금 수수료:QRB 5");
  struct Typed {
    const char* text;
    const char* kept;
    const char* notice;
  };
  // The balance is 1250.5, so "1250.6" is refused and the field returns to "100". "1250.50" equals
  // the balance, passes, and keeps its trailing zero. Exponents and thousands separators are
  // refused even where the value would fit.
  const Typed typings[] = {
      {"100", "100", ""},
      {"1250.6", "100", kMoreThanHeld},
      {"1e3", "100", kNumbersOnly},
      {"١٢", "100", kNumbersOnly},
      {"열", "100", kNumbersOnly},
      {"1,000", "100", kNumbersOnly},
      {"", "", ""},
      {"1250.50", "1250.50", ""},
  };
  for (const auto& [text, kept, notice] : typings) {
    std::string shown;
    EXPECT_EQ(TypeAndRead("Count_InputField", text, &shown), kept) << text;
    EXPECT_EQ(shown, notice) << text;
  }

  struct Refused {
    const char* amount;
    const char* notice;
  };
  // The address is still empty throughout. The first three amounts are below 100 and stop at the
  // minimum; "100" just meets it and so gets as far as the address check.
  for (const auto& [amount, notice] :
       {Refused{"0.0", "최소 100QRB 이상 출금 가능합니다."}, Refused{"-5", "최소 100QRB 이상 출금 가능합니다."},
        Refused{"99.99", "최소 100QRB 이상 출금 가능합니다."}, Refused{"100", "입금 주소를 입력해 주세요."}}) {
    app->Type("Count_InputField", amount);
    app->Step();
    // Clears a notice that the typing itself may have raised, so that the one confirmed below
    // comes from the button.
    if (app->Sees("확인")) app->Tap("확인");
    app->Tap("WithDraw_Btn");
    Confirm(notice);
  }

  app->Type("Address_InputField", "0xfeed");
  app->Type("Count_InputField", "100.00");
  app->Tap("WithDraw_Btn");
  app->WaitFor("보내기 전에\n한 번 더 확인해 주세요");
  const auto popup = FindOpenPopup<UIWalletWithDrawPopUp>();
  // The amount goes on as the text typed: "100.00" is not shortened to "100".
  EXPECT_EQ(popup->InputTokenCount, "100.00");
  EXPECT_EQ(popup->Memo, "");
  EXPECT_EQ(app->TextOf("DepositAddress_Text/Text"), "0xfeed");
  EXPECT_EQ(app->TextOf("TokenInfo_Text/Text"), "QRB거래");
}

TEST_F(WizardsTest, AMinimumIsShownAsAPlainNumberAndZeroPassesAZeroMinimum) {
  OpenWithdraw("10.0");
  // No address is typed, so this also shows that the minimum is checked before the address.
  app->Type("Count_InputField", "9");
  app->Tap("WithDraw_Btn");
  Confirm("최소 10QRB 이상 출금 가능합니다.");
  FindOpenPopup<UIWalletWithDrawPopUp>()->Close();

  OpenWithdraw("0");
  // 0 is not below a minimum of 0, so it passes; only an amount strictly under the minimum is
  // refused.
  app->Type("Count_InputField", "0");
  app->Type("Address_InputField", "0xfeed");
  app->Tap("WithDraw_Btn");
  app->WaitFor("보내기 전에\n한 번 더 확인해 주세요");
}

// A balance or a minimum that the server sent as no number lets any amount be typed, and the button does nothing.
TEST_F(WizardsTest, TermsThatAreNoNumbersLeaveTheWithdrawOnItsFirstStep) {
  // Each row spoils one of the two terms and leaves the other readable.
  const std::pair<const char*, const char*> terms[] = {{"100", "1,250.5"}, {"약 100", "1250.5"}};
  for (const auto& [minimum, balance] : terms) {
    SCOPED_TRACE(std::string(minimum) + " / " + balance);
    const auto popup = OpenWithdraw(minimum, balance);
    std::string notice;
    // 200 lies between 100 and 1250.5, so the amount itself gives no cause for a notice.
    EXPECT_EQ(TypeAndRead("Count_InputField", "200", &notice), "200");
    EXPECT_EQ(notice, "");
    // With an address filled in, a missing one can't be what holds the wizard back.
    app->Type("Address_InputField", "0xfeed");
    app->Tap("WithDraw_Btn");
    app->WaitForIdle();
    EXPECT_FALSE(app->Sees("확인"));
    EXPECT_EQ(popup->CurrentState(), static_cast<int>(UIWalletWithDrawPopUp::STATE_TYPE::WITH_DRAW_INFO_INPUT));
    popup->Close();
    app->WaitUntilGone("UIWalletWithDrawPopUp");
  }
}

TEST_F(WizardsTest, TheExchangeShowsThePointsAsTypedAndRefusesANegativeAmount) {
  OpenExchange();
  // Before anything is typed the total has no space, "0TP"; after typing it reads "0 TP".
  EXPECT_EQ(app->TextOf("TotalLP_Img/Text"), "0TP");
  struct Typed {
    const char* text;
    const char* kept;
    const char* total;
    const char* notice;
  };
  // 0.5 * 250 = 125, plus 10 % = 137.5, shown as 138. The refused "-1" and "20.5" leave the field
  // empty rather than bringing back "0.5". "20" is exactly what is held and passes; it comes last
  // because the steps below go on with it.
  const Typed typings[] = {
      {"3", "3", "825 TP", ""},         {"0.5", "0.5", "138 TP", ""},        {"", "", "0 TP", ""},
      {"-1", "", "0 TP", kNumbersOnly}, {"20.5", "", "0 TP", kMoreThanHeld}, {"20", "20", "5,500 TP", ""},
  };
  for (const auto& [text, kept, total, notice] : typings) {
    std::string shown;
    EXPECT_EQ(TypeAndRead("Exchange_InputField", text, &shown), kept) << text;
    EXPECT_EQ(app->TextOf("TotalLP_Img/Text"), total) << text;
    EXPECT_EQ(shown, notice) << text;
  }
  app->Tap("Next_Btn");
  app->WaitFor("Password_InputField");
  app->Tap("OK_Btn");
  Confirm("비밀번호를 입력해 주세요");
  EXPECT_EQ(FindOpenPopup<UIWalletLPExChangePopUp>()->Count, "20");
}

// Each opening asks for the terms again. Refused ones leave the exchange open on no step, so that no amount is weighed
// against the terms of an earlier opening; the back key closes it.
TEST_F(WizardsTest, RefusedExchangeTermsShowNoStepAndTheBackKeyCloses) {
  auto& param = UIWalletLPExChangePopUp::Param();
  param.Symbol = "QRB";
  const auto popup = ShowPopup<UIWalletLPExChangePopUp>(param);
  // The first opening must have its terms before the refusal is scripted, or the refusal could
  // answer that one instead.
  app->WaitFor("Exchange_InputField");
  server.Refuse("AI753", "error", "지금은 교환할 수 없습니다.");
  // Showing the popup while it is open gives the same object again, so its earlier step has to be
  // cleared, not merely never set.
  EXPECT_EQ(ShowPopup<UIWalletLPExChangePopUp>(param), popup);
  Confirm("지금은 교환할 수 없습니다.");
  // -1 stands for no step at all; the first step is 0.
  EXPECT_EQ(popup->CurrentState(), -1);
  EXPECT_FALSE(app->Sees("Exchange_InputField"));
  app->Back();
  app->WaitUntilGone("UIWalletLPExChangePopUp");
}

// A refused order leaves the wizard on its code step, from which the same order may go again.
TEST_F(WizardsTest, ARefusedExchangeStaysOnTheCodeStepAndMaySubmitAgain) {
  const auto popup = OpenExchange();
  app->Type("Exchange_InputField", "3");
  app->Tap("Next_Btn");
  app->Type("Password_InputField", "secret!1");
  app->Tap("OK_Btn");
  app->Type("Code_InputField", "123456");
  server.Refuse("AI752", "otp_fail", "OTP 코드가 맞지 않습니다.");
  app->Tap("교환하기");
  Confirm("OTP 코드가 맞지 않습니다.");
  EXPECT_EQ(popup->CurrentState(), static_cast<int>(UIWalletLPExChangePopUp::STATE_TYPE::OTP_CODE_INPUT));
  EXPECT_TRUE(app->Sees("Code_InputField"));

  server.Reply("AI752", R"({"result": "ok", "result_text": "", "exchanged_lp": 825, "user_lp": 900,
                            "user_tokens": [{"symbol": "QRB", "remainder_cnt": "17"}]})");
  // Nothing is typed again: amount, password and code are still those of the refused order.
  app->Tap("교환하기");
  Confirm("교환 완료");
  app->WaitUntilGone("UIWalletLPExChangePopUp");
  // One request for each tap, the refused one included.
  EXPECT_EQ(server.Count("AI752"), 2);
  const Json order = server.LastRequest("AI752").entry["deciphered"]["data"];
  EXPECT_EQ(order["symbol"], "QRB");
  EXPECT_EQ(order["token_count"], "3");
}

// The first step shows the terms as the server wrote them; only the points it works out are formatted. The rate and
// the bonus count as the numbers they write, in any number form, and as 0 when they are none.
TEST_F(WizardsTest, TheExchangeShowsItsTermsAsReceivedAndReadsThemAsNumbers) {
  struct Terms {
    const char* rate;
    const char* bonus;
    const char* total;  // for 3 tokens
  };
  // "2.5e2" and "1e1" read as 250 and 10, so 3 tokens give 825. An unreadable rate counts as 0 and
  // gives 0; an unreadable bonus only drops the extra, leaving 3 * 250 = 750.
  const Terms terms[] = {{"2.5e2", "1e1", "825 TP"}, {"abc", "10", "0 TP"}, {"250", "x", "750 TP"}};
  auto& param = UIWalletLPExChangePopUp::Param();
  param.Symbol = "QRB";
  for (const auto& [rate, bonus, total] : terms) {
    server.Reply("AI753", std::string(R"({"result": "ok", "result_text": "", "symbol": "QRB", "token_count": "20.50",
                                        "user_qrb": "20.50", "exchange_rate": ")") +
                              rate + R"(", "bonus_rate": ")" + bonus + R"("})");
    ShowPopup<UIWalletLPExChangePopUp>(param);
    // Each row writes its rate differently, so this wait can't be met by the text of the opening
    // before.
    app->WaitFor(Format("1QRB = {0}TP", rate));
    const std::pair<const char*, std::string> shown[] = {
        {"Title_Text", "QRB, Quillvane 포인트(TP)로 교환"},
        {"Count_Img/Text", "20.50"},
        {"StandardPrice_Img/Text", Format("{0} TP", rate)},
        {"Bonus_Img/Text", Format("{0}%", bonus)},
        {"TotalLP_Img/Text", "0TP"},
        {"Input_Text", "QRB 입력"},
        {"Desc_Text", "QRB를 TP로 교환할 수 있습니다.\nQRB의 현재 시세에 따라 금액이 변동 될 수 있습니다."},
        {"TokenCount_Text", "보유 QRB"},
    };
    for (const auto& [name, text] : shown) EXPECT_EQ(app->TextOf(name), text) << rate << " " << name;
    // Emptied first, so that "3" is a change to the field even if it still holds the "3" of the
    // row before.
    TypeAndRead("Exchange_InputField", "");
    TypeAndRead("Exchange_InputField", "3");
    EXPECT_EQ(app->TextOf("TotalLP_Img/Text"), total) << rate << " " << bonus;
  }
}

// The wizard says what it gave, with the amount and the points as the texts they are, and closes; the command's own
// notice then takes the place of that one, so that one notice is left.
TEST_F(WizardsTest, AnExchangeSaysWhatItGaveAndTheCommandsNoticeTakesItsPlace) {
  OpenExchange();
  app->Type("Exchange_InputField", "12.5");
  app->Tap("Next_Btn");
  app->Type("Password_InputField", "secret!1");
  app->Tap("OK_Btn");
  app->Type("Code_InputField", "123456");
  // The order's reply comes late, so that the wizard's part of it can be seen on its own first.
  server.Fault("AI752", "reply", 1,
               Json::Object({{"body", R"({"result": "ok", "result_text": "", "exchanged_lp": 1234567,
                                         "user_lp": 1234567, "user_tokens": []})"},
                             {"delay_ms", 5000}}));
  app->Tap("교환하기");
  // The wizard's callback is still waiting as long as the reply has not come. Stops the test here
  // otherwise, since the call below would no longer show the wizard's part alone.
  ASSERT_TRUE(GetApi<API::ExchangeTokenToLP>().CompleteMsg) << "the reply came before the wizard's part was taken";
  API::ExchangeTokenToLPResponse gave;
  gave.exchanged_lp = 1234567;
  GetApi<API::ExchangeTokenToLP>().CompleteMsg.CallOnce(gave);
  app->WaitUntilGone("UIWalletLPExChangePopUp");
  // At 250 a token plus 10 %, 12.5 tokens would give 3437.5, so 1234567 shows that the notice
  // takes the points from the reply. It is written without separators, unlike the total on the
  // first step.
  EXPECT_EQ(NoticeText(), "12.5 QRB를\n1234567 TP로 교환 하였습니다");
  app->WaitForText("교환 완료");
  EXPECT_FALSE(app->SeesText("교환 하였습니다"));
  // A single tap has to leave no message behind, which shows that the second notice replaced the
  // first instead of lying on top of it.
  app->Tap("확인");
  app->WaitUntilGone("Message_Text");
}

TEST_F(WizardsTest, ADamagedSecretIsANoticeOnTheFirstStep) {
  ShowPopup<UIWalletOTPSettingPopUp>();
  // The result is "ok", so the notice comes from the secret being unusable and not from a refusal
  // by the server.
  server.Reply("AI729", R"({"result": "ok", "result_text": "", "secret": "bm90IGEgc2VjcmV0%3d"})");
  app->Tap("OTP 키 받기");
  Confirm("OTP 키를 받지 못했습니다.");
  EXPECT_TRUE(app->Sees("OTP 키 받기"));
  EXPECT_EQ(FindOpenPopup<UIWalletOTPSettingPopUp>()->CurrentState(), 0);
}

TEST_F(WizardsTest, TheSecretLeavesTheClipboardWithTheWizardUnlessSomethingElseWasCopied) {
  for (const bool copiedSince : {false, true}) {
    ShowPopup<UIWalletOTPSettingPopUp>();
    app->Tap("OTP 키 받기");
    app->WaitFor("다시 복사하기");
    const std::string secret = server.Control("GET", "otp")["secret"].AsString();
    // The secret is on the clipboard as soon as this step shows, without a tap on the copy button.
    EXPECT_EQ(phone.clipboard->text, secret);
    EXPECT_EQ(app->TextOf("NumberBack_Img/Text"), secret);
    // Has to happen before the wizard closes, since closing is when the clipboard is cleared, and
    // then only if it still holds the secret.
    if (copiedSince) phone.clipboard->text = "내 메모";
    app->Tap("Close_Btn");
    app->WaitUntilGone("다시 복사하기");
    EXPECT_EQ(phone.clipboard->text, copiedSince ? "내 메모" : "");
  }
}

}  // namespace
}  // namespace Trovi
