#include <gmock/gmock.h>

#include "core/older/senario_player.h"
#include "core/tests/frame_test.h"

namespace Trovi {
namespace {

struct HeardEffects final : ScenarioEffects {
  void Play(std::string_view name, Vector3) override { played.emplace_back(name); }
  std::vector<std::string> played;
};

struct SenarioPlayerTest : FrameTest {
  // A player of these steps, its effects heard in `effects`.
  Ref<SenarioPlayer> PlayerOf(std::vector<SenarioPlayer::SenarioData> steps) {
    Provide<ScenarioEffects>(effects);
    const auto player = SceneObject::Create("Senario")->AddComponent<SenarioPlayer>();
    player->SenarioDataArray = std::move(steps);
    return player;
  }
  std::shared_ptr<HeardEffects> effects = std::make_shared<HeardEffects>();
};
using enum SenarioPlayer::PLAY_TYPE;

TEST_F(SenarioPlayerTest, StepsPlayInOrderAtTheirTimesOnePerFrame) {
  const auto player = PlayerOf(
      {{0.5f, EFFECT_TYPE, "spark"}, {0.5f, EFFECT_TYPE, "ring"}, {2, MAX_TYPE, "none"}, {2, EFFECT_TYPE, "burst"}});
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
  const auto player = PlayerOf({{0, EFFECT_TYPE, "now"}, {0, EFFECT_TYPE, "next"}, {1, EFFECT_TYPE, "late"}});
  player->Play();
  EXPECT_THAT(effects->played, testing::ElementsAre("now"));
  driver.Step();
  EXPECT_THAT(effects->played, testing::ElementsAre("now", "next"));
  driver.Wait(1);
  EXPECT_THAT(effects->played, testing::ElementsAre("now", "next", "late"));
}

TEST_F(SenarioPlayerTest, AnEarlierTimeAfterALaterOnePlaysOnTheNextFrameAndPlayRestartsAMidwayScript) {
  const auto player = PlayerOf({{0.5f, EFFECT_TYPE, "late"}, {0.1f, EFFECT_TYPE, "early"}, {5, EFFECT_TYPE, "end"}});
  player->Play();
  driver.WaitUntil([&] { return !effects->played.empty(); }, 2);
  ASSERT_THAT(effects->played, testing::ElementsAre("late"));
  driver.Step();
  EXPECT_THAT(effects->played, testing::ElementsAre("late", "early"));
  player->Play();
  EXPECT_EQ(player->CurrentIndex(), 0);
  driver.Wait(0.45);
  EXPECT_EQ(effects->played.size(), 2u);
  driver.WaitUntil([&] { return effects->played.size() == 3; }, 2);
  EXPECT_THAT(effects->played, testing::ElementsAre("late", "early", "late"));
}

TEST_F(SenarioPlayerTest, AnAnimationEventShowsTheObjectOnlyForOne) {
  const auto object = SceneObject::Create("Shown");
  const auto utils = object->AddComponent<AnimationUtils>();
  for (const auto& [value, shown] : std::vector<std::pair<int, bool>>{{1, true}, {2, false}, {1, true}, {0, false}}) {
    utils->ObjectActivate(value);
    EXPECT_EQ(object->ActiveSelf(), shown) << value;
  }
}

TEST(CommonTest, AFailMessageIsWhatFollowsTheFirstBar) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"fail|잘못된 요청", "잘못된 요청"}, {"fail|앞|뒤", "앞뒤"}, {"막대 없음", ""}, {"끝|", ""}};
  for (const auto& [text, message] : cases) EXPECT_EQ(Common::ReturnFailMessageFromPacket(text), message) << text;
}

}  // namespace
}  // namespace Trovi
