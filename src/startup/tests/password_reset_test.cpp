/*
 * Walks the password reset popup through its three layers: phone number, code and new password.
 * Each test starts signed in on the number layer, and Certify takes it on to the password layer
 * with the code the test server last sent. The checks compare what the popup shows with what
 * reached the server, so that a refusal on the phone is seen to send no request.
 */
#include <gmock/gmock.h>

#include "core/popup/ui_popup_manager.h"
#include "startup/password_reset/ui_password_find_popup.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

using enum UIPasswordFindPopUp::LAYER_TYPE;
using testing::HasSubstr;

class PasswordReset : public AppTest {
 protected:
  void SetUp() override {
    SignIn();
    // Taken from the server's own member, so that the number and the id shown later belong to the
    // same account.
    phone = server.Member()["phone"].AsString();
    popup = ShowPopup<UIPasswordFindPopUp>();
  }

  void Send(std::string_view button = "Send_Btn") {
    app->Tap(button);
    // The answer has to be in before the layer or the request is looked at.
    app->WaitForIdle();
  }

  void Certify() {
    app->Type("InputField", phone);
    Send();
    // A refused code leaves the layer as it is.
    app->Type("InputField", "000000");
    Send();
    // Closes the notice about the wrong code, so that the right one can be typed.
    app->Tap("확인");
    EXPECT_EQ(popup->CurrentLayer(), CERTIRY_TYPE);
    app->Type("InputField", server.LastSmsCode());
    Send();
  }

  std::string phone;
  Ref<UIPasswordFindPopUp> popup;
};

TEST_F(PasswordReset, TheNumberIsCheckedBeforeACodeIsAskedFor) {
  EXPECT_EQ(popup->CurrentLayer(), PHONE_NUMBER_TYPE);
  // An empty field is answered in the layer's own text, without a notice; a malformed number, as
  // below, gets a notice that must be closed.
  Send();
  EXPECT_THAT(app->TextOf("Desc_2"), HasSubstr("휴대폰 번호를 확인해 주세요!"));
  EXPECT_FALSE(app->Sees("UINoticePopUp"));
  app->Type("InputField", "0212345678");
  Send();
  EXPECT_TRUE(app->SeesText("휴대폰 번호를 올바르게 입력하세요!"));
  app->Tap("확인");
  EXPECT_EQ(server.Count("AI109"), 0);

  // A refusal or an unsuccessful report moves no layer.
  popup->ReceieveCallBack(PHONE_NUMBER_TYPE, false, {phone});
  EXPECT_EQ(popup->CurrentLayer(), PHONE_NUMBER_TYPE);

  app->Type("InputField", phone);
  Send();
  EXPECT_EQ(popup->CurrentLayer(), CERTIRY_TYPE);
  EXPECT_EQ(server.LastRequest("AI109").Value("member_hp"), phone);
  EXPECT_EQ(server.LastRequest("AI109").Value("cert_no"), "");
}

TEST_F(PasswordReset, TheCodeLayerCountsDownAndGivesUpAtThreeMinutesKeepingTheNumber) {
  app->Type("InputField", phone);
  Send();
  EXPECT_EQ(app->TextOf("Time_Text"), "03:00");
  app->Wait(1.2);
  EXPECT_EQ(app->TextOf("Time_Text"), "02:59");
  // 1.2 + 177.9 = 179.1 s have passed. The 0.9 s left is shown rounded up, as 00:01, just as 178.8
  // s was shown as 02:59. Another 1.5 s goes past the limit.
  app->Skip(177.9);
  EXPECT_EQ(app->TextOf("Time_Text"), "00:01");
  app->Skip(1.5);
  EXPECT_TRUE(app->SeesText("입력 시간을 초과 하였습니다."));
  EXPECT_EQ(popup->CurrentLayer(), PHONE_NUMBER_TYPE);
  app->Tap("확인");

  EXPECT_EQ(app->TextOf("InputField"), phone);
  Send();
  EXPECT_EQ(popup->CurrentLayer(), CERTIRY_TYPE);
  EXPECT_EQ(app->TextOf("Time_Text"), "03:00");
}

TEST_F(PasswordReset, TheCertifiedMemberSetsAPasswordExactlyAsTyped) {
  Certify();
  ASSERT_EQ(popup->CurrentLayer(), PASSWORD_TYPE);
  EXPECT_EQ(app->TextOf("ID_Text"), server.Member()["id"].AsString());

  // The last pair differs by a trailing space alone, so it would be accepted if either field were
  // trimmed before comparing.
  const std::pair<const char*, const char*> refused[] = {{"", "new pass"}, {"new pass", ""}, {"new pass", "new pass "}};
  for (const auto& [password, confirm] : refused) {
    app->Type("Password_InputField", password);
    app->Type("Password_Confirm_InputField", confirm);
    Send();
    EXPECT_TRUE(app->SeesText(*password && *confirm ? "비밀번호와 비밀번호 확인이 동일해야 합니다."
                                                    : "비밀번호를 입력해 주세요"))
        << password << "|" << confirm;
    app->Tap("확인");
  }
  EXPECT_EQ(server.Count("AI110"), 0);

  // The outer spaces catch trimming, and the signs catch faulty escaping: an unescaped & would cut
  // the value short, a bare + would read as a space, and decoding twice would turn %26 into &.
  const std::string password = " a&b+c%26 ";
  app->Type("Password_InputField", password);
  app->Type("Password_Confirm_InputField", password);
  Send();
  EXPECT_TRUE(app->SeesText("비밀번호 변경 완료"));
  EXPECT_FALSE(app->Sees("UIPasswordFindPopUp"));
  const auto sent = server.LastRequest("AI110");
  EXPECT_EQ(sent.Value("member_hp"), phone);
  EXPECT_EQ(sent.Value("change_password"), password);
  EXPECT_EQ(sent.result, "ok");
}

// A caller that opens a layer directly may give it less than the layer before would have.
TEST_F(PasswordReset, ALayerOpenedWithTooLittleDataStillShows) {
  popup->ChangeLayer(CERTIRY_TYPE, {});
  app->WaitForIdle();
  EXPECT_EQ(app->TextOf("Time_Text"), "03:00");
  popup->ChangeLayer(PASSWORD_TYPE, {phone});
  app->WaitForIdle();
  EXPECT_TRUE(app->Sees("Password_InputField"));
}

}  // namespace
}  // namespace Trovi
