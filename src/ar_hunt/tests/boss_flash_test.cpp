/*
 * Checks the rim flash first by itself, frame by frame on a bare model, then in a boss hunt, where
 * a pressed marker and the boss's damage state must each light it. All tests read the model's
 * "flash" property, which EdgeFlashEffect drives.
 */
#include <vector>

#include "ar_hunt/effects/effect_base.h"
#include "ar_hunt/module.h"
#include "ar_hunt/monsters/ar_view_boss_monster.h"
#include "ar_hunt/monsters/ar_view_monster_base.h"
#include "ar_hunt/tests/hunt_test.h"
#include "core/module.h"
#include "core/util/util.h"
#include "support/driver.h"

namespace Trovi {
namespace {

TEST(EdgeFlash, LightsTheRimThreeTimesForAFrameEachWithEqualDarkGaps) {
  // Without the app fixture, the modules are registered here, before the scene text names the
  // script.
  RegisterCoreModule();
  RegisterArHuntModule();
  Driver driver;
  const Ref<SceneObject> model = driver.Show(R"(import kit3d
      Animator { script: "EdgeFlashEffect"; Sphere { color: "#E03E3E" } })");
  const Ref<EdgeFlashEffect> flash = model->Require<EdgeFlashEffect>();
  const Color gold{1, 0.8f, 0.2f, 1};
  flash->flashColor = gold;
  flash->Flash();
  std::vector<float> seen;
  // Each value is read before the step, so the first is the state Flash() leaves at once. The two
  // extra dark frames at the end show that no fourth flash follows.
  for (int frame = 0; frame < 8; ++frame) {
    seen.push_back(model->Get("flash").AsFloat());
    driver.Step();
  }
  EXPECT_EQ(seen, (std::vector<float>{1, 0, 1, 0, 1, 0, 0, 0}));
  EXPECT_EQ(Color::FromArgb(model->Get("flashColor").AsString()).ToArgb(), gold.ToArgb());
}

class BossFlashTest : public HuntTest {};

TEST_F(BossFlashTest, AHitOnTheBossLightsHisRim) {
  StartBossEvent();
  FindAndTapMonster();
  WaitForBattle();
  const Ref<SceneObject> model = Util::GetChildObject(game->MonsterObject->Object(), "Model");
  ASSERT_TRUE(model->GetComponent<EdgeFlashEffect>());
  // Dark before the press, so the light seen afterwards comes from the hit.
  EXPECT_EQ(model->Get("flash").AsFloat(), 0);
  // The damage clip no longer lights him: only the rim flash reaches full.
  PressMarkerAt(0.45f);
  app->WaitUntil([&] { return model->Get("flash").AsFloat() >= 1; }, 1);
}

// A beaten counter attack plays his hit, and his rim lights.
TEST_F(BossFlashTest, ABeatenCounterAttackLightsHisRim) {
  StartBossEvent();
  const Ref<ARViewBossMonster> boss = game->MonsterObject.As<ARViewBossMonster>();
  ASSERT_TRUE(boss);
  const Ref<SceneObject> model = Util::GetChildObject(boss->Object(), "Model");
  // The damage state is entered directly, with no battle or marker needed.
  boss->ChangeState(ARViewBossMonster::AnimationState::DAMAGE_STATE, "");
  app->WaitUntil([&] { return model->Get("flash").AsFloat() >= 1; }, 1);
}

}  // namespace
}  // namespace Trovi
