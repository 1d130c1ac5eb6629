#include <gmock/gmock.h>

#include "api/account.h"
#include "core/config/global_config.h"
#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/ui/input_field.h"
#include "net/command/web_net_manager.h"
#include "net/data_module/kept_replies.h"
#include "platform/ciphers.h"
#include "startup/account/ui_change_nickname_popup.h"
#include "startup/account/ui_change_password_popup.h"
#include "startup/account/ui_change_phone_number_popup.h"
#include "startup/login/login_cache_data.h"
#include "startup/profile/ui_my_profile_popup.h"
#include "startup/withdrawal/ui_withdrawal_popup.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

using enum UIChangePhoneNumberPopUp::LAYER_TYPE;

class AccountChanges : public AppTest {
 protected:
  void SetUp() override { SignIn(); }

  void Send(std::string_view button = "Send_Btn") {
    app->Tap(button);
    app->WaitForIdle();
  }
};

TEST_F(AccountChanges, ThePasswordChecksComeInTheirOrderAndTheNewTokenIsKept) {
  ShowPopup<UIChangePasswordPopUp>();
  struct Case {
    const char* origin;
    const char* password;
    const char* confirm;
    const char* message;
  };
  const Case cases[] = {
      {"", "new", "new", "패스워드를 입력해 주세요"},
      {"same", "same", "other", "변경할 비밀번호가 동일 합니다"},
      {"old", "", "", "바꿀 비밀번호를 입력해 주세요"},
      {"old", "new", "", "바꿀 비밀번호를 입력해 주세요"},
      {"old", "new", "new ", "비밀번호와 비밀번호 확인이 동일해야 합니다."},
  };
  for (const Case& each : cases) {
    app->Type("Origin_Password_InputField", each.origin);
    app->Type("Password_InputField", each.password);
    app->Type("Password_Confirm_InputField", each.confirm);
    Send();
    EXPECT_TRUE(app->SeesText(each.message)) << each.message;
    app->Tap("확인");
  }
  EXPECT_EQ(server.Count("AI102"), 0);

  app->Type("Origin_Password_InputField", "wrong");
  app->Type("Password_Confirm_InputField", "new");
  Send();
  app->Tap("확인");
  EXPECT_TRUE(app->Sees("UIChangePasswordPopUp"));
  EXPECT_FALSE(LoginCacheData::StoredToken());

  app->Type("Origin_Password_InputField", "trovi1234!");
  Send();
  EXPECT_TRUE(app->SeesText("비밀번호 변경 완료"));
  EXPECT_FALSE(app->Sees("UIChangePasswordPopUp"));
  EXPECT_EQ(server.LastRequest("AI102").Value("nickname"), "");
  // The server keeps only a digest of the token it gave out last: the one kept must be that one.
  const auto token = LoginCacheData::StoredToken();
  ASSERT_TRUE(token);
  EXPECT_FALSE(token->empty());
  EXPECT_EQ(server.Member()["token_hash"].AsString(), platform::ToHex(platform::Sha256(ToBytes(*token))));
}

TEST_F(AccountChanges, ANicknameGoesAsTypedAndRefreshesTheProfileThatAskedForIt) {
  ShowPopup<UIMyProfilePopUp>();
  app->WaitForIdle();
  app->Tap("Nickname_Btn");
  app->Tap("변경하기");
  EXPECT_TRUE(app->SeesText("바꿀 닉네임을 입력해 주세요."));
  app->Tap("확인");
  app->Type("Input_Field", "산책왕");
  Send("변경하기");
  EXPECT_TRUE(app->SeesText("기존 닉네임과 동일 합니다."));
  app->Tap("확인");

  // A refused nickname leaves the popup, what was typed and the player's nickname as they were.
  server.SeedMember(R"({"id": "taken@trovi.example", "password": "taken5678!", "nickname": "먼저온이"})");
  app->Type("Input_Field", "먼저온이");
  Send("변경하기");
  EXPECT_TRUE(app->SeesText("이미 사용 중인 닉네임입니다."));
  app->Tap("확인");
  EXPECT_TRUE(app->Sees("UIChangeNickNamePopUp"));
  EXPECT_EQ(app->TextOf("Input_Field"), "먼저온이");
  EXPECT_EQ(PlayerInfo::GetInstnace()->_s_userName(), "산책왕");

  // A password change earlier in the run leaves nothing of itself in the nickname request.
  GetApi<API::ModifyMember>().RequestData().passwd = "left over";
  app->Type("Input_Field", " 산책러 ");
  Send("변경하기");
  const SeenRequest sent = server.LastRequest("AI102");
  EXPECT_EQ(sent.Value("nickname"), " 산책러 ");
  EXPECT_EQ(sent.Value("passwd"), "");
  EXPECT_EQ(sent.Value("new_passwd"), "");
  EXPECT_TRUE(app->SeesText("으로 닉네임이 변경 되었습니다."));
  EXPECT_FALSE(app->Sees("UIChangeNickNamePopUp"));
  EXPECT_EQ(app->TextOf("Nickname_Text"), PlayerInfo::GetInstnace()->_s_userName());
}

TEST_F(AccountChanges, TheIntroductionCanBeChangedBackToWhatItWas) {
  ShowPopup<UIMyProfilePopUp>();
  app->WaitForIdle();
  const std::string loaded = server.Member()["introduction"].AsString();
  ASSERT_FALSE(loaded.empty());
  const auto introduce = [&](const std::string& text) {
    app->Type("Introduce_Input", text);
    Send("Introduce_Btn");
  };

  introduce("");
  introduce(loaded);
  EXPECT_EQ(server.Count("AI411"), 0);

  introduce("오늘은 공원까지");
  app->Tap("확인");
  const auto field = app->Find("Introduce_Input")->GetComponent<InputField>();
  EXPECT_EQ(field->Text(), "");
  EXPECT_EQ(field->Placeholder(), "오늘은 공원까지");
  EXPECT_EQ(PlayerInfo::GetInstnace()->MyIntroduce(), "오늘은 공원까지");
  introduce("오늘은 공원까지");
  EXPECT_EQ(server.Count("AI411"), 1);

  introduce(loaded);
  app->Tap("확인");
  EXPECT_EQ(server.Count("AI411"), 2);
  EXPECT_EQ(server.Member()["introduction"].AsString(), loaded);
}

TEST_F(AccountChanges, TheAutoLoginSwitchIsKeptAtOnce) {
  ShowPopup<UIMyProfilePopUp>();
  app->WaitForIdle();
  EXPECT_TRUE(GlobalConfig::GetInstance()->GetAutoLoginOption());
  app->Tap("AutoLogin_Toggle");
  EXPECT_FALSE(GlobalConfig::GetInstance()->GetAutoLoginOption());
  EXPECT_EQ(server.Count("command"), 1);  // the profile itself
}

TEST_F(AccountChanges, ANewPhoneNumberIsCertifiedAndShownWhereTheMemberIsAskedForIt) {
  const auto popup = ShowPopup<UIChangePhoneNumberPopUp>();
  Send();
  EXPECT_TRUE(app->SeesText("휴대폰 번호를 입력해 주세요"));
  app->Tap("확인");
  app->Type("InputField", "0212345678");
  Send();
  EXPECT_TRUE(app->SeesText("휴대폰 번호를 올바르게 입력하세요!"));
  app->Tap("확인");
  EXPECT_EQ(server.Count("AI111"), 0);

  app->Type("InputField", "01098765432");
  Send();
  ASSERT_EQ(popup->CurrentLayer(), CERTIRY_TYPE);
  EXPECT_EQ(app->TextOf("Time_Text"), "03:00");
  app->Wait(1.2);
  EXPECT_EQ(app->TextOf("Time_Text"), "02:59");

  app->Type("InputField", "000000");
  Send();
  app->Tap("확인");
  EXPECT_EQ(popup->CurrentLayer(), CERTIRY_TYPE);
  app->Type("InputField", server.LastSmsCode());
  Send();
  EXPECT_TRUE(app->SeesText("휴대폰 번호 변경 완료"));
  EXPECT_FALSE(app->Sees("UIChangePhoneNumberPopUp"));
  EXPECT_EQ(server.Member()["phone"].AsString(), "01098765432");
  EXPECT_EQ(KeptReplies::_loadingUnionJsonData()->myPage.myInfo.phone, "1098765432");
  EXPECT_EQ(PlayerInfo::GetInstnace()->PhoneNumber(), "01098765432");
  app->Tap("확인");

  ShowPopup<UIWithdrawalPopUp>();
  EXPECT_EQ(app->TextOf("PhoneNumber_Text"), "01098765432");
}

TEST_F(AccountChanges, TheCodeLayerGivesUpAfterThreeMinutesAndStartsAfreshNextTime) {
  const auto popup = ShowPopup<UIChangePhoneNumberPopUp>();
  app->Type("InputField", "01098765432");
  Send();
  app->Skip(179);
  EXPECT_EQ(app->TextOf("Time_Text"), "00:01");
  app->Skip(1.5);
  EXPECT_TRUE(app->SeesText("입력 시간을 초과 하였습니다."));
  EXPECT_EQ(popup->CurrentLayer(), PHONE_NUMBER_TYPE);
  app->Tap("확인");
  Send();
  EXPECT_EQ(popup->CurrentLayer(), CERTIRY_TYPE);
  EXPECT_EQ(app->TextOf("Time_Text"), "03:00");
}

}  // namespace
}  // namespace Trovi
