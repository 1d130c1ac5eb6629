#include <gmock/gmock.h>

#include "core/player/player_info.h"
#include "engine/scene/scenes.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

using Home = AppTest;

TEST_F(Home, TheBackKeyGoesHomeAndThenAsksToQuit) {
  StartAtHome();
  PlayerInfo::GetInstnace()->TutorialStartDic[TUTORIAL_SCENE::MainScene] =
      1;  // TODO(PlayTutorialManager): it does this
  app->Tap("QRBPay_Toggle");
  app->Tap("확인");
  app->WaitFor("QRBPay_Page");
  app->Back();
  app->WaitFor("Home_Page");
  EXPECT_FALSE(app->Sees("UINoticePopUp"));
  app->Back();
  app->WaitFor("정말로 종료하시겠습니까 ?");
}

TEST_F(Home, AResumeAfterTenMinutesStartsAgainFromTheSplashScene) {
  StartAtHome();
  app->Pause(590);
  app->Wait(2);
  EXPECT_EQ(server.Count("AI002"), 1);
  app->Pause(600);
  app->WaitUntil([] { return Scenes::CurrentName() == "SplashScene_new"; });
  app->WaitFor("Home_Page");
  EXPECT_EQ(server.Count("AI103"), 2);
}

}  // namespace
}  // namespace Trovi
