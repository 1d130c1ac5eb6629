/*
 * Checks the pieces that show a member's profile: the points text, the strip that MyInfoBase
 * fills, the crown and the info popup, and the older menu popup. The fixture signs in first, so
 * player data is there to read and change. Tests write to PlayerInfo or GlobalConfig directly and
 * then read the labels, images and toggles on screen. The server's request log tells a value that
 * is only shown from one that is also sent.
 */
#include <gmock/gmock.h>

#include "core/config/global_config.h"
#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "main/battery/battery_manager.h"
#include "startup/profile/my_info_base.h"
#include "startup/profile/ui_my_info_popup.h"
#include "startup/profile/ui_my_profile.h"
#include "startup/profile/ui_myinfo_or_other_menu_popup.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

class ProfilePieces : public AppTest {
 protected:
  void SetUp() override { SignIn(); }

  // Builds just the picture and the four labels under the names that the tests look up, so the
  // strip runs without a full screen around it.
  Ref<SceneObject> ShowStrip() {
    return app->Show(R"(
        Canvas {
          ColumnLayout {
            Avatar { objectName: "Profile_Img"; script: "UrlPicture" }
            Label { objectName: "NickName_Text" }
            Label { objectName: "Battery_Text" }
            Label { objectName: "LP_Text" }
            Label { objectName: "QRB_Text" }
          }
        })");
  }
};

TEST(PointsText, HasSeparatorsAndNoDigitsForNothing) {
  // Zero keeps the suffix but loses its digit, leaving a space and LP. The other rows need no
  // separator, one and two.
  const std::pair<uint64_t, const char*> cases[] = {
      {0, " LP"}, {7, "7 LP"}, {12345, "12,345 LP"}, {1000000, "1,000,000 LP"}};
  for (const auto& [points, text] : cases) EXPECT_EQ(PointsText(points), text) << points;
}

TEST_F(ProfilePieces, TheStripShowsTheMemberAndFollowsAChange) {
  const auto strip = ShowStrip();
  // Set before InitMyInfo, so the first fill has to show it. This needs a sign-in that has put at
  // least one entry in symbol_list.
  PlayerInfo::GetInstnace()->PlayerData.myPage.symbol_list.at(0).remainder_cnt = "0";
  MyInfoBase info(strip);
  info.InitMyInfo();
  // Finds the label anew at each call, so the same helper reads it before and after an update.
  const auto text = [&](std::string_view name) { return strip->Child<Text>(name)->Value(); };
  const auto player = PlayerInfo::GetInstnace();
  EXPECT_EQ(text("NickName_Text"), "산책왕");
  EXPECT_EQ(text("LP_Text"), "12,500 LP");
  EXPECT_EQ(text("QRB_Text"), "0");
  EXPECT_EQ(text("Battery_Text"), BatteryManager::Instance()->ToString());
  player->SetHaveLeafletPoint(0);
  // The fraction is rounded, not cut: 1234567.8 must show as 1,234,568, where cutting would give
  // 1,234,567.
  player->PlayerData.myPage.symbol_list.at(0).remainder_cnt = "1234567.8";
  info.UpdateMyInfo();
  EXPECT_EQ(text("LP_Text"), " LP");
  EXPECT_EQ(text("QRB_Text"), "1,234,568");
  info.DeinitMyInfo();
}

// The strip's picture is greyed until it has come, and stays grey when it cannot come.
TEST_F(ProfilePieces, TheStripGreysThePictureUntilItArrives) {
  const auto strip = ShowStrip();
  const auto picture = strip->Child<RawImage>("Profile_Img");
  const auto player = PlayerInfo::GetInstnace();
  player->SetProfileImageUrl(server.Url() + "/pictures/avatar/cat.png");
  MyInfoBase info(strip);
  info.InitMyInfo();
  // Nothing waits between InitMyInfo and this check, so it sees the colour while the picture is
  // still on its way.
  EXPECT_NE(picture->GetColor(), Color::White());
  app->WaitUntil([&] { return picture->GetTexture() != nullptr; });
  EXPECT_EQ(picture->GetColor(), Color::White());

  player->SetProfileImageUrl(server.Url() + "/pictures/avatar/missing.png");
  info.UpdateMyInfo();
  // There is no arrival to wait for this time, so the test lets everything settle. The cat picture
  // loaded before must then be gone, not left standing for the new address.
  app->WaitForIdle();
  EXPECT_EQ(picture->GetTexture(), nullptr);
  EXPECT_NE(picture->GetColor(), Color::White());
  info.DeinitMyInfo();
}

TEST_F(ProfilePieces, TheBadgeWearsTheStakingCrownOrThePlainOne) {
  // A reference into PlayerInfo: the assignments below are seen by CrownName and the popup without
  // a further call.
  auto& info = PlayerInfo::GetInstnace()->MyInfo();
  info.active_staking_serialno = 0;
  info.vip_info.vip_serialno = 7;
  EXPECT_EQ(UIMyProfile::CrownName(), "0_Normal");
  info.active_staking_serialno = 2;
  EXPECT_EQ(UIMyProfile::CrownName(), "staking_2");
  // 999 names no staking crown, so it falls back to the plain one just as 0 does. The vip serial
  // stays 7 throughout and does not affect the name.
  info.active_staking_serialno = 999;
  EXPECT_EQ(UIMyProfile::CrownName(), "0_Normal");

  info.active_staking_serialno = 0;
  ShowPopup<UIMyInfoPopUp>();
  app->Step(2);
  EXPECT_EQ(app->TextOf("Vip_Text"), "7");
  EXPECT_EQ(app->Find("Crown_Img")->GetComponent<Image>()->GetSprite().Name(), "0_Normal");
  app->Tap("Vip_Btn");
  app->WaitFor("UIVipInfoPopUp");
}

TEST_F(ProfilePieces, TheOlderMenuShowsTheStoredConsentWithoutSendingIt) {
  // Stored before the popup opens, so the toggle has to take its first state from it.
  GlobalConfig::GetInstance()->SetNotiOption(true);
  const auto popup = ShowPopup<UIMyinfoOrOtherMenuPopUp>();
  // ADToggle_BG is active while the consent is off, so this reads as the inverse of the toggle.
  const auto offNote = [&] { return popup->Child("ADToggle_BG")->ActiveSelf(); };
  app->WaitForIdle();
  app->ScrollTo("Menu_Scroll", "AD_Toggle");
  EXPECT_TRUE(app->Find("AD_Toggle")->GetComponent<Toggle>()->IsOn());
  EXPECT_FALSE(offNote());
  // Setting the toggle from the stored value must not pass for a tap by the player, which would
  // send the consent again at each opening.
  EXPECT_EQ(server.Count("command"), 0);

  app->Tap("AD_Toggle");
  app->WaitForIdle();
  EXPECT_TRUE(offNote());
  EXPECT_EQ(server.LastRequest("AI903").Value("status"), "0");
  app->Tap("AD_Toggle");
  // The notice comes at the tap; the consent reaches the server after it.
  app->WaitForText("광고 푸시 수신에 동의하셨습니다");
  EXPECT_FALSE(offNote());
  app->WaitForIdle();
  // Two requests for two taps, 0 and then 1.
  EXPECT_EQ(server.Count("AI903"), 2);
  EXPECT_EQ(server.LastRequest("AI903").Value("status"), "1");
}

// Moving a slider keeps nothing until the save, which keeps both volumes; the page's back button closes it.
TEST_F(ProfilePieces, TheOlderMenuSavesItsVolumesAndClosesByItsBackButton) {
  const auto config = GlobalConfig::GetInstance();
  // Both volumes start at 1, so a slider wired to the wrong volume would show after the save.
  config->SetBGSoundVolume(1);
  config->SetEffectSoundVolume(1);
  ShowPopup<UIMyinfoOrOtherMenuPopUp>();
  app->WaitForIdle();
  app->Drag("BGSound_Slider", {-120, 0});
  EXPECT_EQ(config->GetBGSoundVolume(), 1);
  app->Tap("Save_Btn");
  app->WaitForText("저장 되었습니다");
  app->Tap("확인");
  // The drag is a distance on the screen, not a volume, so the test asks only for a lower value.
  EXPECT_LT(config->GetBGSoundVolume(), 1);
  EXPECT_EQ(config->GetEffectSoundVolume(), 1);
  app->Tap("Back_Btn");
  app->WaitUntil([] { return !FindOpenPopup<UIMyinfoOrOtherMenuPopUp>(); });
}

TEST_F(ProfilePieces, TheOlderMenuOpensTheUserGuide) {
  ShowPopup<UIMyinfoOrOtherMenuPopUp>();
  app->WaitForIdle();
  app->ScrollTo("Menu_Scroll", "Tutorial_Btn");
  app->Tap("Tutorial_Btn");
  // ElementsAre with one matcher also demands that just one page was opened.
  EXPECT_THAT(phone.browser->opened, testing::ElementsAre(testing::EndsWith("/pages/user-guide")));
  EXPECT_EQ(server.Count("command"), 0);
}

}  // namespace
}  // namespace Trovi
