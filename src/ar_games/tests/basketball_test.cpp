#include "ar_games/basketball/basketball.h"

#include <cmath>
#include <functional>

#include <gmock/gmock.h>

#include "ar_games/basketball/basketball_data_manager.h"
#include "ar_games/basketball/basketball_manager.h"
#include "ar_games/basketball/basketboard.h"
#include "ar_games/basketball/ui_basket_ball.h"
#include "ar_games/effects/fx_player_trovi.h"
#include "ar_games/module.h"
#include "ar_hunt/module.h"
#include "core/effects/input_relays.h"
#include "core/module.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "support/driver.h"
#include "support/near.h"
#include "support/scripted_phone.h"

namespace Trovi {
namespace {

TEST(BasketballRules, SwipesLevelsAndTheResultRecordFollowTheirRules) {
  using Swipe = UIBasketBall::Swipe;
  // first, last, movement, throws, angle
  const struct {
    Vector2 first, last, moved;
    bool throws;
    float angle;
  } swipes[] = {
      {{300, 200}, {900, 299}, {600, 99}, false, 0},  // 99 pixels up, however far sideways
      {{300, 200}, {300, 800}, {0, 600}, true, 0},
      {{300, 200}, {200, 300}, {-100, 100}, true, -45},  // ending left of its start
      {{300, 200}, {500, 400}, {200, 200}, true, 45},
  };
  for (const auto& swipe : swipes) {
    const std::optional<Swipe> thrown = UIBasketBall::SwipeOf(swipe.first, swipe.last, swipe.moved, 1440);
    ASSERT_EQ(thrown.has_value(), swipe.throws) << swipe.moved.y;
    if (thrown) {
      EXPECT_NEAR(thrown->angle, swipe.angle, 1e-3) << swipe.moved.x;
    }
  }
  EXPECT_NEAR(UIBasketBall::SwipeOf({0, 0}, {0, 720}, {0, 720}, 1440)->force, 7500, 1e-2);

  const std::pair<int, int> levels[] = {{29, 0}, {30, 1}, {59, 1}, {60, 2}, {99, 2}, {100, 3}, {400, 3}};
  for (const auto& [score, level] : levels) EXPECT_EQ(UIBasketBall::LevelOf(score, 30, 60, 100), level) << score;
  EXPECT_EQ(UIBasketBall::DragThresholdFor(480), 94);

  EXPECT_EQ(BasketBallDataManager::ResultJson({"BB7", 120, 14, "2026-12-29 15:04:05"}),
            R"({"game_session_id":"BB7","score":120,"ball_count":14,"current_time":"2026-12-29 15:04:05"})");
  EXPECT_EQ(Basketboard::RingTriangles(1.3f, 0.1f, 32, 8).size(), 32u * 8 * 6);
}

// The field without its screen: the camera at the origin, the spots, a floor far below, and the manager.
class BasketballFieldTest : public testing::Test {
 protected:
  BasketballFieldTest() {
    RegisterCoreModule();
    RegisterArHuntModule();
    RegisterArGamesModule();
    driver.Template(R"(import kit
      import kit3d
      Group {
        Camera3D { objectName: "ARCamera" }
        Group3D { objectName: "GroundSpot"; y: -4.5; z: -12 }
        Group3D { objectName: "PoleMovePos"; z: -10 }
        Group3D { objectName: "Ground"; script: "BoxCollider"; tag: "ground"; y: -31
                  colliderSize: Qt.vector3d(600, 2, 600) }
        Group { objectName: "BasketBallManager"; script: "BasketBallManager" }
      })",
                    "scenes/BasketballField");
    const auto load = Scenes::Load("BasketballField");
    driver.WaitUntil([&] { return load->IsDone(); });
    game = BasketBallManager::Instance();
  }

  // A goal by a fresh ball, told twice by the basket's goal trigger, that then reaches its score trigger.
  void Goal() {
    game->ReadyNextBall();
    const Ref<Collider> ball = game->BbStageState.BasketBall->Object()->GetComponent<Collider>();
    Enter("_GoalInDelegator", ball);
    Enter("_GoalInDelegator", ball);
    Enter("_ScoreTouchDelegator", ball);
    EXPECT_FALSE(ball->Object()->ActiveSelf());
  }
  void Miss() {
    game->ReadyNextBall();
    Enter("_ScoreTouchDelegator", game->BbStageState.BasketBall->Object()->GetComponent<Collider>());
  }
  // The ball enters one of the basket's triggers, which tell the field through their relays.
  void Enter(std::string_view trigger, Ref<Collider> ball) {
    if (!game->BbStageState.BasketPole) game->SpawnBasketPole();
    const auto relay = game->BbStageState.BasketPole->Object()->Find<TouchDelegatorTrovi>(trigger);
    ASSERT_TRUE(relay) << trigger;
    relay->onTrigger(ball);
  }

  ScriptedPhone phone;
  Driver driver;
  Ref<BasketBallManager> game;
};

TEST_F(BasketballFieldTest, RunsOfGoalsBuildCombosAndTheCoinEventAndAMissEndsThem) {
  const auto& stage = game->BbStageState;
  const int scores[] = {10, 30, 60, 100, 110};
  for (int score : scores) {
    Goal();
    EXPECT_EQ(stage.score, score);
    if (score == 60) {
      EXPECT_TRUE(stage.eventTimeReady);  // the third in a row arms it
    }
  }
  EXPECT_EQ(stage.goalInCount, 5);
  EXPECT_TRUE(stage.eventTimePlaying);  // started by the fourth
  Miss();                               // while it plays, a miss only ends the run
  EXPECT_TRUE(stage.eventTimePlaying);
  EXPECT_EQ(stage.contGoal, 0);
  driver.Wait(3.1);
  EXPECT_FALSE(stage.eventTimePlaying);

  Miss();
  Goal();
  Goal();
  Goal();
  ASSERT_TRUE(stage.eventTimeReady);
  Miss();
  EXPECT_FALSE(stage.eventTimeReady);
  EXPECT_EQ(stage.contGoal, 0);
  EXPECT_EQ(stage.score, 110 + 10 + 20 + 30);
}

// Only a ball scores; anything else that reaches the score trigger is a miss all the same.
TEST_F(BasketballFieldTest, SomethingOtherThanABallScoresNothingButPastTheHoopEndsTheRun) {
  const auto& stage = game->BbStageState;
  Goal();
  Goal();
  Goal();
  ASSERT_TRUE(stage.eventTimeReady);
  const Ref<Collider> floor = SceneObject::FindAnywhere("Ground")->GetComponent<Collider>();
  Enter("_GoalInDelegator", floor);
  EXPECT_EQ(stage.goalInCount, 3);
  EXPECT_EQ(stage.score, 60);
  EXPECT_EQ(stage.contGoal, 3);
  EXPECT_TRUE(stage.eventTimeReady);

  Enter("_ScoreTouchDelegator", floor);
  EXPECT_FALSE(stage.eventTimeReady);
  EXPECT_EQ(stage.contGoal, 0);
  EXPECT_EQ(stage.comboGoal, 0);
  EXPECT_EQ(stage.score, 60);
}

// A throw away from the basket lands on the ground: the ball leaves the field, and the run goes on as if it had not
// been thrown.
TEST_F(BasketballFieldTest, ABallThatLandsOnTheGroundLeavesWithoutEndingTheRun) {
  const auto& stage = game->BbStageState;
  Goal();
  Goal();
  game->ReadyNextBall();
  const Ref<Basketball> ball = stage.BasketBall;
  ball->ThrowBySwipeValue(180, 2290);
  driver.WaitUntil([&] { return !ball->Object()->ActiveSelf(); }, 5);
  EXPECT_TRUE(ball->grounded);
  EXPECT_EQ(stage.contGoal, 2);
  Goal();
  EXPECT_EQ(stage.score, 10 + 20 + 30);
}

// The camera stands above the spot, so the mascot's face tilts up towards it.
TEST_F(BasketballFieldTest, TheMascotComesUpFacingTheCameraFromBelow) {
  game->StartSpawn();
  driver.WaitUntil([&] { return game->IsPibboReady; }, 5);
  const Ref<SceneObject> pibbo = game->Pibbo();
  const Vector3 toCamera = (game->ArCamera->Object()->Position() - pibbo->Position()).Normalized();
  ASSERT_GT(toCamera.y, 0.05f);
  EXPECT_NEAR(Dot(-pibbo->Forward(), toCamera), 1, 1e-4f);
}

// The rise stops short of its end, as the basket's growth does: its last step is at 0.96 of the way.
TEST_F(BasketballFieldTest, TheRisingMascotGrowsToAThirdWhileItComesDownFromThePoleTopToTheSpot) {
  game->StartSpawn();
  driver.WaitUntil([&] { return game->IsPibboReady; }, 5);
  const Ref<SceneObject> pibbo = game->Pibbo();
  game->StartRoutine(game->RaisePibbo());
  EXPECT_NEAR(pibbo->LocalScale().x, 0, 1e-6);
  EXPECT_THAT(pibbo->Position(), IsNear(Vector3(0, -0.1f, 10)));
  driver.WaitUntil([&] { return pibbo->LocalScale().x > 0.285f; }, 5);
  EXPECT_THAT(pibbo->Position(), IsNear(Vector3(0, -0.1f - 4.5f * 0.96f, 10 + 2 * 0.96f)));
  const Vector3 toCamera = (game->ArCamera->Object()->Position() - pibbo->Position()).Normalized();
  EXPECT_NEAR(Dot(-pibbo->Forward(), toCamera), 1, 1e-4f);
}

// Effects that no flow of the game plays yet: each plays the composer it names.
TEST_F(BasketballFieldTest, TheBasketsSpareEffectsPlayTheirComposersAndItsGuidePointLiesInTheHoop) {
  game->SpawnBasketPole();
  const Ref<Basketboard> basket = game->BbStageState.BasketPole;
  const Ref<FxPlayerTrovi> effects = basket->Object()->GetComponentInChildren<FxPlayerTrovi>();
  const std::pair<std::function<void()>, std::string_view> plays[] = {
      {[&] { basket->PlayCountdown(); }, "PlayCountdown"},
      {[&] { basket->PlayQuarter(3); }, "Quarter03"},
      {[&] { basket->PlayComboTime(); }, "PlayComboTime"},
      {[&] { basket->TestCombo(); }, "ComboCount2"},
  };
  for (const auto& [play, name] : plays) {
    play();
    const FxPlayerTrovi::FxComposer* composer = effects->Find(name);
    ASSERT_TRUE(composer) << name;
    driver.WaitUntil(
        [&] {
          const Ref<SceneObject> shown = composer->fxList.at(0).managedParticleFxObj;
          return shown && shown->ActiveSelf();
        },
        2);
  }
  const Vector3 guide = basket->Object()->WorldToLocal(basket->GetGoalHitPoint());
  EXPECT_LT(std::hypot(guide.x, guide.z), 1.3f);
  EXPECT_LT(guide.y, 0);
}

TEST_F(BasketballFieldTest, ThePoolGrowsOnlyWhenEveryBallIsOutAndTheBasketEndsNearTwiceItsSize) {
  for (int ball = 0; ball < 7; ++ball) game->ReadyNextBall();
  EXPECT_EQ(game->BallPool.size(), 7u);
  const Ref<Basketboard> made = Basketboard::CreatePole(game->BbStageState.poleTemplate);
  EXPECT_THAT(made->Object()->Position(), IsNear(game->GroundSpot->Position()));
  made->Object()->Destroy();
  game->SpawnBasketPole();
  driver.Wait(1);
  EXPECT_NEAR(game->BbStageState.BasketPole->Object()->LocalScale().x, 1.9, 0.01);
  EXPECT_THAT(Physics::Gravity(), IsNear(Vector3(0, -220, 0)));
  const auto load = Scenes::Load("BasketballField");
  driver.WaitUntil([&] { return load->IsDone(); });
  EXPECT_THAT(Physics::Gravity(), IsNear(Vector3(0, -9.8f, 0)));
}

// Where a ball's middle lies against the basket, in the basket's own units. A ball that touches the rim while both move
// may sink into it by up to half its radius before it is pushed out on the side it came from; a middle within a
// quarter radius of the tube, or inside the board, means that it went through.
struct Crossing {
  bool rim = false;
  bool board = false;
};

Crossing Through(const Ref<SceneObject>& basket, const Ref<SceneObject>& ball, Vector3 world) {
  const Vector3 at = basket->WorldToLocal(world);
  const float ballRadius = ball->GetComponent<SphereCollider>()->Radius / basket->LocalScale().x;
  const float fromRing = std::hypot(std::hypot(at.x, at.z) - 1.3f, at.y);
  const bool inBoard = std::abs(at.x) < 1.8f && std::abs(at.y - 1.1f) < 1.3f && std::abs(at.z + 1.62f) < 0.08f;
  return {fromRing < 0.08f + ballRadius * 0.25f, inBoard};
}

TEST_F(BasketballFieldTest, SixHundredHardThrowsNeverPassThroughTheRimOrTheBoard) {
  game->SpawnBasketPole();
  driver.Wait(1);
  const Ref<SceneObject> basket = game->BbStageState.BasketPole->Object();
  int goals = 0, boardTouches = 0, rimTouches = 0, rimPasses = 0, boardPasses = 0;
  game->GoalInEvent.Add(Callback<void()>::Unowned([&] { ++goals; }));
  std::vector<std::pair<Ref<SceneObject>, Vector3>> flying;
  std::vector<Ref<SceneObject>> heard;
  for (int throwNumber = 0; throwNumber < 600; ++throwNumber) {
    game->ReadyNextBall();
    const Ref<Basketball> ball = game->BbStageState.BasketBall;
    if (std::ranges::find(heard, ball->Object()) == heard.end()) {
      heard.push_back(ball->Object());
      ball->Object()->GetComponent<Collider>()->CollisionEntered.Add(
          Callback<void(const Collision&)>::Unowned([&](const Collision& touch) {
            const std::string& name = touch.collider->Object()->Name();
            boardTouches += name == "Board" ? 1 : 0;
            rimTouches += name == "Rim" ? 1 : 0;
          }));
    }
    const float angle = static_cast<float>(throwNumber % 21 - 10);
    const float force = 2290 + 1500 * static_cast<float>((throwNumber * 37) % 100) / 100;
    ball->ThrowBySwipeValue(angle, force);
    flying.emplace_back(ball->Object(), ball->Object()->Position());
    for (int frame = 0; frame < 15; ++frame) {
      driver.Step();
      for (auto& [object, last] : flying) {
        if (!object->ActiveSelf()) continue;
        const Vector3 now = object->Position();
        for (int piece = 1; piece <= 16; ++piece) {
          const Crossing crossing = Through(basket, object, last + (now - last) * (static_cast<float>(piece) / 16));
          rimPasses += crossing.rim ? 1 : 0;
          boardPasses += crossing.board ? 1 : 0;
        }
        last = now;
      }
      std::erase_if(flying, [](const auto& entry) { return !entry.first->ActiveSelf(); });
    }
  }
  EXPECT_EQ(rimPasses, 0);
  EXPECT_EQ(boardPasses, 0);
  // The throws were real ones: they scored, and struck the rim and the board many times.
  EXPECT_GT(goals, 30);
  EXPECT_GT(rimTouches, 30);
  EXPECT_GT(boardTouches, 30);
}

}  // namespace
}  // namespace Trovi
