/*
 * Drives the withdrawal popup through its states: ask for a texted code, check it, give the
 * password and confirm. AI113 carries both the sending of a code and its check, told apart by an
 * empty cert_no, and AI105 carries the withdrawal itself. Tests either walk this path with the
 * helpers or jump to a step with ChangeState. They then compare the state, the notice on screen
 * and the requests that the server recorded.
 */
#include <gmock/gmock.h>

#include "core/config/global_config.h"
#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "main/events/event_status_check_manager.h"
#include "net/session.h"
#include "startup/login/login_cache_data.h"
#include "startup/withdrawal/ui_withdrawal_popup.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

using enum UIWithdrawalPopUp::STATE;

class Withdrawal : public AppTest {
 protected:
  void SetUp() override {
    SignIn();
    popup = ShowPopup<UIWithdrawalPopUp>();
    app->Step();
  }

  // Needs READY_STATE, where the button is enabled. It waits for the answer, so the state has
  // already moved when it returns.
  void AskForCode() {
    app->Tap("Receive_Btn");
    app->WaitForIdle();
  }

  // Needs CERT_NO_REQUEST, as the field and the button take input in that state alone. It returns
  // once the answer has been handled.
  void CheckCode(const std::string& code) {
    app->Type("AuthorizationCode_InputField", code);
    app->Tap("Confirm_Btn");
    app->WaitForIdle();
  }

  // Answers the next code check with this result.
  void AnswerCheck(const std::string& result) {
    // The result_text differs from the popup's own messages, so showing the server's words in
    // their place would not satisfy a test.
    server.Reply("AI113", Json::Object({{"result", result}, {"result_text", "server: " + result}}).Dump());
  }

  bool Enabled(std::string_view button) const { return app->Find(button)->GetComponent<Button>()->Interactable(); }

  Ref<UIWithdrawalPopUp> popup;
};

TEST_F(Withdrawal, ShowsTheNumberAndOnlyTheControlOfItsStep) {
  EXPECT_EQ(app->TextOf("PhoneNumber_Text"), "01012345678");
  EXPECT_TRUE(Enabled("Receive_Btn"));
  EXPECT_FALSE(Enabled("Confirm_Btn"));
  EXPECT_FALSE(Enabled("WithDraw_btn"));
  // The button is disabled here, so the handler is called directly: it checks the state by itself
  // and names the step that is still to be done.
  popup->WithDrawBtnClick();
  EXPECT_TRUE(app->SeesText("핸드폰 인증이 완료되어야 합니다."));
  app->Tap("확인");
  popup->CertNoConfirmBtnClick();
  EXPECT_TRUE(app->SeesText("인증 번호 받기를 먼저 하셔야 합니다."));
  app->Tap("확인");

  // Only a state waiting for the code checks one; any other says nothing and sends nothing.
  popup->ChangeState(MAX_STATE);
  // The field takes no typing in MAX_STATE, so its text is set directly. With a code in place, an
  // empty field cannot be the reason that nothing is sent.
  app->Find("AuthorizationCode_InputField")->GetComponent<InputField>()->SetText("123456");
  popup->CertNoConfirmBtnClick();
  app->WaitForIdle();
  EXPECT_FALSE(app->Sees("UINoticePopUp"));
  EXPECT_EQ(server.Count("command"), 0);
}

// Only the result "error" refuses a send: the command's notice says why and the popup stays ready. Any other answer
// moves on to the code, without a word.
TEST_F(Withdrawal, ASendMovesOnToTheCodeUnlessItIsAnError) {
  server.Refuse("AI113", "error", "잠시 후 다시 받아 주세요.");
  AskForCode();
  EXPECT_EQ(popup->CurrentState(), READY_STATE);
  EXPECT_TRUE(app->SeesText("잠시 후 다시 받아 주세요."));
  app->Tap("확인");
  EXPECT_TRUE(Enabled("Receive_Btn"));

  server.Reply("AI113", R"({"result": "cert_limit", "result_text": "서버의 말"})");
  AskForCode();
  EXPECT_EQ(popup->CurrentState(), CERT_NO_REQUEST);
  EXPECT_FALSE(app->SeesText("서버의 말"));
  // The empty cert_no makes this request a send and not a check.
  EXPECT_EQ(server.LastRequest("AI113").Value("cert_no"), "");
  EXPECT_FALSE(Enabled("Receive_Btn"));
  EXPECT_TRUE(Enabled("Confirm_Btn"));
}

TEST_F(Withdrawal, EachAnswerToACodeCheckLeadsWhereItShould) {
  // The message is the popup's own text, or null where no notice may open; next is the state after
  // the answer.
  struct Case {
    const char* result;
    const char* message;
    UIWithdrawalPopUp::STATE next;
  };
  const Case cases[] = {
      {"cert_error", "인증 번호를 다시 입력해주세요", CERT_NO_REQUEST},
      {"cert_count_error", "인증 번호를 다시 받아야 합니다.", READY_STATE},
      {"cert_time_error", "인증 번호를 다시 받아야 합니다.", READY_STATE},
      {"other_error", nullptr, CERT_NO_REQUEST},
      {"ok", "인증 번호 인증 완료.", CERT_NO_SUCCESS},
  };
  for (const Case& each : cases) {
    // Each round starts here again, since the one before may have ended in a state where the code
    // field and its button are disabled.
    popup->ChangeState(CERT_NO_REQUEST);
    AnswerCheck(each.result);
    // The blanks around the code must be gone from the request.
    CheckCode(" 123456 ");
    EXPECT_EQ(server.LastRequest("AI113").Value("cert_no"), "123456");
    EXPECT_EQ(popup->CurrentState(), each.next) << each.result;
    if (each.message) {
      EXPECT_TRUE(app->SeesText(each.message)) << each.result;
      app->Tap("확인");
    }
    // With the expected notice closed none may be left, and for other_error none may have opened.
    EXPECT_FALSE(app->Sees("UINoticePopUp")) << each.result;
  }

  // Blanks are no code.
  popup->ChangeState(CERT_NO_REQUEST);
  // The rounds above have already sent AI113 requests, so the count is compared with this one and
  // not with zero.
  const int sent = server.Count("AI113");
  CheckCode("   ");
  EXPECT_TRUE(app->SeesText("인증 번호를 입력해 주세요."));
  EXPECT_EQ(server.Count("AI113"), sent);
}

TEST_F(Withdrawal, ThePasswordIsTrimmedAndAskedForAndNoLeavesEverythingAsItWas) {
  AskForCode();
  CheckCode(server.LastSmsCode());
  app->Tap("확인");
  // The steps below need this state: without it the withdrawal button is disabled, so the test
  // ends here.
  ASSERT_EQ(popup->CurrentState(), CERT_NO_SUCCESS);

  app->Type("Password_InputField", "   ");
  app->Tap("WithDraw_btn");
  EXPECT_TRUE(app->SeesText("비밀번호를 입력해주세요."));
  app->Tap("확인");

  app->Type("Password_InputField", " wrong ");
  app->Tap("WithDraw_btn");
  // Answering no must send nothing and keep the state.
  app->Tap("아니오");
  EXPECT_EQ(server.Count("AI105"), 0);
  EXPECT_EQ(popup->CurrentState(), CERT_NO_SUCCESS);

  // The password is not typed again: it is still in the field, and its trimmed form is sent.
  app->Tap("WithDraw_btn");
  app->Tap("예");
  app->WaitForText("비밀번호를 다시 입력해주세요.");
  EXPECT_EQ(server.LastRequest("AI105").Value("passwd"), "wrong");
  // A wrong password does not undo the proof of the phone, so the member can try again without a
  // new code.
  EXPECT_EQ(popup->CurrentState(), CERT_NO_SUCCESS);
}

// The member's record goes too: kept, it would let the event-status poll ask for the ended membership and put the
// server's refusal over the sign-in screens.
TEST_F(Withdrawal, AWithdrawnMemberLeavesNoLoginOnThePhone) {
  // Asks once while the member is signed in, so the zero at the end cannot come from a manager
  // that was never used.
  EventStatusCheckManager::Instance()->RequestStatus();
  app->WaitForIdle();
  // Written here so that the checks below have a login to look for: the token must go and the id
  // must stay.
  LoginCacheData::WriteLoginId("walker@trovi.example");
  LoginCacheData::WriteLoginToken("a token");
  AskForCode();
  CheckCode(server.LastSmsCode());
  app->Tap("확인");
  app->Type("Password_InputField", " trovi1234! ");
  app->Tap("WithDraw_btn");
  app->Tap("예");
  // The popup changes the scene as its last step, so once the new scene is current the clearing
  // before it is done.
  app->WaitUntil([] { return Scenes::CurrentName() == "SplashScene_new"; });

  EXPECT_EQ(server.LastRequest("AI105").result, "ok");
  EXPECT_FALSE(LoginCacheData::StoredToken());
  EXPECT_EQ(Session::Id(), "");
  EXPECT_EQ(LoginCacheData::StoredId(), "walker@trovi.example");
  EXPECT_FALSE(GlobalConfig::GetInstance()->GetAutoLoginOption());
  EXPECT_FALSE(PlayerInfo::GetInstnace()->HasPlayerData());

  // Clears away the status request made at the start. The skip then goes past the whole delay, so
  // a poll still running would ask again and be counted.
  server.ClearLog();
  app->Skip(EventStatusCheckManager::REQUEST_DELAY_TIME + 1);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI200"), 0);
  EXPECT_FALSE(app->Sees("UINoticePopUp"));
}

TEST_F(Withdrawal, AnExpiredOrMissingProofSendsTheMemberBackAStep) {
  // Jumps over the code steps, since the answers below are set by hand. ChangeState leaves the
  // password field alone, so one password serves both rounds.
  popup->ChangeState(CERT_NO_SUCCESS);
  app->Type("Password_InputField", "trovi1234!");
  struct Case {
    const char* result;
    const char* title;
    const char* message;
    UIWithdrawalPopUp::STATE state;
  };
  // A proof that is too old starts over with a new code, while a missing one goes back just to
  // entering the code. The second title is the one a notice has when the popup gives none.
  for (const Case& each :
       {Case{"cert_time_error", "인증 입력 시간 초과", "인증 번호를 다시 받아야 합니다.", READY_STATE},
        Case{"cert_error", "알림", "핸드폰 인증이 완료되어야 합니다.", CERT_NO_REQUEST}}) {
    server.Reply("AI105", Json::Object({{"result", each.result}, {"result_text", ""}}).Dump());
    // The round before left a state in which the withdrawal button is disabled.
    popup->ChangeState(CERT_NO_SUCCESS);
    app->Tap("WithDraw_btn");
    app->Tap("예");
    app->WaitForIdle();
    EXPECT_EQ(popup->CurrentState(), each.state) << each.result;
    EXPECT_TRUE(app->SeesText(each.title)) << each.result;
    EXPECT_TRUE(app->SeesText(each.message)) << each.result;
    app->Tap("확인");
  }
}

}  // namespace
}  // namespace Trovi
