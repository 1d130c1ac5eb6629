#include <gmock/gmock.h>

#include "ar_hunt/game/hand_off.h"
#include "core/config/global_config.h"
#include "core/player/player_info.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/recycling_list.h"
#include "main/tutorial/first_visit_overlay.h"
#include "main/tutorial/play_tutorial_manager.h"
#include "main/tutorial/tutorial_panel_base.h"
#include "records/hunt.h"
#include "shop/mall/shop_page_states.h"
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

// Two rows of one text step make a list of two, in row order, apart from the other steps' texts.
TEST_F(TutorialTest, ATutorialsTextsAreListedByTextStepInRowOrder) {
  using TUTORIAL_TEXT_STEP = PlayTutorialManager::TUTORIAL_TEXT_STEP;
  PlayTutorialManager::TutorialPanelBase tutorial;
  tutorial.InitializeTextStepDictionary(
      {{{}, 4, 2, 3, "three"}, {{}, 2, 2, 1, "one, first"}, {{}, 7, 2, 1, "one, second"}});
  EXPECT_THAT(
      tutorial.StepDescriptionDic,
      testing::ElementsAre(testing::Pair(TUTORIAL_TEXT_STEP::Step_1, testing::ElementsAre("one, first", "one, second")),
                           testing::Pair(TUTORIAL_TEXT_STEP::Step_3, testing::ElementsAre("three"))));
}

// The tutorial hunt takes its mileage, session and place from the reply at once, and waits without end for a monster
// row that the tables lack, in the scene it was asked from.
TEST_F(TutorialTest, TheTutorialHuntTakesItsReplyAtOnceAndWaitsForItsMonstersRow) {
  CurrentHunt() = {};
  const auto manager = StartManager();
  const std::string scene = Scenes::CurrentName();
  API::StartMonsterHuntResponse reply;
  reply.game_session_id = "guided-hunt";
  reply.serialno = 4000000000;
  reply.monster_lat = "37.5661";
  reply.monster_lng = "126.9779";
  reply.mb_mileage = 7;
  manager->CompleteGetTutorialMonster(reply);
  EXPECT_EQ(PlayerInfo::GetInstnace()->CurMileage(), 7);
  EXPECT_EQ(CurrentHunt().GameSessionID, "guided-hunt");
  EXPECT_EQ(CurrentHunt().MonsterLat, "37.5661");
  EXPECT_EQ(CurrentHunt().MonsterLng, "126.9779");
  app->Skip(30);
  EXPECT_EQ(Scenes::CurrentName(), scene);
  EXPECT_FALSE(CurrentHunt().Has(HuntHandOff::MONSTER_TYPE::Tutorial));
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

// Basketball's overlay has no template: nothing was shown, so nothing is stored as shown.
TEST_F(TutorialTest, AnOverlayThatFailsToLoadIsNotStoredAsShown) {
  GlobalConfig::GetInstance()->SetTutorialProgress(MAIN_TUTORIAL_TYPE::Home, 1);
  const auto manager = StartManager();
  app->ExpectFault("There is no template " + PlayTutorialManager::OverlayTemplate(MAIN_TUTORIAL_TYPE::Basketball));
  manager->InstantiateTutorial(MAIN_TUTORIAL_TYPE::Basketball);
  EXPECT_FALSE(GlobalConfig::GetInstance()->GetTutorialProgress(MAIN_TUTORIAL_TYPE::Basketball));
}

}  // namespace
}  // namespace Trovi

namespace Trovi {
namespace {

// A guided tutorial of three steps, which notes what the manager asks of it.
class NotedTutorial final : public PlayTutorialManager::TutorialPanelBase {
 public:
  void Initialize() override {
    TutorialPanelBase::Initialize();
    ++initialized;
  }
  void ClickSkipYesButton() override { ++skipped; }

  int initialized = 0;
  int skipped = 0;
};

class TutorialStepsTest : public TutorialTest {
 protected:
  void SetUp() override {
    TutorialTest::SetUp();
    PlayTutorialManager::RegisterTutorial<NotedTutorial>(TUTORIAL_SCENE::Baksetball);
    app->Template(R"(
      TutorialCanvas {
        TutorialStep {
          objectName: "Step_1"
          TutorialHole {}
          Label { objectName: "Step_Text"; text: "공을 던져 보세요" }
          PrimaryButton { objectName: "Next_Btn"; text: "다음"; y: 1200 }
        }
        TutorialStep { objectName: "Step_2"; Label { objectName: "Step_Text"; text: "여기를 눌러요" } TutorialHole {} }
        TutorialStep { objectName: "Step_3"; TutorialHole {} }
      })",
                  "ui/prefab/TutorialCanvas/BasketballSceneTutorialCanvas");
    app->Template(R"(
      Group {
        Canvas {
          Rectangle { objectName: "Ball"; x: 100; y: 300; width: 120; height: 80 }
          Rectangle { objectName: "Hoop"; x: 400; y: 900; width: 200; height: 100 }
          RecycleList { objectName: "Categories"; y: 1100; width: 720; height: 300 }
        }
        Group { objectName: "UIPopupManager"; script: "UIPopupManager" }
        Group { objectName: "PlayTutorialManager"; script: "PlayTutorialManager" }
      })",
                  "scenes/PibboBasketballSceneNew");
    Status().ar_basketball = 0;
    GlobalConfig::GetInstance()->SetTutorialProgress(MAIN_TUTORIAL_TYPE::Home, 1);
    Scenes::Load("PibboBasketballSceneNew");
    app->WaitUntil([] { return Scenes::CurrentName() == "PibboBasketballSceneNew"; });
    app->Step(3);
    manager = PlayTutorialManager::Instance();
    tutorial = manager->Tutorial<NotedTutorial>();
  }

  bool Shown(int step) const { return manager->Step(step) && manager->Step(step)->ActiveInHierarchy(); }

  Ref<PlayTutorialManager> manager;
  Ref<NotedTutorial> tutorial;
};

TEST_F(TutorialStepsTest, ADueTutorialGetsItsCanvasWithEveryStepHidden) {
  ASSERT_TRUE(tutorial);
  EXPECT_EQ(tutorial->initialized, 1);
  EXPECT_EQ(PlayerInfo::GetInstnace()->TutorialStartDic[TUTORIAL_SCENE::Baksetball], 0);
  manager->SetTutorialPanel(true);
  EXPECT_FALSE(Shown(1));
  manager->SetTutorialStepUI(1, true);
  EXPECT_TRUE(Shown(1));
  manager->ChangeTutorialStepUI(1);
  EXPECT_FALSE(Shown(1));
  EXPECT_TRUE(Shown(2));
  manager->ChangeTutorialStepUI(3);  // the last
  EXPECT_FALSE(Shown(3));
  manager->SetTutorialStepUI(9, true);
  manager->SetTutorialStepText(9, "없는 단계");
  EXPECT_FALSE(manager->Step(9));
}

TEST_F(TutorialStepsTest, AStepIsPointedAtAnElementAndTheOneArrowFollows) {
  manager->SetTutorialPanel(true);
  manager->SetTutorialStepUI(1, true);
  manager->SetTutorialStepText(1, "여기를 눌러요");
  manager->SetUIRectPos(SceneObject::FindAnywhere("Ball"), 1);
  app->Step();
  EXPECT_EQ(app->TextOf("Step_1"), "여기를 눌러요\n다음");
  const Rect ball = SceneObject::FindAnywhere("Ball")->Require<RectTransform>()->ScreenRect();
  const Rect hole = manager->Step(1)->Child("TutorialImage")->Require<RectTransform>()->ScreenRect();
  EXPECT_NEAR(hole.x, ball.x, 1);
  EXPECT_NEAR(hole.y, ball.y, 1);
  EXPECT_NEAR(hole.width, ball.width, 1);
  EXPECT_NEAR(hole.height, ball.height, 1);
  EXPECT_TRUE(manager->Step(1)->Find("TutorialArrow"));

  // A target that moves, as one that its popup or list is still carrying, takes the window with it.
  SceneObject::FindAnywhere("Ball")->Set("x", 260);
  app->Step(2);
  const Rect moved = SceneObject::FindAnywhere("Ball")->Require<RectTransform>()->ScreenRect();
  ASSERT_GT(moved.x, ball.x + 10);
  EXPECT_NEAR(manager->Step(1)->Child("TutorialImage")->Require<RectTransform>()->ScreenRect().x, moved.x, 1);

  manager->SetUIRectPos(SceneObject::FindAnywhere("Hoop"), 2);
  EXPECT_FALSE(manager->Step(1)->Find("TutorialArrow"));
  EXPECT_TRUE(manager->Step(2)->Find("TutorialArrow"));
}

// The arrow bobs only while it shows: one that went on moving hidden would have the window drawn at every frame.
TEST_F(TutorialStepsTest, TheArrowBobsOnlyWhileItShows) {
  manager->SetTutorialPanel(true);
  manager->SetTutorialStepUI(1, true);
  manager->SetUIRectPos(SceneObject::FindAnywhere("Ball"), 1);
  app->Step();
  const Ref<SceneObject> picture = manager->Step(1)->Find("TutorialArrow/ArrowPicture");
  ASSERT_TRUE(picture);
  const double shownAt = picture->Get("y").AsDouble();
  app->WaitUntil([&] { return picture->Get("y").AsDouble() != shownAt; });
  manager->SetTutorialPanel(false);
  app->Step();
  // Hidden, it stands still for a whole bob and more (the animation's clock steps with the app's frames).
  const double hiddenAt = picture->Get("y").AsDouble();
  app->Wait(1);
  EXPECT_EQ(picture->Get("y").AsDouble(), hiddenAt);
}

// The hole is drawn first, below the step's texts, whatever order the template gives; its glow frame and the arrow's
// place are the step's own, the frame 40 units wider than the target all round.
TEST_F(TutorialStepsTest, APointedStepDrawsItsHoleFirstAndFramesTheTarget) {
  manager->SetTutorialPanel(true);
  manager->SetTutorialStepUI(2, true);
  manager->SetUIRectPos(SceneObject::FindAnywhere("Hoop"), 2);
  app->Step();
  const Ref<SceneObject> step = manager->Step(2);
  EXPECT_EQ(step->ChildAt(0)->Name(), "TutorialImage");
  const Ref<SceneObject> glow = step->Find("GlowBox_Yellow");
  ASSERT_TRUE(glow);
  EXPECT_EQ(glow->Parent(), step);
  EXPECT_EQ(step->Find("TutorialArrowPos")->Parent(), step);
  const Rect hoop = SceneObject::FindAnywhere("Hoop")->Require<RectTransform>()->ScreenRect();
  const Rect frame = glow->Require<RectTransform>()->ScreenRect();
  const Rect room = step->Require<RectTransform>()->ScreenRect();
  const float margin = 40 * room.width / step->Require<RectTransform>()->Size().x;
  EXPECT_NEAR(frame.x, hoop.x - margin, 1);
  EXPECT_NEAR(frame.y, hoop.y - margin, 1);
  EXPECT_NEAR(frame.width, hoop.width + 2 * margin, 1);
  EXPECT_NEAR(frame.height, hoop.height + 2 * margin, 1);
}

TEST_F(TutorialStepsTest, ListCellsArePlacedOneForEachSettledList) {
  const auto content = SceneObject::FindAnywhere("Ball")->Require<RectTransform>();
  manager->SetTutorialPanel(true);
  manager->DelaySetUIRectPos(SceneObject::FindAnywhere("Ball"), 1);
  manager->DelaySetUIRectPos(SceneObject::FindAnywhere("Hoop"), 2);
  content->SetAnchoredPosition({0, 40});
  manager->WaitSetCellData(content, true);
  app->Step(3);
  EXPECT_FALSE(manager->Step(1)->Find("TutorialArrow"));
  content->SetAnchoredPosition({0, 0.5f});
  app->Step(3);
  EXPECT_TRUE(manager->Step(1)->Find("TutorialArrow"));
  manager->WaitSetCellData(content, true);
  app->Step(3);
  EXPECT_TRUE(manager->Step(2)->Find("TutorialArrow"));
}

// A cell recycled while its list settled is gone by its placement: the step lights nothing and the arrow stays hidden,
// though the placement took that settled list, as the next placement shows by waiting for another.
TEST_F(TutorialStepsTest, ADelayedPlacementWhoseCellIsGoneLightsNothing) {
  const Ref<SceneObject> cell = SceneObject::FindAnywhere("Hoop")->Clone(SceneObject::FindAnywhere("Hoop")->Parent());
  manager->SetTutorialPanel(true);
  manager->DelaySetUIRectPos(cell, 1);
  cell->Destroy();
  app->WaitUntil([&] { return cell == nullptr; });
  const auto content = SceneObject::FindAnywhere("Ball")->Require<RectTransform>();
  content->SetAnchoredPosition({0, 0});
  manager->WaitSetCellData(content, true);
  app->Step(3);
  EXPECT_FALSE(manager->Step(1)->Find("TutorialArrow"));
  EXPECT_FALSE(manager->Object()->Find("TutorialArrow")->ActiveSelf());

  manager->DelaySetUIRectPos(SceneObject::FindAnywhere("Ball"), 2);
  app->Step(3);
  EXPECT_FALSE(manager->Step(2)->Find("TutorialArrow"));
  manager->WaitSetCellData(content, true);
  app->WaitUntil([&] { return manager->Step(2)->Find("TutorialArrow") != nullptr; });
}

// The manager hears the leaflet mall's category list itself, and its one arrow waits hidden until a step points.
TEST_F(TutorialStepsTest, TheLeafletMallsListLetsADelayedPlacementGoAndTheArrowWaitsHidden) {
  const Ref<SceneObject> arrow = manager->Object()->Find("TutorialArrow");
  ASSERT_TRUE(arrow);
  EXPECT_FALSE(arrow->ActiveSelf());
  manager->SetTutorialPanel(true);
  manager->DelaySetUIRectPos(SceneObject::FindAnywhere("Ball"), 1);
  app->Step(3);
  EXPECT_FALSE(manager->Step(1)->Find("TutorialArrow"));
  LeafletMallState::WaitSetCellDataCallback()(SceneObject::FindAnywhere("Categories")->Require<RecyclingList>());
  app->WaitUntil([&] { return manager->Step(1)->Find("TutorialArrow") != nullptr; });
  EXPECT_TRUE(arrow->ActiveSelf());
}

// A list at its start has settled, even while the popup that holds it is still sliding in: the window keeps to its
// target from then on.
TEST_F(TutorialStepsTest, AListAtItsStartLetsADelayedPlacementGoWhileItStillMoves) {
  const Ref<SceneObject> list = SceneObject::FindAnywhere("Categories");
  manager->SetTutorialPanel(true);
  manager->DelaySetUIRectPos(SceneObject::FindAnywhere("Ball"), 1);
  LeafletMallState::WaitSetCellDataCallback()(list->Require<RecyclingList>());
  double y = 1100;
  app->WaitUntil(
      [&] {
        list->Set("y", y += 4);
        return manager->Step(1)->Find("TutorialArrow") != nullptr;
      },
      5);
}

TEST_F(TutorialStepsTest, SkippingAsksFirstAndALaterNoLeavesTheGamePaused) {
  manager->SetTutorialPanel(true);
  manager->SetTimeScale(0);
  app->Tap("Skip_Btn");
  app->WaitForText("튜토리얼을 스킵하시겠습니까?");
  app->Tap("아니오");
  EXPECT_EQ(tutorial->skipped, 0);
  EXPECT_EQ(Time::Scale(), 0);
  app->Tap("Skip_Btn");
  app->Tap("예");
  EXPECT_EQ(tutorial->skipped, 1);
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace Trovi
