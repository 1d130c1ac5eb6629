/*
 * Drives the app from the splash scene through the settings and profile pages against the sandbox
 * server, and checks what the player sees, what the server was sent and what is left stored on the
 * phone. The fixture's helpers each begin on a particular page: the settings and the logout start
 * from the home page, the password reset from the login popup that a logout leaves open. A restart
 * keeps the server's log, so the tests clear it before they count or read the requests of a new
 * start.
 */
#include <gmock/gmock.h>

#include "core/config/global_config.h"
#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "main/shell/ui_main_page_manager.h"
#include "platform/files.h"
#include "startup/login/login_cache_data.h"
#include "startup/profile/ui_my_profile_popup.h"
#include "startup/tests/turned_photo.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

constexpr char kReadyId[] = "walker@trovi.example";

class Settings : public AppTest {
 protected:
  // The run's first advert counts as seen, as it does for StartAtHome.
  void Launch() {
    UIMainPageManager::FirstLoad() = false;
    Scenes::Load("SplashScene_new");
  }
  // The scene is polled by name, so a wait for a scene that is already current ends at once.
  void WaitForScene(std::string_view name) {
    app->WaitUntil([name] { return Scenes::CurrentName() == name; });
  }

  // Through the home page's shortcut.
  void OpenSettings() {
    OpenFromHome("설정");
    app->WaitFor("UIConfigurationPopUp");
  }
  void OpenFromHome(std::string_view shortcut) {
    app->ScrollTo("Reward", shortcut);
    app->Tap(shortcut);
  }

  // Must start on the home page and ends with the login button in sight, which is where LogIn and
  // ResetPassword carry on.
  void LogOut() {
    OpenSettings();
    app->ScrollTo("Account_Scroll", "Logout_Btn");
    app->Tap("Logout_Btn");
    app->WaitFor("btn_login");
  }

  void ResetPassword(const std::string& password) {
    app->Tap("비밀번호 찾기");
    app->Type("InputField", "01012345678");
    app->Tap("인증번호 받기");
    // The running countdown shows that the code was sent; LastSmsCode read any earlier could be
    // missing or an older one.
    app->WaitFor("03:00");
    app->Type("InputField", server.LastSmsCode());
    app->Tap("인증하기");
    app->WaitFor(kReadyId);
    app->Type("Password_InputField", password);
    app->Type("Password_Confirm_InputField", password);
    app->Tap("비밀번호 변경");
    Confirm("비밀번호 변경 완료");
  }
};

// The password holds signs that mean something in a form body. Sent right it arrives as typed, but
// decoded once too often "a&b+c%26 d" would turn into "a&b c& d", and left unescaped it would be
// cut at the first "&".
TEST_F(Settings, APasswordWithSignsSurvivesARestartALogoutAndAReset) {
  StartAtHome();
  OpenSettings();
  app->Tap("비밀번호 변경");
  app->Type("Origin_Password_InputField", "trovi1234!");
  app->Type("Password_InputField", "a&b+c%26 d");
  app->Type("Password_Confirm_InputField", "a&b+c%26 d");
  app->Shot("change-password");
  app->Tap("변경하기");
  Confirm("비밀번호 변경 완료");
  EXPECT_FALSE(app->Sees("UIChangePasswordPopUp"));
  EXPECT_EQ(server.LastRequest("AI102").Value("new_passwd"), "a&b+c%26 d");

  // The token of the change is the one that logs in next time.
  Restart();
  server.ClearLog();
  Launch();
  WaitForScene("MainScene");
  EXPECT_EQ(server.LastRequest("AI103").result, "ok");

  LogOut();
  // A logout drops the token but keeps the id.
  EXPECT_FALSE(LoginCacheData::StoredToken());
  EXPECT_EQ(LoginCacheData::StoredId(), kReadyId);

  // Ticking auto-login again does not let the next start in without the password.
  app->Tap("자동 로그인");
  EXPECT_TRUE(GlobalConfig::GetInstance()->GetAutoLoginOption());
  Restart();
  server.ClearLog();
  Launch();
  // The count below means something only once start-up has got as far as asking for a login; read
  // earlier, it would be zero anyway.
  app->WaitFor("btn_login");
  EXPECT_EQ(server.Count("AI103"), 0);

  LogIn(kReadyId, "a&b+c%26 d");
  WaitForScene("MainScene");
  LogOut();
  // Another hard case: "%2B" would become "+" if decoded again, and the last "%" begins no valid
  // escape.
  ResetPassword("%2B &+%");
  LogIn(kReadyId, "%2B &+%");
  WaitForScene("MainScene");
}

TEST_F(Settings, AMemberChangesEverythingThenLeavesAndTheNextMemberSeesNoneOfIt) {
  // The second member's nickname and phone differ from whatever the first one enters below, so a
  // value left over cannot pass for the right one.
  server.SeedMember(R"({"id": "next@trovi.example", "password": "next5678!", "nickname": "다음사람",
                        "phone": "01055556666"})");
  StartAtHome();

  ShowPopup<UIMyProfilePopUp>();
  app->WaitForIdle();
  const std::string photo = Files::Combine(phone.DataFolder(), "IMG_0001.jpg");
  // Written 300 by 200 and expected on the profile as 200 by 300, so the turn has to be applied
  // before the picture is shown.
  Files::Write(photo, TurnedPhoto(300, 200, 6));
  // The gallery's answer has to be in place before the tap that opens it.
  phone.gallery->choice = photo;
  app->Tap("Profile_Btn");
  app->Tap("앨범에서 고르기");
  Confirm("변경완료");
  app->Shot("new-picture");
  app->Tap("Back_Btn");
  // Kept to the end of the test, where the next member's picture must be a different texture.
  const auto shown = app->Find("Profile_Img")->GetComponent<Image>()->GetTexture();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->Width(), 200);
  EXPECT_EQ(shown->Height(), 300);
  EXPECT_EQ(server.Count("/uploads/"), 0);

  app->Tap("Nickname_Btn");
  app->Type("Input_Field", "길고양이");
  app->Tap("변경하기");
  Confirm("길고양이 으로 닉네임이 변경 되었습니다.");
  EXPECT_EQ(app->TextOf("Nickname_Text"), "길고양이");
  app->Type("Introduce_Input", "골목 구석구석 다녀요");
  app->Tap("Introduce_Btn");
  Confirm("자기소개 변경 완료");
  app->Shot("my-profile");
  app->Tap("Back_Btn");

  OpenSettings();
  app->Tap("휴대폰 번호 변경");
  app->Type("InputField", "01077778888");
  app->Tap("인증번호 받기");
  app->WaitFor("03:00");
  app->Type("InputField", server.LastSmsCode());
  app->Tap("번호 변경하기");
  Confirm("휴대폰 번호 변경 완료");

  app->Tap("게임 설정");
  app->Drag("BGSound_Slider", {-120, 0});
  app->Drag("EffectSound_Slider", {-60, 0});
  app->Tap("저장");
  Confirm("저장 되었습니다");
  EXPECT_LT(GlobalConfig::GetInstance()->GetBGSoundVolume(), 0.5f);
  EXPECT_LT(GlobalConfig::GetInstance()->GetEffectSoundVolume(), 1.0f);
  app->Tap("Back_Btn");

  OpenFromHome("공지사항");
  // Flicks until three pages have been asked for, giving up after twelve so that a list that stops
  // loading fails the check below instead of hanging. The wait lets a request go out before the
  // count is read again.
  for (int flick = 0; flick < 12 && server.Count("AI209") < 3; ++flick) {
    app->Drag("Announcement_List", {0, 500}, 4);
    app->Wait(1);
  }
  EXPECT_EQ(server.Count("AI209"), 3);
  app->Shot("announcements");
  app->Tap("Back_Btn");

  OpenSettings();
  app->Wait(0.5);
  app->Shot("settings");
  app->ScrollTo("Account_Scroll", "Withdraw_Btn");
  app->Tap("Withdraw_Btn");
  // The withdrawal must name the number changed earlier in this test, not the one the member
  // signed up with.
  EXPECT_EQ(app->TextOf("PhoneNumber_Text"), "01077778888");
  app->Tap("Receive_Btn");
  app->WaitForIdle();
  app->Type("AuthorizationCode_InputField", server.LastSmsCode());
  app->Tap("Confirm_Btn");
  Confirm("인증 번호 인증 완료.");
  app->Type("Password_InputField", "trovi1234!");
  app->Shot("withdrawal");
  app->Tap("탈퇴하기");
  app->Tap("예");
  app->WaitFor("btn_login");
  EXPECT_FALSE(LoginCacheData::StoredToken());

  // No restart comes before this login, so whatever the first member left in memory is still there
  // to leak into the second one's pages.
  LogIn("next@trovi.example", "next5678!");
  WaitForScene("MainScene");
  const auto player = PlayerInfo::GetInstnace();
  EXPECT_EQ(player->_s_userName(), "다음사람");
  EXPECT_EQ(player->PhoneNumber(), "01055556666");
  EXPECT_EQ(player->MyIntroduce(), "");
  ShowPopup<UIMyProfilePopUp>();
  app->WaitForIdle();
  EXPECT_EQ(app->TextOf("Nickname_Text"), "다음사람");
  EXPECT_EQ(app->TextOf("Email_Text"), "next@trovi.example");
  EXPECT_EQ(app->Find("Introduce_Input")->GetComponent<InputField>()->Placeholder(), "한줄 자기소개 없음");
  EXPECT_NE(app->Find("Profile_Img")->GetComponent<Image>()->GetTexture(), shown);
}

// The app learns of the other login only with its next request, which opening the announcements
// makes.
TEST_F(Settings, ALoginElsewhereEndsInANoticeThatQuits) {
  StartAtHome();
  server.LogInElsewhere();
  OpenFromHome("공지사항");
  app->WaitFor("UINoticePopUp");
  app->Tap("확인");
  EXPECT_TRUE(HasQuit());
}

// The splash scene loaded again runs every start-up step again, the version and configuration checks included.
TEST_F(Settings, ALogoutRunsTheWholeStartUpAgain) {
  StartAtHome();
  server.ClearLog();
  LogOut();
  std::vector<std::string> startUp;
  // Picks out three codes but keeps their order and repeats, so a step run twice fails as surely
  // as one left out.
  for (const std::string& code : server.Codes()) {
    if (code == "AI002" || code == "AI003" || code == "AI006") startUp.push_back(code);
  }
  EXPECT_THAT(startUp, testing::ElementsAre("AI002", "AI003", "AI006"));
  EXPECT_FALSE(app->Sees("LoadingInfoPanel"));
}

TEST_F(Settings, AnExpiredSessionGoesBackToTheSplashSceneAndLogsInAgain) {
  StartAtHome();
  server.ExpireSessions();
  server.ClearLog();
  OpenFromHome("공지사항");
  app->WaitFor("UINoticePopUp");
  app->Tap("확인");
  // The splash scene is waited for first, because the main scene is still current here and waiting
  // for it alone would end before the new login.
  WaitForScene("SplashScene_new");
  WaitForScene("MainScene");
  EXPECT_EQ(server.LastRequest("AI103").result, "ok");
  EXPECT_FALSE(HasQuit());
}

}  // namespace
}  // namespace Trovi
