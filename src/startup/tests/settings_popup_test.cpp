/*
 * Checks the settings popup through its tabs, help links, volumes, push consent and logout. The
 * fixture signs in and opens the popup, so its tests start on the account tab and tap over to the
 * game settings where they need them. Results are read from the panels and toggles, from
 * GlobalConfig, and from the requests and pages that the test server and browser recorded. The
 * date text of the consent notice is checked by itself, without a popup.
 */
#include <gmock/gmock.h>

#include "core/config/global_config.h"
#include "core/popup/ui_popup_manager.h"
#include "core/sound/sound_center.h"
#include "engine/scene/audio.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "startup/settings/game_configuration.h"
#include "startup/settings/ui_configuration_popup.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using enum UIConfigurationPopUp::PanelType;

class SettingsPopup : public AppTest {
 protected:
  void SetUp() override {
    SignIn();
    popup = ShowPopup<UIConfigurationPopUp>();
    app->Step();
  }

  // Gathers the status of the AI903 requests in log order, so one comparison catches a send that
  // is missing, doubled or out of turn.
  std::vector<std::string> PushStatuses() const {
    std::vector<std::string> sent;
    for (const SeenRequest& request : server.Requests("AI903")) sent.push_back(request.Value("status"));
    return sent;
  }

  Ref<UIConfigurationPopUp> popup;
};

TEST_F(SettingsPopup, OpensOnTheAccountTabAndATabSwitchedOffChangesNothing) {
  EXPECT_TRUE(app->Find("AccountInfoAndSupport_Toggle")->GetComponent<Toggle>()->IsOn());
  EXPECT_TRUE(popup->IsPanelShown(AccountInfoAndSupport));
  EXPECT_FALSE(popup->IsPanelShown(GameConfiguration));
  // A tab going off must not pick a panel. Otherwise, when two tabs change places, the panel shown
  // would depend on which of them reported last.
  popup->ChangePanel(GameConfiguration, false);
  EXPECT_TRUE(popup->IsPanelShown(AccountInfoAndSupport));
  app->Tap("게임 설정");
  EXPECT_TRUE(popup->IsPanelShown(GameConfiguration));
  EXPECT_FALSE(popup->IsPanelShown(AccountInfoAndSupport));
}

TEST_F(SettingsPopup, TheHelpButtonsOpenTheirPagesWithoutAskingTheServer) {
  // The order here is the order of the pages expected below. ElementsAre checks order and number,
  // so a button that opens nothing, or opens its page twice, fails the test.
  for (const char* button :
       {"Tutorial_Btn", "FAQ_Btn", "Question_Btn", "BugReport_Btn", "Guide_Btn", "TermsOfUse_Btn"}) {
    app->ScrollTo("Account_Scroll", button);
    app->Tap(button);
  }
  EXPECT_THAT(phone.browser->opened,
              ElementsAre(testing::EndsWith("/pages/user-guide"), testing::EndsWith("/pages/faq"),
                          testing::EndsWith("/pages/inquiry"), testing::EndsWith("/pages/bug-report"),
                          testing::EndsWith("/pages/guide-article"), testing::EndsWith("/pages/terms-of-service")));
  EXPECT_EQ(server.Count("command"), 0);
}

TEST_F(SettingsPopup, VolumesAreKeptOnlyBySave) {
  const auto config = GlobalConfig::GetInstance();
  // The sound centre's effect source, then its music source: what is heard, beside what is stored.
  const auto sources = SoundCenter::GetInstance()->Object()->GetComponentsInChildren<AudioSource>();
  // ASSERT, not EXPECT: the sources are indexed below, and a shorter list would be read past its
  // end.
  ASSERT_EQ(sources.size(), 2u);
  app->Tap("게임 설정");
  // Save without moving anything keeps what the sliders show.
  app->Tap("저장");
  Confirm("저장 되었습니다");
  EXPECT_FLOAT_EQ(config->GetBGSoundVolume(), 0.5f);
  EXPECT_FLOAT_EQ(config->GetEffectSoundVolume(), 1.0f);

  // The two values differ from each other and from the stored 0.5 and 1.0, so swapped sliders or a
  // stale value would show.
  app->Find("BGSound_Slider")->GetComponent<Slider>()->SetValue(0.25f);
  app->Find("EffectSound_Slider")->GetComponent<Slider>()->SetValue(0.75f);
  EXPECT_FLOAT_EQ(config->GetBGSoundVolume(), 0.5f);
  app->Tap("저장");
  app->Tap("확인");
  EXPECT_FLOAT_EQ(config->GetBGSoundVolume(), 0.25f);
  EXPECT_FLOAT_EQ(config->GetEffectSoundVolume(), 0.75f);
  EXPECT_FLOAT_EQ(sources[0]->Volume(), 0.75f);
  EXPECT_FLOAT_EQ(sources[1]->Volume(), 0.25f);

  // Leaving without Save forgets a change.
  app->Find("BGSound_Slider")->GetComponent<Slider>()->SetValue(1);
  popup->Close();
  app->Step();
  EXPECT_FLOAT_EQ(config->GetBGSoundVolume(), 0.25f);
  // The music that is heard must match the stored 0.25 as well, not the 1 that the slider was left
  // on.
  EXPECT_FLOAT_EQ(sources[1]->Volume(), 0.25f);
}

TEST_F(SettingsPopup, EachSwitchOfTheConsentIsSentAndEachConsentIsDated) {
  // The test starts with the consent given, so the first tap withdraws it.
  EXPECT_TRUE(GlobalConfig::GetInstance()->GetNotiOption());
  app->Tap("게임 설정");
  app->Tap("AD_Toggle");
  app->WaitForIdle();
  // Withdrawing the consent opens no notice; giving it does, as the next tap shows.
  EXPECT_FALSE(app->Sees("UINoticePopUp"));
  EXPECT_FALSE(GlobalConfig::GetInstance()->GetNotiOption());
  app->Tap("AD_Toggle");
  app->WaitForText("광고 푸시 수신에 동의하셨습니다");
  app->Shot("push-consent");
  app->Tap("확인");
  // Two taps without a wait between them: both must reach the server, in order, and add a second 0
  // and 1 to the list below.
  app->Tap("AD_Toggle");
  app->Tap("AD_Toggle");
  app->WaitForIdle();
  // The second of the quick taps gave the consent again, so its notice has to be closed before the
  // next tap.
  app->Tap("확인");
  EXPECT_THAT(PushStatuses(), ElementsAre("0", "1", "0", "1"));
  EXPECT_TRUE(GlobalConfig::GetInstance()->GetNotiOption());

  // A refusal leaves the option as the player set it.
  server.Refuse("AI903", "error", "잠시 후 다시 시도해 주세요.");
  // The option was on, so this tap turns it off. The refused request does not bring it back to
  // true.
  app->Tap("AD_Toggle");
  app->WaitForText("잠시 후 다시 시도해 주세요.");
  EXPECT_FALSE(GlobalConfig::GetInstance()->GetNotiOption());
}

TEST_F(SettingsPopup, OpeningSendsNoConsentWhateverIsStored) {
  // SetUp opened the popup with the consent on. It is closed so that a new one is built from the
  // stored false.
  popup->Close();
  GlobalConfig::GetInstance()->SetNotiOption(false);
  ShowPopup<UIConfigurationPopUp>();
  app->Tap("게임 설정");
  EXPECT_FALSE(app->Find("AD_Toggle")->GetComponent<Toggle>()->IsOn());
  app->WaitForIdle();
  // Read after WaitForIdle, so a request sent late would be counted too.
  EXPECT_EQ(server.Count("AI903"), 0);
  EXPECT_FALSE(app->Sees("UINoticePopUp"));
}

TEST_F(SettingsPopup, ALogoutThatFailsHasTurnedAutoLoginOffAlready) {
  server.Refuse("AI104", "error", "로그아웃하지 못했습니다.");
  app->ScrollTo("Account_Scroll", "Logout_Btn");
  app->Tap("Logout_Btn");
  app->WaitForText("로그아웃하지 못했습니다.");
  // Pins the order: the option goes off without waiting for the server's answer, and a refusal
  // does not turn it on again.
  EXPECT_FALSE(GlobalConfig::GetInstance()->GetAutoLoginOption());
  EXPECT_TRUE(app->Sees("UIConfigurationPopUp"));
}

TEST(PushConsentNotice, NamesTheMomentInTwoDigitFields) {
  // Month 3, day 5, hour 9 and minute 7 are all below ten, so each must show its leading zero: 03,
  // 05, 09, 07. The spaces around the line break belong to the text.
  EXPECT_EQ(PushConsentNotice(DateTime(2024, 3, 5, 9, 7)), "광고 푸시 수신에 동의하셨습니다 \n 2024년03월05일09시07분");
}

}  // namespace
}  // namespace Trovi
