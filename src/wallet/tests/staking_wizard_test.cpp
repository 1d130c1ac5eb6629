/*
 * Drives the joining and cancelling wizards of staking as a member would, by typing, tapping and
 * confirming notices, against a sandbox server. The first tests stay on the phone and check the
 * limits on amount, grade and code. The later ones prove the member with a password and a current
 * code, then compare the order sent, the member record, the balance and the open staking home with
 * the server's answer. Tests that seed a stake must sign in again, because the fixture has already
 * signed in before the seed exists.
 */
#include <gmock/gmock.h>

#include "core/player/player_info.h"
#include "core/popup/notices.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/format.h"
#include "engine/ui/drop_down.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "net/request_cipher.h"
#include "net/tables/data_table_manager.h"
#include "records/staking.h"
#include "records/tables/grade_tables.h"
#include "support/app/app_test.h"
#include "support/oath_code.h"
#include "wallet/staking/staking_check_manager.h"
#include "wallet/staking/ui_staking_info_popups.h"
#include "wallet/staking/ui_staking_join_popup.h"
#include "wallet/staking/ui_staking_main_popup.h"
#include "wallet/staking/ui_staking_withdraw_popup.h"

namespace Trovi {
namespace {

using JoinStep = UIStakingJoinPopUp::JOIN_STEP_TYPE;
using WithdrawStep = UIStakingWithDrawPopUp::JOIN_STEP_TYPE;

constexpr char kNumbersOnly[] = "숫자만 입력 가능 합니다";
// A code that is too long is refused while it is typed, with this notice; one that is too short is
// refused only at the button, with the next notice.
constexpr char kSixAtMost[] = "6자리 까지 입력 가능합니다";
constexpr char kSixNeeded[] = "OTP 코드 6자리를 입력해 주세요";

class StakingWizard : public AppTest {
 protected:
  void SetUp() override { SignIn(); }

  // Changes the balance held by PlayerInfo and not the sandbox's, so it is used in tests that send
  // no order. The tests that send start from the sandbox's 1250.5.
  static void Balance(const std::string& qrb) { PlayerInfo::GetInstnace()->SetTokenCount("QRB", qrb); }
  static GetLoadDataResponse::MyInfoData& Me() { return PlayerInfo::GetInstnace()->MyInfo(); }

  std::string FieldText(std::string_view field) const { return app->Find(field)->Require<InputField>()->Text(); }
  std::string Shown(std::string_view text) const { return app->Find(text)->Require<Text>()->Value(); }

  // Types into a field and expects the notice, or none, and what the field then holds.
  void TypeInto(std::string_view field, const std::string& typed, const char* notice, const std::string& kept) {
    SCOPED_TRACE(typed);
    // The typed text replaces what the field held: 9000 typed over the prefilled 1000 leaves 9000.
    app->Type(field, typed);
    if (notice) Confirm(notice);
    // An expected notice has been confirmed by now, so a confirm button still on screen belongs to
    // a second notice, or to one where none was due.
    EXPECT_FALSE(app->SeesText("확인")) << "an unexpected notice";
    EXPECT_EQ(FieldText(field), kept);
  }

  // Walks from the first step to the amount, STEP_4. The option counts from 0, the preselected
  // bronze, up to 3 for diamond. Set a balance that covers the grade's least amount first: with
  // less, the last tap raises a notice and the wizard stays on STEP_3.
  Ref<UIStakingJoinPopUp> JoinUntilAmount(int gradeOption = 0) {
    const auto join = ShowPopup<UIStakingJoinPopUp>();
    app->Tap("네, 가입할게요");
    app->Tap("동의하고 계속");
    if (gradeOption != 0) app->Find("Dropdown")->Require<DropDown>()->SetValue(gradeOption);
    app->Tap("다음");
    app->WaitForIdle();
    return join;
  }

  // The member's authenticator, bound at the sandbox, and its code of now.
  std::string RegisterAuthenticator() {
    server.Control("POST", "otp", Json::Object());
    // The authenticator was bound at the sandbox after the sign-in, so the flag in the member's
    // data has to be set by hand.
    PlayerInfo::GetInstnace()->SetHasOTPKey(true);
    return server.Control("GET", "otp")["secret"].AsString();
  }
  // Takes the sandbox's clock, since the sandbox is what judges the code.
  std::string CodeNow(const std::string& secret) const { return OathCode(secret, server.Now()); }
  // The last two steps: the password, then the code of now, sent with that button.
  // Types the password and a current code, and sends; the code is read once, as the next may belong to the next 30 s.
  std::string ProveWith(const std::string& password, const std::string& secret, std::string_view send) {
    // The wizard must already stand on its password step, which is STEP_5 when joining and STEP_4
    // when cancelling. The code is returned so that the caller can look for it in the order sent.
    app->Type("Password_InputField", password);
    app->Tap("Next_Btn");
    const std::string code = CodeNow(secret);
    app->Type("OTP_InputField", code);
    app->Tap(send);
    return code;
  }

  // The order as it left the phone, before the server read it.
  std::string SentOrder(const std::string& code) const {
    // Decrypts the data field of the last request with that code, which lets tests compare the
    // whole JSON text, including the order of its keys.
    return RequestCipher::DecryptVideoURL(server.LastRequest(code).Value("data"));
  }
};

TEST_F(StakingWizard, TheAmountStaysWithinTheBalanceAsItIsTyped) {
  Balance("9000");
  const auto join = JoinUntilAmount();
  EXPECT_EQ(join->CurrentStep(), JoinStep::STEP_4);
  EXPECT_EQ(FieldText("QRB_InputField"), "1000");  // the grade's least amount
  EXPECT_EQ(Shown("CurQRBBack_Img/Count_Text"), "9000");

  TypeInto("QRB_InputField", "9000", nullptr, "9000");
  TypeInto("QRB_InputField", "9000.0001", "현재 보유중인 토큰 보다 많은 양을 입력 할 수 없습니다", "9000");
  // None of these may replace the 9000 accepted before: an exponent, Arabic-Indic digits, a
  // thousands comma, a doubled sign and a lone point all count as no number.
  for (const char* notANumber : {"1e3", "١٢", "천 원", "12,000", "--1", "."}) {
    TypeInto("QRB_InputField", notANumber, kNumbersOnly, "9000");
  }
  // While typing, only the form and the balance matter. An amount below the grade's least, or no
  // amount, passes here and is refused by the Next button.
  TypeInto("QRB_InputField", "0.0", nullptr, "0.0");
  TypeInto("QRB_InputField", "", nullptr, "");
  TypeInto("QRB_InputField", "x", kNumbersOnly, "");  // back to the empty text, the last one accepted
}

// Bronze takes 1000 to one less than silver's 5000.
TEST_F(StakingWizard, TheAmountMustFitTheGradeToGoOn) {
  Balance("9000");
  const auto join = JoinUntilAmount();
  const std::string below = "최소 1000QRB 이상 입력해야 합니다.";
  const std::string above = "최대 4999QRB 이하 입력해야 합니다.";
  // An empty field gets the notice for a missing number and not the one for too little. The upper
  // bound is 4999 itself, so 4999.5 is refused although it is less than silver's 5000.
  for (const auto& [typed, notice] : {std::pair<std::string, std::string>{"", kNumbersOnly},
                                      {"0.0", below},
                                      {"-5", below},
                                      {"999.99", below},
                                      {"5000", above},
                                      {"4999.5", above}}) {
    SCOPED_TRACE(typed);
    app->Type("QRB_InputField", typed);
    app->Tap("Next_Btn");
    Confirm(notice);
    EXPECT_EQ(join->CurrentStep(), JoinStep::STEP_4);
  }
  // The leading zero does no harm: the text counts as 4999, the highest amount that bronze takes.
  app->Type("QRB_InputField", "04999");
  app->Tap("Next_Btn");
  EXPECT_EQ(join->CurrentStep(), JoinStep::STEP_5);
}

TEST_F(StakingWizard, TheLastGradeHasNoUpperBoundAndAPoorMemberStaysOnTheGrade) {
  Balance("250000");
  // Option 3 is the last grade. The whole balance of 250000 goes through, as no next grade sets a
  // limit.
  auto join = JoinUntilAmount(3);
  EXPECT_EQ(Shown("Desc_Img/Grade_Text"), "다이아몬드");
  app->Type("QRB_InputField", "250000");
  app->Tap("Next_Btn");
  EXPECT_EQ(join->CurrentStep(), JoinStep::STEP_5);
  HidePopup<UIStakingJoinPopUp>();

  Balance("999.5");
  // The steps are tapped one by one here because the joining condition has to be read on STEP_3,
  // before the button that this member cannot pass.
  join = ShowPopup<UIStakingJoinPopUp>();
  app->Tap("네, 가입할게요");
  app->Tap("동의하고 계속");
  EXPECT_EQ(Shown("StakingStatus_Group/JoinCondition_Text"), "가입조건 : 1,000 QRB 이상");
  app->Tap("다음");
  Confirm("가입 조건 보다 적은 QRB를 보유 하고 있습니다.");
  EXPECT_EQ(join->CurrentStep(), JoinStep::STEP_3);

  Balance("잔액 확인 중");  // not a number: the button does nothing
  app->Tap("다음");
  // Lets pending work finish first, so that a notice arriving late would still be caught by the
  // next check.
  app->WaitForIdle();
  EXPECT_FALSE(app->SeesText("확인"));
  EXPECT_EQ(join->CurrentStep(), JoinStep::STEP_3);
}

TEST_F(StakingWizard, TheCodeIsSixDigitsAndNothingIsSentWithoutThem) {
  const auto join = ShowPopup<UIStakingJoinPopUp>();
  // Goes straight to the password step; grade and amount play no part in what is checked here.
  join->ChangeStep(JoinStep::STEP_5);
  app->Tap("Next_Btn");
  Confirm("비밀번호를 입력해 주세요");
  app->Type("Password_InputField", "pass word");
  app->Tap("Next_Btn");
  ASSERT_EQ(join->CurrentStep(), JoinStep::STEP_6);

  TypeInto("OTP_InputField", "12345", nullptr, "12345");
  app->Tap("Next_Btn");
  Confirm(kSixNeeded);
  TypeInto("OTP_InputField", "123456", nullptr, "123456");
  TypeInto("OTP_InputField", "1234567", kSixAtMost, "123456");
  // 4294967296 is 2 to the power of 32. It has ten digits, yet it gets the notice for a non-number
  // and not the one for more than six digits, so the number check comes before the length check.
  for (const char* notACode : {"12a456", "4294967296", "١٢٣٤٥٦", "-"})
    TypeInto("OTP_InputField", notACode, kNumbersOnly, "123456");
  TypeInto("OTP_InputField", "", nullptr, "");
  TypeInto("OTP_InputField", "x", kNumbersOnly, "123456");  // the last code accepted, not the empty field
  // The refused x has just put 123456 back. Without clearing the field again, the button would
  // find a complete code instead of an empty one.
  app->Type("OTP_InputField", "");
  app->Tap("Next_Btn");
  Confirm(kSixNeeded);
  EXPECT_EQ(server.Count("AI830"), 0);
}

// The wizard's order reaches the sandbox, which judges the code; the record, the balance, the timer and the open
// home of staking follow the reply.
TEST_F(StakingWizard, AJoiningIsSealedSentOnceAndShownAtOnce) {
  const std::string secret = RegisterAuthenticator();
  // The staking home is opened before the wizard and stays open beneath it, so the later checks
  // show that the reply refreshes a popup already on screen.
  const auto main = ShowPopup<UIStakingMainPopUp>();
  EXPECT_EQ(main->CurrentState(), UIStakingMainPopUp::STATE_TYPE::EMPTY_TYPE);
  app->Tap("Join_Btn");
  app->Tap("네, 가입할게요");
  app->Tap("동의하고 계속");
  app->Tap("다음");
  app->Type("QRB_InputField", "1000.25");
  app->Tap("Next_Btn");
  const std::string code = ProveWith("trovi1234!", secret, "스테이킹 가입");
  Confirm("스테이킹 가입 완료.");

  ASSERT_EQ(server.Count("AI830"), 1);
  EXPECT_EQ(SentOrder("AI830"), R"({"staking_data_serialno":"1","token_count":"1000.25","mb_password":"trovi1234!",)"
                                R"("mb_otp_number":")" +
                                    code + R"("})");
  EXPECT_EQ(FindOpenPopup<UIStakingJoinPopUp>(), nullptr);
  EXPECT_EQ(main->CurrentState(), UIStakingMainPopUp::STATE_TYPE::ACTIVE_TYPE);
  // 1250.5 less the 1000.25 staked.
  EXPECT_EQ(PlayerInfo::GetInstnace()->GetTokenCount("QRB"), "250.25");
  EXPECT_EQ(Me().staking_regist_token_count, "1000.25");
  EXPECT_EQ(Shown("Grade_Text"), "브론즈");
  EXPECT_EQ(Shown("Status_Text"), "상태 : 승인대기");
  EXPECT_EQ(Shown("Day_Text"), "승인 대기 시간 : 1일");
  app->Skip(61);
  // 61 seconds off one day leaves 86339, which is 23 hours, 58 minutes and 59 seconds.
  EXPECT_EQ(Shown("Day_Text"), "승인 대기 시간 : 23시간58분59초");
}

// A joining moves tokens and carries no id, so a reply that comes too late is not asked for again.
TEST_F(StakingWizard, ASlowJoiningIsSentOnceAndThePlayerIsToldToCheck) {
  const std::string secret = RegisterAuthenticator();
  ShortenTimeOuts(0.5);
  // The sandbox answers after 2 seconds while the app gives up after half a second, so the order
  // is carried out although its reply comes too late.
  server.Fault("AI830", "delay", 1, Json::Object({{"ms", 2000}}));
  const auto join = ShowPopup<UIStakingJoinPopUp>();
  join->ChangeStep(JoinStep::STEP_3);
  join->ChangeStep(JoinStep::STEP_4);
  // Nothing is typed, so the amount is the prefilled 1000; that is why 1250.5 ends as 250.5 below.
  app->Tap("Next_Btn");
  ProveWith("trovi1234!", secret, "스테이킹 가입");
  Confirm("응답이 늦어 처리 결과를 확인하지 못했습니다.");
  EXPECT_FALSE(HasQuit());
  // Outlasts the delayed reply, so that a repeated request would have been counted by the time of
  // the check.
  app->Wait(2);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI830"), 1);
  EXPECT_EQ(server.Member()["tokens"]["QRB"].AsString(), "250.5");  // moved exactly once
}

TEST_F(StakingWizard, ARefusedJoiningClosesTheWizardAndStoresNothing) {
  const std::string secret = RegisterAuthenticator();
  const auto join = ShowPopup<UIStakingJoinPopUp>();
  join->ChangeStep(JoinStep::STEP_3);
  join->ChangeStep(JoinStep::STEP_4);
  join->ChangeStep(JoinStep::STEP_5);
  // The code is valid, which leaves the password as the only ground for the refusal.
  ProveWith("not the password", secret, "스테이킹 가입");
  Confirm("비밀번호가 일치하지 않습니다.");
  EXPECT_EQ(FindOpenPopup<UIStakingJoinPopUp>(), nullptr);
  EXPECT_EQ(Me().active_staking_serialno, 0u);
  EXPECT_EQ(PlayerInfo::GetInstnace()->GetTokenCount("QRB"), "1250.5");
}

TEST_F(StakingWizard, ARefusedCancellationClosesTheWizardAndKeepsTheStake) {
  const std::string secret = RegisterAuthenticator();
  server.SeedMember(Format(R"({{"staking": {{"serialno": 2, "tokens": "6000", "joined": {0}, "payouts": 0}}}})",
                           server.Now() - 86400 - 5));
  SignIn();
  const uint64_t staked = Me().active_staking_serialno;
  // If the seeded stake had not been loaded, the comparison after the refusal would set 0 against
  // 0 and pass without proving anything.
  ASSERT_NE(staked, 0u);
  const auto withdraw = ShowPopup<UIStakingWithDrawPopUp>();
  withdraw->ChangeStep(WithdrawStep::STEP_4);
  ProveWith("not the password", secret, "스테이킹 철회");
  Confirm("비밀번호가 일치하지 않습니다.");
  EXPECT_EQ(FindOpenPopup<UIStakingWithDrawPopUp>(), nullptr);
  EXPECT_EQ(Me().active_staking_serialno, staked);
  EXPECT_EQ(Me().staking_regist_token_count, "6000");
}

TEST_F(StakingWizard, ACancellationNamesTheGradeAndEndsTheTimer) {
  const std::string secret = RegisterAuthenticator();
  // Silver, approved five seconds ago.
  server.SeedMember(Format(R"({{"staking": {{"serialno": 2, "tokens": "6000", "joined": {0}, "payouts": 0}}}})",
                           server.Now() - 86400 - 5));
  SignIn();
  StakingCheckManager::Instance()->Init();  // as the load-data reply does
  const auto main = ShowPopup<UIStakingMainPopUp>();
  EXPECT_EQ(Shown("Status_Text"), "상태 : 승인");
  // Five of the 30 days' seconds are gone, so the line starts at 29 days, 23:59:55. The seconds
  // are left out of the comparison, which gives the test 55 seconds before the minute changes.
  EXPECT_THAT(Shown("Day_Text"), testing::StartsWith("수익 지급일 : 29일23시간59분"));
  Me().monthly_provide_remainder_time = 60;  // a wait that the test can outlast
  // The timer takes its wait from the record when it is initialised, so the shortened value needs
  // this second call.
  StakingCheckManager::Instance()->Init();

  app->Tap("Withdraw_Btn");
  EXPECT_EQ(Shown("StakingJoinStep_1/Desc_Text"), "(실버 등급)\n상품의 철회 절차를\n진행하시겠습니까?");
  app->Tap("네, 철회할게요");
  app->Tap("동의하고 계속");
  EXPECT_EQ(Shown("GetQRBBack_Img/Count_Text"), "6000");
  app->Tap("Next_Btn");
  const std::string code = ProveWith("trovi1234!", secret, "스테이킹 철회");
  Confirm("스테이킹 철회 완료.");

  EXPECT_EQ(SentOrder("AI831"), R"({"mb_password":"trovi1234!","mb_otp_number":")" + code + R"("})");
  EXPECT_EQ(main->CurrentState(), UIStakingMainPopUp::STATE_TYPE::EMPTY_TYPE);
  EXPECT_EQ(PlayerInfo::GetInstnace()->GetTokenCount("QRB"), "7250.5");
  EXPECT_EQ(Me().staking_regist_token_count, "0");
  EXPECT_EQ(StakingCheckManager::Instance()->ToStatusString(), "갱신중..");
  // Twice the 60 seconds set above. A timer that survived the cancellation would have asked for a
  // verification by now, and the count would not be 0.
  app->Skip(120);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI832"), 0);
}

// Every step of the cancellation can end it, by its own "no" or cancel or by its close button, and nothing is sent.
TEST_F(StakingWizard, EveryCancellationStepEndsTheWizardWithoutSending) {
  // The close buttons are given with their step's path because the five steps share the name
  // Close_Btn.
  const std::vector<std::pair<WithdrawStep, std::string>> exits = {
      {WithdrawStep::STEP_1, "No_Btn"},
      {WithdrawStep::STEP_2, "Cancle_Btn"},
      {WithdrawStep::STEP_1, "StakingJoinStep_1/Close_Btn"},
      {WithdrawStep::STEP_2, "StakingJoinStep_2/Close_Btn"},
      {WithdrawStep::STEP_3, "StakingJoinStep_3/Close_Btn"},
      {WithdrawStep::STEP_4, "StakingJoinStep_4/Close_Btn"},
      {WithdrawStep::STEP_5, "StakingJoinStep_5/Close_Btn"},
  };
  for (const auto& [step, button] : exits) {
    SCOPED_TRACE(button);
    const auto withdraw = ShowPopup<UIStakingWithDrawPopUp>();
    withdraw->ChangeStep(step);
    app->Tap(button);
    // The wizard must be gone before the next round opens one, or that round could be looking at
    // the old popup.
    app->WaitUntil([] { return !FindOpenPopup<UIStakingWithDrawPopUp>(); });
  }
  EXPECT_EQ(server.Count("AI831"), 0);
}

// The cancellation's notice stands above one that is already open, which stays to be read after it.
TEST_F(StakingWizard, TheCancellationNoticeOpensAboveAnOpenNotice) {
  const auto withdraw = ShowPopup<UIStakingWithDrawPopUp>();
  ShowNotice("먼저 온 알림");
  API::RevocationMemberStakingResponse reply;
  reply.mb_qrb_token = "10";
  // Hands the reply straight to the wizard, so no server, password or code is needed. The
  // confirmations that follow must come newest first.
  withdraw->CompleteRevocationMemberStaking(reply);
  Confirm("스테이킹 철회 완료.");
  Confirm("먼저 온 알림");
  EXPECT_EQ(FindOpenPopup<UIStakingWithDrawPopUp>(), nullptr);
}

// The benefits start at the first grade and page one grade at a time, with no way before the first or past the last.
TEST_F(StakingWizard, TheBenefitsPageFromTheFirstGradeToTheLast) {
  const auto& grades = Rows<StakingDataTable>();
  // The end of the test goes back one page and reads the last row but one, which needs two grades
  // at least.
  ASSERT_GE(grades.size(), 2u);
  ShowPopup<UIStakingBenefitPopUp>();
  app->WaitFor("GradeTitle_Text");
  for (size_t i = 0; i < grades.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Shown("GradeTitle_Text"), Format("{0}. {1}", i + 1, grades[i].grade_name));
    EXPECT_EQ(Shown("Desc_Text"), grades[i].benefit_description);
    EXPECT_EQ(app->Sees("Prev_Btn"), i > 0);
    EXPECT_EQ(app->Sees("Next_Btn"), i + 1 < grades.size());
    if (i + 1 < grades.size()) app->Tap("Next_Btn");
  }
  app->Tap("Prev_Btn");
  // The loop stops on the last page without tapping Next, so one step back shows the last grade
  // but one: with four grades, number 3 with the name from index 2.
  EXPECT_EQ(Shown("GradeTitle_Text"), Format("{0}. {1}", grades.size() - 1, grades[grades.size() - 2].grade_name));
  EXPECT_TRUE(app->Sees("Next_Btn"));
}

}  // namespace
}  // namespace Trovi
