#include <gmock/gmock.h>

#include "core/older/senario_player.h"
#include "core/tests/frame_test.h"

namespace Trovi {
namespace {

struct HeardEffects final : ScenarioEffects {
  bool Play(std::string_view name, Vector3) override {
    played.emplace_back(name);
    return true;
  }
  std::vector<std::string> played;
};

using SenarioPlayerTest = FrameTest;

TEST_F(SenarioPlayerTest, StepsPlayInOrderAtTheirTimesOnePerFrame) {
  const auto effects = std::make_shared<HeardEffects>();
  Provide<ScenarioEffects>(effects);
  const auto player = SceneObject::Create("Senario")->AddComponent<SenarioPlayer>();
  using enum SenarioPlayer::PLAY_TYPE;
  player->SenarioDataArray = {
      {0.5f, EFFECT_TYPE, "spark"}, {0.5f, EFFECT_TYPE, "ring"}, {2, MAX_TYPE, "none"}, {2, EFFECT_TYPE, "burst"}};
  player->Play();
  driver.Wait(0.45);
  EXPECT_TRUE(effects->played.empty());
  driver.Wait(0.1);
  EXPECT_THAT(effects->played, testing::ElementsAre("spark", "ring"));
  driver.Wait(1.6);
  EXPECT_THAT(effects->played, testing::ElementsAre("spark", "ring", "burst"));
  EXPECT_FALSE(player->IsPlaying());
  player->Play();  // from the start again
  driver.Wait(0.6);
  EXPECT_EQ(effects->played.size(), 5u);
}

TEST_F(SenarioPlayerTest, AStepDueAtOnceIsPlayedInsidePlayAndTheNextOnTheFollowingFrame) {
  const auto effects = std::make_shared<HeardEffects>();
  Provide<ScenarioEffects>(effects);
  const auto player = SceneObject::Create("Senario")->AddComponent<SenarioPlayer>();
  using enum SenarioPlayer::PLAY_TYPE;
  player->SenarioDataArray = {{0, EFFECT_TYPE, "now"}, {0, EFFECT_TYPE, "next"}, {1, EFFECT_TYPE, "late"}};
  player->Play();
  EXPECT_THAT(effects->played, testing::ElementsAre("now"));
  driver.Step();
  EXPECT_THAT(effects->played, testing::ElementsAre("now", "next"));
  driver.Wait(1);
  EXPECT_THAT(effects->played, testing::ElementsAre("now", "next", "late"));
}

TEST(CommonTest, AFailMessageIsWhatFollowsTheFirstBar) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"fail|잘못된 요청", "잘못된 요청"}, {"fail|앞|뒤", "앞뒤"}, {"막대 없음", ""}, {"끝|", ""}};
  for (const auto& [text, message] : cases) EXPECT_EQ(Common::ReturnFailMessageFromPacket(text), message) << text;
}

}  // namespace
}  // namespace Trovi
