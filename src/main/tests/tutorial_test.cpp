#include <gmock/gmock.h>

#include "core/config/global_config.h"
#include "core/player/player_info.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "main/tutorial/first_visit_overlay.h"
#include "main/tutorial/play_tutorial_manager.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

class TutorialTest : public AppTest {
 protected:
  void SetUp() override { SignIn(); }

  Ref<PlayTutorialManager> StartManager() {
    const auto manager = SceneObject::Create("Tutorials")->AddComponent<PlayTutorialManager>();
    app->Step(2);
    return manager;
  }

  GetLoadDataResponse::TutoiralData& Status() { return PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status; }
};

TEST_F(TutorialTest, LeavingTheSceneInAPausedStepLetsTimeRunAgain) {
  StartManager()->SetTimeScale(0);
  Scenes::Load("EmptyScene");
  app->WaitUntil([] { return PlayTutorialManager::Instance() == nullptr; });
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(TutorialTest, TheMainPageToursAreMarkedDoneHereOnlyAndReportsAddOneToTheScene) {
  Status().main = Status().wallet = Status().vip = 0;
  const auto manager = StartManager();
  EXPECT_EQ(Status().main, 1);
  EXPECT_EQ(Status().wallet, 1);
  EXPECT_EQ(Status().vip, 1);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI114"), 0);

  manager->RequestSetTutorialStatus(static_cast<uint8_t>(TUTORIAL_SCENE::Baksetball) + 1, PlayTutorialManager::kSkip);
  app->WaitForIdle();
  EXPECT_EQ(server.LastRequest("AI114").Value("tutorial_type"), "3");
  EXPECT_EQ(server.LastRequest("AI114").Value("status"), "SKIP");
}

TEST_F(TutorialTest, AFirstVisitOverlayIsShownOncePerPhone) {
  GlobalConfig::GetInstance()->SetTutorialProgress(MAIN_TUTORIAL_TYPE::Home, 1);
  const auto manager = StartManager();
  manager->InstantiateTutorial(MAIN_TUTORIAL_TYPE::Video);
  manager->InstantiateTutorial(MAIN_TUTORIAL_TYPE::Video);
  app->Step();
  EXPECT_EQ(SceneObject::FindAllAnywhere<FirstVisitOverlay>().size(), 1u);
  EXPECT_TRUE(GlobalConfig::GetInstance()->GetTutorialProgress(MAIN_TUTORIAL_TYPE::Video));
}

}  // namespace
}  // namespace Trovi
