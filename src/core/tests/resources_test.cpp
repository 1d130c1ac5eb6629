#include "core/sound/sound_center.h"
#include "core/sprite_loader_manager.h"
#include "core/tests/frame_test.h"

namespace Trovi {
namespace {

using testing::ElementsAre;

using SoundCenterTest = FrameTest;
using SpriteLoaderTest = FrameTest;

constexpr char kMainMusic[] = "Sounds/BGM/rpg_19_loop";
constexpr char kBattleMusic[] = "sounds/arview/battle_01_loop";

TEST_F(SoundCenterTest, OnlyTheLastRequestPlaysAndPlayingMusicGoesOn) {
  const auto sound = SoundCenter::GetInstance();
  sound->BGPauseSound(false);
  EXPECT_FALSE(sound->IsPlayBGSnd());
  sound->BGPlaySound(kBattleMusic, {.f_delayTime = 1, .callbackFunc = Note("overtaken")});
  sound->BGPlaySound(kMainMusic, {.callbackFunc = Note("main")});
  driver.Wait(2);
  EXPECT_TRUE(sound->IsPlayBGSnd());
  sound->BGPlaySound(kMainMusic, {.callbackFunc = Note("again")});
  driver.Wait(1);
  sound->BGPlaySound(kBattleMusic, {.f_delayTime = 1});
  sound->BGPlaySound(kBattleMusic, {.callbackFunc = Note("battle")});
  driver.Wait(2);
  EXPECT_THAT(heard, ElementsAre("main", "battle"));
}

TEST_F(SoundCenterTest, OnlyTheLoopingEffectCountsAsPlaying) {
  const auto sound = SoundCenter::GetInstance();
  PlayClickSound();
  sound->PlaySound("sounds/nothing");
  sound->PlaySound("sounds/arview/Hit", {.b_loop = true, .f_delayTime = 1});
  EXPECT_FALSE(sound->IsPlayEffectSnd());
  driver.Wait(5);
  EXPECT_TRUE(sound->IsPlayEffectSnd());
  sound->StopSound();
  EXPECT_FALSE(sound->IsPlayEffectSnd());
}

TEST_F(SpriteLoaderTest, TheFolderIsLowerCasedAndTheSheetIsNot) {
  EXPECT_EQ(SpriteLoaderManager::GetSprite("ui/atlas/UIMonsterPin/UIMonsterPin", ".png", "Mongle").Name(), "Mongle");
  EXPECT_FALSE(SpriteLoaderManager::GetSprite("ui/atlas/UIMonsterPin/UIMonsterPin", ".png", "Nobody"));
  EXPECT_FALSE(SpriteLoaderManager::GetSprite("ui/atlas/Nothing/Nothing", ".png", "Mongle"));
}

}  // namespace
}  // namespace Trovi
