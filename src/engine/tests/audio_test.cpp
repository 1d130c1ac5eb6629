/*
 * Checks sound from samples to clips: the mixer's arithmetic on a few hand-made values, an
 * AudioSource's playhead as a Driver moves time, and the decoding and loading of clips. The clips
 * made here are tiny and slow, at 10 values a second, so that positions can be worked out by hand.
 */
#include <map>

#include <gmock/gmock.h>

#include "engine/scene/codecs.h"
#include "engine/scene/mixer.h"
#include "engine/scene/resources.h"
#include "engine/scene/time.h"
#include "support/driver.h"

namespace engine {
namespace {

using testing::ElementsAre;

AudioClipPtr Clip(std::vector<int16_t> values, int rate) {
  return std::make_shared<AudioClip>(AudioClip::Samples{std::move(values), 1, rate}, "");
}

// The mix interleaves left and right, hence every second value. Each call goes on from where the
// last one left the voices.
std::vector<int16_t> LeftChannel(Mixer& mixer, size_t frames) {
  std::vector<int16_t> both(2 * frames), left;
  mixer.Mix(both, 10);
  for (size_t i = 0; i < frames; ++i) left.push_back(both[2 * i]);
  return left;
}

TEST(Mixer, AppliesVolumePitchAndLoopAndClipsTheSum) {
  Mixer mixer;
  auto voice = std::make_shared<Voice>(Clip({0, 400}, 10));
  voice->volume = 0.5;
  voice->pitch = 0.5;
  voice->loop = true;
  mixer.Add(voice);
  // Half pitch reads positions 0, 0.5, 1, 1.5 and round again; half volume makes them 0, 100, 200,
  // 100. The fourth value lies between the last sample, 400, and the first, across the loop's
  // seam.
  EXPECT_THAT(LeftChannel(mixer, 6), ElementsAre(0, 100, 200, 100, 0, 100));

  const auto loud = std::make_shared<Voice>(Clip({32700, 7}, 10));
  mixer.Add(loud);
  // The looping voice has moved 6 × 0.5 = 3 samples and stands at its second, adding 200: 32700 +
  // 200 is held at the 16-bit limit.
  EXPECT_THAT(LeftChannel(mixer, 1), ElementsAre(32767));
  // Letting go of the voice is enough to silence it in the mixer; what is left is the loud clip's
  // 7, then nothing past its end.
  voice.reset();
  EXPECT_THAT(LeftChannel(mixer, 2), ElementsAre(7, 0));
}

TEST(AudioSource, KeepsTimeWithoutADevice) {
  Driver driver;
  // With scaled time stopped, the playhead must still move.
  Time::SetScale(0);
  const Ref<AudioSource> source = SceneObject::Create("Sound")->AddComponent<AudioSource>();
  source->SetClip(Clip(std::vector<int16_t>(20), 10));
  source->Play();
  driver.Wait(0.5);
  source->Pause();
  driver.Wait(3);
  source->Resume();
  source->SetPitch(2);
  driver.Wait(0.5);
  // 0.5 s at pitch 1 and 0.5 s at pitch 2 make 1.5; the 3 s paused add nothing. Another 0.3 s at
  // pitch 2 passes the end at 2.
  EXPECT_NEAR(source->Playhead(), 1.5, 0.06);
  driver.Wait(0.3);
  EXPECT_FALSE(source->IsPlaying());

  // Looping set after the end does not start the source again; that takes Play.
  source->SetLoop(true);
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  driver.Skip(60);
  EXPECT_TRUE(source->IsPlaying());
  source->SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
}

TEST(AudioSource, PlaysFromAPointAndTakesItRoundALoop) {
  Driver driver;
  const Ref<AudioSource> source = SceneObject::Create("Sound")->AddComponent<AudioSource>();
  source->SetClip(Clip(std::vector<int16_t>(20), 10));  // two seconds
  // In a loop 2.5 wraps to 0.5, but a start before 0 is taken as 0 and not wrapped.
  for (const auto& [loop, from, playhead] : {std::tuple{false, 1.5, 1.5}, {true, 2.5, 0.5}, {true, -3.0, 0.0}}) {
    source->SetLoop(loop);
    source->PlayFrom(from);
    EXPECT_NEAR(source->Playhead(), playhead, 0.02) << from;
    EXPECT_TRUE(source->IsPlaying()) << from;
  }
  source->SetLoop(false);
  source->PlayFrom(5);
  EXPECT_FALSE(source->IsPlaying());
}

TEST(AudioClip, BothDecodersAgreeAndRefuseOtherBytes) {
  Driver driver;
  const AudioClipPtr clip = AudioClip::Load("sounds/common/DropCoinSnd");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Name(), "DropCoinSnd");
  const Bytes file = Resources::LoadBytes("sounds/common/DropCoinSnd.wav").value();
  EXPECT_NEAR(AudioClip(Codecs::DecodeSound(file).value(), "").Length(), clip->Length(), 0.002);
  EXPECT_EQ(AudioClip::Decode(ByteView(file).first(30)), nullptr);
  EXPECT_EQ(AudioClip::Decode(ToBytes("#EXTM3U\nfile:///etc/hostname")), nullptr);
}

// Whether read now or found among the loaded clips, a clip comes on a later frame and is the one Load shares.
TEST(AudioClip, LoadsInTheBackgroundTheClipThatLoadShares) {
  Driver driver;
  Tracked owner;
  std::map<std::string, AudioClipPtr> heard;
  const auto load = [&](const std::string& path) {
    // `path` is copied into the callback because the string made for the call is gone by the time
    // the answer comes.
    AudioClip::LoadInBackground(path, {&owner, [&heard, path](AudioClipPtr clip) { heard[path] = std::move(clip); }});
  };
  load("sounds/common/DropCoinSnd");
  EXPECT_TRUE(heard.empty());
  driver.WaitUntil([&] { return heard.size() == 1; });
  EXPECT_EQ(heard["sounds/common/DropCoinSnd"], AudioClip::Load("sounds/common/DropCoinSnd"));

  heard.clear();
  for (const char* path : {"sounds/common/DropCoinSnd", "sounds/common/Nothing", "../sounds/common/DropCoinSnd"}) {
    load(path);
  }
  EXPECT_TRUE(heard.empty());
  // Failed loads must answer too, with null. The wait on the size proves it, as reading a missing
  // key below would also give null.
  driver.WaitUntil([&] { return heard.size() == 3; });
  EXPECT_EQ(heard["sounds/common/DropCoinSnd"], AudioClip::Load("sounds/common/DropCoinSnd"));
  EXPECT_EQ(heard["sounds/common/Nothing"], nullptr);
  EXPECT_EQ(heard["../sounds/common/DropCoinSnd"], nullptr);
}

}  // namespace
}  // namespace engine
