#include <gmock/gmock.h>

#include "journeys/store_hunt_steps.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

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

}  // namespace
}  // namespace Trovi
