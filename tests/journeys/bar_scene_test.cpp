#include <array>

#include <gmock/gmock.h>

#include "core/config/global_config.h"
#include "core/player/player_info.h"
#include "engine/scene/scenes.h"
#include "main/bar_scene/main_scene_manager.h"
#include "main/bar_scene/tutorial_status.h"
#include "main/tutorial/play_tutorial_manager.h"
#include "map/collect/collect_page.h"
#include "platform/map/map_view.h"
#include "social/pages/ui_my_page_popup.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

// Gives the member the status bytes of one who has played only the main tour, once the manager has set its own.
struct WalletTourDue final : Tracked {
  void Loaded(const std::string& /*scene*/) {
    Scenes::OnLoaded().RemoveAll(this);
    TutorialStatus().wallet = 0;
    TutorialStatus().ar_token = 0;
  }
};

class BarScene : public AppTest {
 protected:
  void SetUp() override {
    SignIn();
    GlobalConfig::GetInstance()->SetDailyAlarmEnable(0);
  }

  void Open() {
    Scenes::Load(MainSceneManager::SCENE_NAME);
    app->WaitFor("Game_Btn");
    app->WaitForIdle();
  }

  static PAGE_STATE Page() { return MainSceneManager::Instance()->curPageState(); }

  static bool StepShown(int step) {
    const auto object = PlayTutorialManager::Instance()->Step(step);
    return object && object->ActiveInHierarchy();
  }
};

TEST_F(BarScene, FromTheMapThePlayerVisitsEveryPage) {
  Open();
  EXPECT_EQ(Page(), PAGE_STATE::CollectPage);
  app->Shot("bar-collect");

  app->Tap("Game_Btn");
  app->WaitFor("UIMainSceneGamePopUp");
  app->Shot("bar-games");
  app->Tap("Close_Btn");
  app->WaitUntilGone("UIMainSceneGamePopUp");

  app->Tap("BlueBottomBar/SprinkledPage");
  app->WaitFor("Recommend_Tab");
  app->WaitForIdle();
  app->Shot("bar-video");
  app->Back();
  app->Step(2);
  EXPECT_EQ(Page(), PAGE_STATE::CollectPage);

  // The sector page keeps no back-key entry: the key asks to leave the scene, and no stays on the page.
  app->Tap("BlueBottomBar/ErectPage");
  app->WaitForIdle();
  app->Shot("bar-sector");
  app->Back();
  app->WaitForText("이전 씬 으로 돌아가시겠습니까 ?");
  app->Tap("아니오");
  app->WaitForIdle();
  EXPECT_EQ(Page(), PAGE_STATE::ErectPage);
  app->Tap("BlueBottomBar/CollectPage");
  app->WaitFor("Game_Btn");

  app->Tap("BlueBottomBar/WalletPage");
  app->WaitForIdle();
  EXPECT_TRUE(MainSceneManager::Instance()->WalletPageShowing());
  app->Shot("bar-wallet");
  app->Tap("BlueBottomBar/CollectPage");
  app->WaitFor("Game_Btn");
  EXPECT_FALSE(MainSceneManager::Instance()->WalletPageShowing());

  app->Tap("BlueBottomBar/ShopPage");
  app->WaitFor("ShopPage/Container/Tab_Group");  // the leaflet mall and the cash mall
  app->WaitForIdle();
  app->Shot("bar-shop");
  app->Tap("BlueBottomBar/CollectPage");
  app->WaitFor("Game_Btn");

  // On the map itself the back key asks to leave the scene.
  app->Back();
  app->WaitForText("이전 씬 으로 돌아가시겠습니까 ?");
}

// The video page switches the map off; it comes back a moment after the page is left, unless the player's own page
// has opened over it by then.
TEST_F(BarScene, TheMapComesBackAfterTheVideoPageUnlessTheOwnPageCoversIt) {
  Open();
  const auto tiles = [] { return CollectPage::Instance()->MapView()->TilesEnabled(); };
  ASSERT_TRUE(tiles());
  for (const bool ownPage : {false, true}) {
    app->Tap("BlueBottomBar/SprinkledPage");
    app->WaitFor("Recommend_Tab");
    app->WaitForIdle();
    EXPECT_FALSE(tiles());
    app->Back();
    if (ownPage) OpenMyPage();
    app->Wait(1);
    EXPECT_EQ(Page(), PAGE_STATE::CollectPage);
    EXPECT_EQ(tiles(), !ownPage) << (ownPage ? "under the own page" : "back on the map");
  }
}

TEST_F(BarScene, AMemberWithoutAWalletIsLedFromMakingOneToATokenOnTheMap) {
  PlayerInfo::GetInstnace()->MakeWalletInfo("");
  WalletTourDue due;
  Scenes::OnLoaded().Add(&due, &WalletTourDue::Loaded);
  Open();
  app->WaitForText("토큰 채굴 가이드를 진행 하시겠습니까?");
  app->Tap("예");
  app->Step(2);
  ASSERT_TRUE(StepShown(1));
  app->Shot("bar-wallet-tour-1");

  app->Tap("BlueBottomBar/WalletPage");
  EXPECT_TRUE(StepShown(2));
  const int missionChecks = server.Count("AI318");
  app->Tap("전자지갑 만들기");
  app->WaitFor("UINoticePopUp");
  // A new wallet may have finished a mission, so the bar scene asks for their states again.
  app->WaitUntil([&] { return server.Count("AI318") > missionChecks; });
  app->Tap("UINoticePopUp/Yes_Btn");
  app->WaitForIdle();
  ASSERT_TRUE(StepShown(3));
  app->Shot("bar-wallet-tour-3");
  app->Tap("Step_3/Next_Btn");
  EXPECT_TRUE(StepShown(4));
  app->Tap("Step_4/Next_Btn");
  EXPECT_TRUE(StepShown(5));

  app->Tap("BlueBottomBar/CollectPage");
  EXPECT_TRUE(StepShown(6));
  app->Tap("토큰 찾으러 가기");
  app->WaitUntil([] { return StepShown(7); });
  app->Wait(0.5);
  app->Shot("bar-wallet-tour-7");
  app->Tap("Step_7/Pin_Btn");
  app->WaitFor("UIRandomTokenPopUp");  // the pin's airdrop, as on the map
}

TEST_F(BarScene, SkippingTheWalletTourReturnsToTheMapWithTheTourDone) {
  WalletTourDue due;
  Scenes::OnLoaded().Add(&due, &WalletTourDue::Loaded);
  Open();
  app->WaitForText("토큰 채굴 가이드를 진행 하시겠습니까?");
  app->Tap("예");
  app->Tap("BlueBottomBar/ShopPage");  // the tour lets the bar be used; it leads back
  app->WaitFor("ShopPage/Container/Tab_Group");
  app->Tap("Skip_Btn");
  app->Tap("예");
  app->WaitForIdle();
  EXPECT_EQ(Page(), PAGE_STATE::CollectPage);
  EXPECT_EQ(TutorialStatus().wallet, 1);
  EXPECT_EQ(server.LastRequest("AI114").Value("status"), "SKIP");
}

}  // namespace
}  // namespace Trovi
