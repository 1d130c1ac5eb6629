#include <gmock/gmock.h>

#include "core/config/global_config.h"
#include "core/overlay/message_box.h"
#include "core/sound/sound_center.h"
#include "engine/scene/audio.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "main/older/panels/ui_main_popup_ctl.h"
#include "main/older/panels/ui_main_popups.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

using enum UIMainPopupCTL::POPUP_GENRE;

class OlderPanelsTest : public AppTest {
 protected:
  void SetUp() override {
    SignIn();
    ctl = SceneObject::Instantiate("ui/prefab/older/UIMainPopupCTL")->GetComponent<UIMainPopupCTL>();
    app->Skip(0.1);
  }
  Ref<Slider> SliderOf(std::string_view name) { return app->Find(name)->GetComponent<Slider>(); }
  // The effect source is the sound centre's first, the music source its last.
  // The effect source comes first, then the music source; the looping effect's is made only when one plays.
  float LiveVolume(size_t source) {
    return SoundCenter::GetInstance()->Object()->GetComponentsInChildren<AudioSource>().at(source)->Volume();
  }
  void OpenSound() {
    ctl->LaunchPanel(SETTING);
    app->Skip(0.6);
  }

  Ref<UIMainPopupCTL> ctl;
};

TEST_F(OlderPanelsTest, TheSlidersShowAndKeepTheRealVolumes) {
  GlobalConfig::GetInstance()->SetBGSoundVolume(0.5f);
  OpenSound();
  EXPECT_FLOAT_EQ(SliderOf("slider_bgSnd")->Value(), 0.5f);
  SliderOf("slider_snd")->SetValue(0.25f);
  EXPECT_FLOAT_EQ(LiveVolume(0), 0.25f);
  app->Tap("저장");
  EXPECT_TRUE(app->SeesText("저장 되었습니다"));
  EXPECT_FLOAT_EQ(GlobalConfig::GetInstance()->GetEffectSoundVolume(), 0.25f);
  EXPECT_FLOAT_EQ(GlobalConfig::GetInstance()->GetBGSoundVolume(), 0.5f);
}

TEST_F(OlderPanelsTest, SavingUntouchedClosesWithoutAMessage) {
  OpenSound();
  app->Tap("저장");
  app->Skip(0.6);
  EXPECT_FALSE(QuarnoMessageBox_new::IsLaunchMessagebox());
  EXPECT_FALSE(ctl->Panel(SETTING)->Object()->ActiveSelf());
}

TEST_F(OlderPanelsTest, CancelAndExitRestoreTheLiveVolumesAndStoreNothing) {
  GlobalConfig::GetInstance()->SetBGSoundVolume(0.5f);
  for (const char* button : {"취소", "btn_exit"}) {
    OpenSound();
    SliderOf("slider_snd")->SetValue(0);
    SliderOf("slider_bgSnd")->SetValue(0.9f);
    app->Tap(button);
    app->Skip(0.6);
    EXPECT_FLOAT_EQ(LiveVolume(0), 1) << button;
    EXPECT_FLOAT_EQ(LiveVolume(1), 0.5f) << button;
    EXPECT_FLOAT_EQ(GlobalConfig::GetInstance()->GetEffectSoundVolume(), 1) << button;
    EXPECT_FALSE(ctl->Panel(SETTING)->Object()->ActiveSelf()) << button;
  }
}

TEST_F(OlderPanelsTest, EachGenreIsMadeOnceAndOtherValuesOpenNothing) {
  ctl->LaunchPanel(SPREAD_SAMPLE);
  const auto sample = ctl->Panel(SPREAD_SAMPLE);
  app->Back();
  app->Skip(0.6);
  EXPECT_FALSE(sample->Object()->ActiveSelf());
  ctl->LaunchPanel(SPREAD_SAMPLE);
  EXPECT_EQ(ctl->Panel(SPREAD_SAMPLE), sample);
  EXPECT_FLOAT_EQ(sample->BackgroundAlpha(), 1);
  const size_t children = ctl->Object()->ChildCount();
  ctl->LaunchPanel(static_cast<UIMainPopupCTL::POPUP_GENRE>(7));
  EXPECT_EQ(ctl->Object()->ChildCount(), children);
}

// The whole panel zooms in over the dimming background, and its exit button shows once it stands.
TEST_F(OlderPanelsTest, OpeningZoomsThePanelAndDimsBehindIt) {
  ctl->LaunchPanel(ADVER);
  const auto panel = ctl->Panel(ADVER)->Object();
  EXPECT_FLOAT_EQ(panel->LocalScale().x, 0);
  app->Skip(0.6);
  EXPECT_FLOAT_EQ(panel->LocalScale().x, 1);
  EXPECT_FLOAT_EQ(panel->Child("bg")->Opacity(), 0.8f);
  EXPECT_TRUE(panel->Child("btn_exit")->ActiveSelf());
}

// The back key closes the panel and takes its entry off the back-key stack, so the next press does not replay it.
TEST_F(OlderPanelsTest, TheBackKeyClosesAPanelOnce) {
  for (const auto genre : {ADVER, SPREAD_SAMPLE}) {
    ctl->LaunchPanel(genre);
    app->Skip(0.6);
    app->Back();
    app->Skip(0.6);
    const auto panel = ctl->Panel(genre)->Object();
    ASSERT_FALSE(panel->ActiveSelf()) << static_cast<int>(genre);
    app->Back();
    app->Step();
    EXPECT_FALSE(panel->ActiveSelf()) << static_cast<int>(genre);
    app->Skip(0.6);
  }
}

// A controller that stands outside every canvas still puts its setting panel on the screen's canvas.
TEST_F(OlderPanelsTest, ASettingPanelMadeOutsideACanvasMovesOntoOne) {
  const auto holder = SceneObject::Create("Holder");
  const auto outside =
      SceneObject::Instantiate("ui/prefab/older/UIMainPopupCTL", holder)->GetComponent<UIMainPopupCTL>();
  outside->LaunchPanel(SETTING);
  Ref<SceneObject> root = outside->Panel(SETTING)->Object();
  while (root->Parent()) root = root->Parent();
  EXPECT_TRUE(root->GetComponent<Canvas>());
}

TEST_F(OlderPanelsTest, TheAdvertPanelScrollsUpToTheHeadOfItsList) {
  ctl->LaunchPanel(ADVER);
  const auto scroll = ctl->Panel(ADVER)->Object()->GetComponentInChildren<ScrollView>();
  // Just after the pause before the motion, it stands at the foot.
  app->Skip(0.22);
  EXPECT_GT(scroll->NormalizedPosition(), 0.8);
  app->Skip(1);
  EXPECT_DOUBLE_EQ(scroll->NormalizedPosition(), 0);
}

}  // namespace
}  // namespace Trovi
