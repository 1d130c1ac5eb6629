#include <gmock/gmock.h>

#include "core/config/global_config.h"
#include "main/older/events/event_manager.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

class EventImageTest : public AppTest {
 protected:
  void SetUp() override {
    SignIn();
    panel = SceneObject::Instantiate("ui/prefab/older/UIEventImagePanel")->GetComponent<EventManager>();
    app->Skip(0.1);
  }
  // As the player saw the sandbox's event `hoursAgo` hours ago, in an earlier run.
  void SeenBefore(double hoursAgo, bool dontLook) {
    const auto config = GlobalConfig::GetInstance();
    config->SetEncryptPrefs(EventManager::s_eventPopupIDKey, config->s_eventPopupID);
    const auto ticks =
        static_cast<int64_t>((DateTime::Now().AddHours(-hoursAgo) - DateTime()).TotalMilliseconds()) * 10'000;
    config->SetEncryptPrefs(EventManager::s_lastViewDateKey, std::to_string(ticks));
    config->SetEncryptPrefs(EventManager::s_dontLookTodayrkey, dontLook ? 1 : 0);
  }
  bool Check() {
    const bool due = panel->IsVisibleEventPopup();
    if (due) panel->LaunchPanel(true);
    app->WaitForIdle();
    app->Skip(0.6);
    return due;
  }
  bool Shown() const { return panel->Child("obj_panel")->ActiveSelf(); }

  Ref<EventManager> panel;
};

TEST_F(EventImageTest, ANewEventShowsAndIsRememberedOnceItsMotionEnds) {
  ASSERT_FALSE(GlobalConfig::GetInstance()->s_eventPopupID.empty());
  GlobalConfig::GetInstance()->SetEncryptPrefs(EventManager::s_dontLookTodayrkey, 1);
  EXPECT_TRUE(Check());
  EXPECT_TRUE(Shown());
  EXPECT_EQ(GlobalConfig::GetInstance()->GetEncryptPrefs(EventManager::s_eventPopupIDKey, "-1"), "boss-week");
  EXPECT_EQ(GlobalConfig::GetInstance()->GetEncryptPrefs(EventManager::s_dontLookTodayrkey, 9), 0);
  app->Tap("닫기");
  app->Skip(0.5);
  EXPECT_FALSE(Shown());
}

TEST_F(EventImageTest, ASeenEventShowsOncePerRunWithinTheDayUnlessThePlayerSaidNo) {
  SeenBefore(10, false);
  EXPECT_TRUE(Check());
  EXPECT_FALSE(Check());
  EventManager::b_firstViewAfterAppPlay() = false;
  SeenBefore(10, true);
  EXPECT_FALSE(Check());
  SeenBefore(30, true);
  EXPECT_TRUE(Check());
  SeenBefore(30, false);
  EXPECT_TRUE(Check());  // past a day, even after a showing in this run
}

// Hidden, before its first showing and once closed, the panel leaves the screen below it to the player.
TEST_F(EventImageTest, AHiddenPanelTakesNoTap) {
  app->Show("Canvas { PrimaryButton { objectName: 'Below_Btn'; anchors.centerIn: parent; text: '아래' } }");
  EXPECT_TRUE(app->CanTap("Below_Btn"));
  ASSERT_TRUE(Check());
  EXPECT_FALSE(app->CanTap("Below_Btn"));
  app->Tap("닫기");
  app->WaitUntil([&] { return !Shown(); });
  EXPECT_TRUE(app->CanTap("Below_Btn"));
}

TEST_F(EventImageTest, TheToggleStoresItsChoiceAndThePictureOpensItsPage) {
  Check();
  app->Tap("오늘 하루 보지 않기");
  EXPECT_EQ(GlobalConfig::GetInstance()->GetEncryptPrefs(EventManager::s_dontLookTodayrkey, 0), 1);
  app->Tap("오늘 하루 보지 않기");
  EXPECT_EQ(GlobalConfig::GetInstance()->GetEncryptPrefs(EventManager::s_dontLookTodayrkey, 9), 0);
  app->Tap("btn_link");
  ASSERT_EQ(phone.browser->opened.size(), 1u);
  EXPECT_EQ(phone.browser->opened.back(), GlobalConfig::GetInstance()->s_eventPopupLink);
}

// Closed before its showing motion ends, the event is not yet remembered, so the next check finds it new.
TEST_F(EventImageTest, ClosedDuringItsShowingTheEventStaysNew) {
  ASSERT_TRUE(panel->IsVisibleEventPopup());
  panel->LaunchPanel(true);
  app->WaitUntil([&] { return Shown(); });
  panel->LaunchPanel(false);
  app->WaitUntil([&] { return !Shown(); });
  EXPECT_TRUE(panel->IsNewEventPopup());
  EXPECT_TRUE(panel->IsVisibleEventPopup());
}

// An answer other than 2xx is an HTTP error, a connection dropped before any answer a network error; the log says
// which.
TEST_F(EventImageTest, AFailedPictureLeavesThePanelHiddenAndTheEventNew) {
  const std::vector<std::pair<std::string, std::string>> faults = {{"status", "networkError:False httpError:True"},
                                                                   {"drop", "networkError:True httpError:False"}};
  for (const auto& [fault, flags] : faults) {
    server.Fault("/pictures/", fault, 8);
    EXPECT_TRUE(Check());
    app->WaitUntil([&] { return app->Logged("::Exception EventManager>LoadEventImg " + flags); });
    EXPECT_TRUE(app->Logged("EventManager>LoadEventImg done:True " + flags)) << fault;
    app->Skip(2);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(panel->IsNewEventPopup());
    EXPECT_TRUE(EventManager::b_firstViewAfterAppPlay());
    server.ClearFaults();
  }
}

// The dim follows the motion's curve past its end, as the picture does, before it settles at its 39 %.
TEST_F(EventImageTest, TheDimOvershootsWithTheShowingMotion) {
  ASSERT_TRUE(panel->IsVisibleEventPopup());
  panel->LaunchPanel(true);
  const Ref<SceneObject> dim = panel->Child("img_bg");
  float deepest = 0;
  app->WaitUntil([&] {
    deepest = std::max(deepest, dim->Opacity());
    return !panel->IsNewEventPopup();  // remembered as the motion ends
  });
  EXPECT_GT(deepest, 0.41f);
  EXPECT_NEAR(dim->Opacity(), EventManager::kDimAlpha, 1e-3);
}

}  // namespace
}  // namespace Trovi
