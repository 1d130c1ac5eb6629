#include "core/sound/sound_center.h"
#include "core/sprite_loader_manager.h"
#include "core/tests/frame_test.h"
#include "engine/scene/audio.h"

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

// The source that an effect plays on takes the effect volume of the moment it plays, and the effect's pitch.
TEST_F(SoundCenterTest, AnEffectSetsItsSourceAsItPlays) {
  const auto sound = SoundCenter::GetInstance();
  for (const bool loop : {false, true}) {
    SCOPED_TRACE(loop ? "looping" : "once");
    const Ref<AudioSource> own = SceneObject::Create("Own")->AddComponent<AudioSource>();
    sound->SetEffectSndVolume(0.8f);
    sound->PlaySound("sounds/arview/Hit",
                     {.b_loop = loop, .f_delayTime = 1, .f_pitchValue = 1.5f, .assignAudioSource = own});
    sound->SetEffectSndVolume(0.3f);
    driver.WaitUntil([&] { return own->Pitch() == 1.5f; }, 5);
    EXPECT_FLOAT_EQ(own->Volume(), 0.3f);
    EXPECT_EQ(sound->IsPlayEffectSnd(), loop);
  }
  sound->StopSound();
}

// Music counts as started only once its callback has run, so a pause from inside the first one is not yet heard.
TEST_F(SoundCenterTest, TheFirstMusicCountsAsStartedAfterItsCallback) {
  const auto sound = SoundCenter::GetInstance();
  sound->BGPlaySound(kMainMusic, {.b_asyncFlag = false, .callbackFunc = {this, [&] { sound->BGPauseSound(true); }}});
  EXPECT_TRUE(sound->IsPlayBGSnd());
  EXPECT_TRUE(sound->BGMPlay());
}

// The sound centre's own sources, in the order it makes them: effects, music, then the looping effect.
std::vector<Ref<AudioSource>> SourcesOf(const Ref<SoundCenter>& sound) {
  return sound->Object()->GetComponentsInChildren<AudioSource>();
}

TEST_F(SoundCenterTest, ASecondLoopingEffectReplacesTheFirstOnTheOneLoopingSource) {
  const auto sound = SoundCenter::GetInstance();
  sound->PlaySound("sounds/arview/InBattle", {.b_loop = true});
  sound->PlaySound("sounds/arview/Countdown", {.b_loop = true});
  const auto sources = SourcesOf(sound);
  ASSERT_EQ(sources.size(), 3u);
  EXPECT_EQ(sources[2]->Clip()->Name(), "Countdown");
  EXPECT_TRUE(sources[2]->IsPlaying());
  sound->StopSound();
  EXPECT_FALSE(sound->IsPlayEffectSnd());
}

// Before the first music a pause or a resume does nothing and says nothing. After it, paused music goes on from
// where it stopped, and stopped music starts again from its beginning.
TEST_F(SoundCenterTest, PausingWaitsForTheFirstMusicAndResumesWhereTheMusicStopped) {
  const auto sound = SoundCenter::GetInstance();
  for (const bool pause : {true, false}) sound->BGPauseSound(pause);
  EXPECT_FALSE(driver.Logged("Sound Pause"));

  sound->BGPlaySound(kMainMusic, {.b_asyncFlag = false});
  const Ref<AudioSource> music = SourcesOf(sound)[1];
  driver.Wait(1);
  sound->BGPauseSound(true);
  EXPECT_TRUE(driver.Logged("Sound Pause = True"));
  EXPECT_FALSE(sound->IsPlayBGSnd());
  driver.Wait(2);
  sound->BGPauseSound(false);
  EXPECT_TRUE(driver.Logged("Sound Pause = False"));
  EXPECT_TRUE(sound->IsPlayBGSnd());
  EXPECT_NEAR(music->Playhead(), 1, 0.1);

  sound->BGStopSound();
  sound->BGPauseSound(false);
  EXPECT_TRUE(sound->IsPlayBGSnd());
  EXPECT_NEAR(music->Playhead(), 0, 0.1);
}

TEST_F(SpriteLoaderTest, TheFolderIsLowerCasedAndTheSheetIsNot) {
  EXPECT_EQ(SpriteLoaderManager::GetSprite("ui/atlas/UIMonsterPin/UIMonsterPin", ".png", "Mongle").Name(), "Mongle");
  EXPECT_FALSE(SpriteLoaderManager::GetSprite("ui/atlas/UIMonsterPin/UIMonsterPin", ".png", "Nobody"));
  EXPECT_FALSE(SpriteLoaderManager::GetSprite("ui/atlas/Nothing/Nothing", ".png", "Mongle"));
}

}  // namespace
}  // namespace Trovi
