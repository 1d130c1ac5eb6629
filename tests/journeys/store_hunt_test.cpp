#include <gmock/gmock.h>

#include "ar_games/recognition/cloud_reco_behaviour.h"
#include "engine/ui/rect_transform.h"
#include "journeys/store_hunt_steps.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

using StoreHuntSteps::Manager;
using StoreHuntSteps::State;

class StoreHunt : public AppTest {
 protected:
  void TearDown() override { RecognitionFrames::Held().reset(); }
};

TEST_F(StoreHunt, TheBakerysPinLeadsToTheProductHuntAndItsRewardIsMinedOnce) {
  StoreHuntSteps::HoldTheCake();
  StartAtHome();
  const std::string before = server.Member()["tokens"].Dump();
  StoreHuntSteps::OpenTheBakery(*app, phone);
  StoreHuntSteps::MineTheCake(*app);
  EXPECT_EQ(server.Count("AI322"), 1);
  EXPECT_NE(server.Member()["tokens"].Dump(), before) << "the reward is booked";
  app->Tap("Exit_Btn");
  app->WaitFor("Reward");
  EXPECT_EQ(server.Count("AI322"), 1);
}

// On a desktop P holds the chosen product up to the drawn street. The cloud names nothing in the bare street, names
// the cake once it is held, and then rests while the scene's own tracker follows the cake, turned and a third covered.
TEST_F(StoreHunt, TheCloudNamesTheProductThatPHoldsUpAndNothingBefore) {
  StartAtHome();
  StoreHuntSteps::OpenTheBakery(*app, phone);
  app->Tap("Start_Btn");
  app->WaitUntil([] { return Manager::Instance() && Manager::Instance()->CurStateType() == State::TRACKING_STATE; },
                 20);
  const Ref<CloudRecoBehaviour> cloud = SceneObject::FindAnywhere<CloudRecoBehaviour>();
  const Ref<SceneObject> target = SceneObject::Root().Find("CloudImageTarget");
  app->WaitUntil([&] { return server.Count("/cloud/recognize") >= 2; }, 30);
  EXPECT_FALSE(target->GetComponent<ImageTrackable>()) << "the street alone shows no product";
  EXPECT_TRUE(cloud->CloudRecoEnabled());

  app->Press(Key::P);
  app->WaitUntil(
      [&] {
        const Ref<ImageTrackable> named = target->GetComponent<ImageTrackable>();
        return named && named->TrackableName == "strawberry_cake";
      },
      10);
  EXPECT_FALSE(cloud->CloudRecoEnabled());
  app->Wait(0.5);
  app->Shot("store-hunt-held");
  const int sent = server.Count("/cloud/recognize");
  const Ref<RectTransform> cover = SceneObject::Root().Find<RectTransform>("HeldCover_Img");
  EXPECT_EQ(cover->Size().x, 0);

  app->Press(Key::P);
  ASSERT_TRUE(RecognitionFrames::Held());
  EXPECT_EQ(RecognitionFrames::Held()->placement.degrees, 30);
  app->WaitUntil([&] { return target->GetComponent<ImageTrackable>()->Status() == TrackableStatus::TRACKED; }, 5);
  app->Wait(1);
  app->Shot("store-hunt-held-turned");
  // What the street shows follows the new pose of the same picture.
  const float width = cover->Object()->Parent()->GetComponent<RectTransform>()->Size().x;
  EXPECT_NEAR(cover->Size().x, width / 3, 1);
  EXPECT_EQ(Manager::Instance()->CurStateType(), State::TRACKING_SUCCESS_STATE);
  EXPECT_EQ(server.Count("/cloud/recognize"), sent) << "one result is enough";

  app->Press(Key::P);
  EXPECT_FALSE(RecognitionFrames::Held());
}

}  // namespace
}  // namespace Trovi
