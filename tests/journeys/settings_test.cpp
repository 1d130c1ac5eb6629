#include <gmock/gmock.h>

#include "core/config/global_config.h"
#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/scene/scenes.h"
#include "startup/announcements/ui_announcements_popup.h"
#include "startup/login/login_cache_data.h"
#include "startup/profile/ui_my_profile_popup.h"
#include "startup/settings/ui_configuration_popup.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

constexpr char kReadyId[] = "walker@trovi.example";

class Settings : public AppTest {
 protected:
  void Launch() { Scenes::Load("SplashScene_new"); }
  void WaitForScene(std::string_view name) {
    app->WaitUntil([name] { return Scenes::CurrentName() == name; });
  }

  // Waits for a notice that says this, and confirms it.
  void Confirm(std::string_view message) {
    app->WaitForText(message);
    app->Tap("확인");
  }

  void LogIn(const std::string& id, const std::string& password) {
    app->Type("input_id", id);
    app->Type("input_pw", password);
    app->Tap("btn_login");
  }

  void OpenSettings() {
    ShowPopup<UIConfigurationPopUp>();
    app->WaitFor("UIConfigurationPopUp");
  }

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
  EXPECT_FALSE(LoginCacheData::StoredToken());
  EXPECT_EQ(LoginCacheData::StoredId(), kReadyId);

  // Ticking auto-login again does not let the next start in without the password.
  app->Tap("자동 로그인");
  EXPECT_TRUE(GlobalConfig::GetInstance()->GetAutoLoginOption());
  Restart();
  server.ClearLog();
  Launch();
  app->WaitFor("btn_login");
  EXPECT_EQ(server.Count("AI103"), 0);

  LogIn(kReadyId, "a&b+c%26 d");
  WaitForScene("MainScene");
  LogOut();
  ResetPassword("%2B &+%");
  LogIn(kReadyId, "%2B &+%");
  WaitForScene("MainScene");
}

TEST_F(Settings, ALoginElsewhereEndsInANoticeThatQuits) {
  StartAtHome();
  server.LogInElsewhere();
  ShowPopup<UIAnnouncementsPopUp>();
  app->WaitFor("UINoticePopUp");
  app->Tap("확인");
  EXPECT_TRUE(HasQuit());
}

TEST_F(Settings, AnExpiredSessionGoesBackToTheSplashSceneAndLogsInAgain) {
  StartAtHome();
  server.ExpireSessions();
  server.ClearLog();
  ShowPopup<UIAnnouncementsPopUp>();
  app->WaitFor("UINoticePopUp");
  app->Tap("확인");
  WaitForScene("SplashScene_new");
  WaitForScene("MainScene");
  EXPECT_EQ(server.LastRequest("AI103").result, "ok");
  EXPECT_FALSE(HasQuit());
}

}  // namespace
}  // namespace Trovi
