#include <cstring>
#include <thread>

#include <gmock/gmock.h>

#include "core/tests/frame_test.h"
#include "engine/base/per_run.h"
#include "engine/scene/mixer.h"
#include "platform/files.h"
#include "platform/microphone.h"
#include "platform/process.h"
#include "support/probe_file.h"
#include "video_maker/wav/audio_capture.h"
#include "video_maker/wav/save_load_wav.h"

namespace Trovi {
namespace {

using testing::ElementsAre;

uint32_t Little(const Bytes& file, size_t at, int bytes) {
  uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) value |= static_cast<uint32_t>(file.at(at + i)) << (8 * i);
  return value;
}

// What ffprobe reads in a WAV file's header: "rate,channels,seconds".
std::string Probe(const std::string& path) {
  return RunProgram({"ffprobe", "-v", "error", "-show_entries", "stream=sample_rate,channels:format=duration", "-of",
                     "csv=p=0", path})
      .value_or("unreadable");
}

// A tone on both channels, one sample frame after another.
std::vector<float> Tone(int frames, int channels) {
  std::vector<float> samples;
  for (int i = 0; i < frames; ++i) {
    for (int c = 0; c < channels; ++c) samples.push_back(0.25f + 0.1f * c);
  }
  return samples;
}

class WavTest : public FrameTest {
 protected:
  Ref<SceneObject> Holder() { return driver.Show("Item { objectName: \"WavHolder\" }"); }
  std::string Folder() const { return Use<DataFolders>().persistent; }
};

TEST_F(WavTest, SamplesAreScaledTruncatedAndClamped) {
  const std::vector<std::pair<float, int16_t>> cases = {{1.f, 32767},  {-1.f, -32767}, {0.5f, 16383}, {-0.5f, -16383},
                                                        {0.00001f, 0}, {3.f, 32767},   {-3.f, -32767}};
  for (const auto& [value, pcm] : cases) EXPECT_EQ(WavFormat::ToPcm(value), pcm) << value;
}

// A stereo second at 48,000 Hz, fed from another thread as the sound thread would.
TEST_F(WavTest, TheRendererStatesTheRateTheSoundCameAt) {
  auto renderer = Holder()->AddComponent<QuarnoAudioRenderer>();
  driver.Step();
  renderer->StartRecordAudio();
  std::thread([&] {
    const std::vector<float> buffer = Tone(480, 2);
    for (int i = 0; i < 100; ++i) renderer->Listener().lock()->OnAudioFilterRead(buffer, 2, 48000);
  }).join();
  const std::string path = Folder() + "/render.wav";
  std::vector<std::string> outcome;
  renderer->SaveRecordAudio(
      path, {this, [&](bool ok, std::string message) { outcome.push_back(ok ? "ok" : "failed " + message); }});
  EXPECT_THAT(outcome, ElementsAre("ok"));
  const Bytes file = Files::Read(path);
  ASSERT_EQ(file.size(), 44u + 192'000);
  EXPECT_EQ(std::memcmp(file.data(), "RIFF", 4), 0);
  EXPECT_EQ(Little(file, 4, 4), 36u + 192'000);
  EXPECT_EQ(Little(file, 22, 2), 2u);
  EXPECT_EQ(Little(file, 24, 4), 48'000u);
  EXPECT_EQ(Little(file, 28, 4), 192'000u);
  EXPECT_EQ(Little(file, 32, 2), 4u);
  EXPECT_EQ(Little(file, 40, 4), 192'000u);
  EXPECT_EQ(Probe(path), "48000,2\n1.000000\n");
  // Saving cleared the segments.
  EXPECT_EQ(renderer->Save("").State, static_cast<int>(QuarnoAudioRenderer::Status::FAIL));
}

// The renderer hears the engine's mixer on the mixer's own thread: the samples it keeps are those that were played.
TEST_F(WavTest, TheRendererHearsWhatTheMixerPlays) {
  auto renderer = Holder()->AddComponent<QuarnoAudioRenderer>();
  driver.Step();
  Mixer mixer;
  mixer.Listen(renderer->Listener());
  AudioClip::Samples tone{.values = std::vector<int16_t>(44100 * 2, 8192), .channels = 2, .rate = 44100};
  const auto voice = std::make_shared<Voice>(std::make_shared<AudioClip>(tone, "tone"));
  mixer.Add(voice);
  renderer->StartRecordAudio();
  std::vector<int16_t> played(882 * 2);
  std::thread([&] {
    for (int i = 0; i < 5; ++i) mixer.Mix(played, 44100);
  }).join();
  const std::string path = Folder() + "/mixed.wav";
  ASSERT_EQ(renderer->Save(path).State, static_cast<int>(QuarnoAudioRenderer::Status::SUCCESS));
  const Bytes file = Files::Read(path);
  EXPECT_EQ(Little(file, 40, 4), 5u * 882 * 2 * 2);
  EXPECT_EQ(Little(file, 24, 4), 44'100u);
  EXPECT_EQ(static_cast<int16_t>(Little(file, 44, 2)), 8191);  // 8192 / 32768 · 32767, truncated
}

TEST_F(WavTest, TheRendererKeepsSegmentsApartAndSaysWhyItCannotSave) {
  auto renderer = Holder()->AddComponent<QuarnoAudioRenderer>();
  driver.Step();
  using Status = QuarnoAudioRenderer::Status;
  const QuarnoAudioRenderer::Result none = renderer->Save("");
  EXPECT_EQ(none.State, static_cast<int>(Status::FAIL));
  EXPECT_EQ(none.Message, "");
  driver.WaitForText("stream is null or length zero");

  renderer->StartRecordAudio();
  renderer->PauseRecordAudio();
  renderer->Listener().lock()->OnAudioFilterRead(Tone(10, 2), 2, 44100);  // paused: not kept
  const QuarnoAudioRenderer::Result empty = renderer->Save("");
  EXPECT_EQ(empty.State, static_cast<int>(Status::FAIL));
  EXPECT_EQ(empty.Message, "There is no audio data to save!");

  renderer->StartRecordAudio();
  renderer->Listener().lock()->OnAudioFilterRead(Tone(100, 1), 1, 22050);
  renderer->PauseRecordAudio();
  renderer->StartRecordAudio();
  renderer->Listener().lock()->OnAudioFilterRead(Tone(300, 1), 1, 22050);
  renderer->RemovePrevSegment();
  const std::string path = Folder() + "/segments.wav";
  EXPECT_EQ(renderer->Save(path).State, static_cast<int>(Status::SUCCESS));
  const Bytes file = Files::Read(path);
  EXPECT_EQ(Little(file, 40, 4), 200u);  // the two empty segments and the first tone; the second is gone
  EXPECT_EQ(Little(file, 24, 4), 22'050u);
}

// Frames are cut whole: a stereo frame with sound on one channel only stays, so left and right keep their places.
TEST_F(WavTest, TrimmingCutsWholeQuietFrames) {
  const WavClip clip{.samples = {0, 0, 0, 0.5f, 0.2f, -0.2f, 0, 0.1f, 0, 0, 0, 0}, .channels = 2, .rate = 8000};
  const WavClip trimmed = WavFormat::TrimSilence(clip, 0);
  EXPECT_THAT(trimmed.samples, ElementsAre(0, 0.5f, 0.2f, -0.2f, 0, 0.1f));
  EXPECT_EQ(trimmed.name, "TempClip");
  EXPECT_EQ(trimmed.rate, 8000);

  auto store = Holder()->AddComponent<SaveLoadWav>();
  store->Save("silence", WavClip{.samples = std::vector<float>(500, 0.f)}, true);
  const Bytes file = Files::Read(Folder() + "/silence.wav");
  EXPECT_EQ(file.size(), 44u);
  EXPECT_EQ(Little(file, 40, 4), 0u);
}

TEST_F(WavTest, PathsGetTheirEndingAndTheDataFolder) {
  EXPECT_EQ(SaveLoadWav::GetPath("voice"), Folder() + "/voice.wav");
  EXPECT_EQ(SaveLoadWav::GetPath("voice.wav"), Folder() + "/voice.wav");
  EXPECT_EQ(SaveLoadWav::GetPath("/elsewhere/v.wav"), "/elsewhere/v.wav");
  EXPECT_EQ(SaveLoadWav::GetPath("/elsewhere/v"), "/elsewhere/v.wav");
}

TEST_F(WavTest, TheVoiceStoreUndoesResetsAndLoadsBack) {
  const Ref<SceneObject> holder = Holder();
  auto store = holder->AddComponent<SaveLoadWav>();
  store->RemovePrevSegment();  // nothing to undo
  const WavClip voice{.samples = Tone(4410, 1), .channels = 1, .rate = 44100};
  store->SavePartAudio(voice, "unused");
  driver.Step();
  store->SavePartAudio(voice, "unused");
  ASSERT_EQ(store->SavedPaths().size(), 2u);
  const std::string first = store->SavedPaths()[0];
  const std::string second = store->SavedPaths()[1];
  EXPECT_EQ(Probe(first), "44100,1\n0.100000\n");
  store->RemovePrevSegment();
  EXPECT_FALSE(Files::Exists(second));
  EXPECT_TRUE(Files::Exists(first));

  auto source = holder->AddComponent<AudioSource>();
  store->StartRoutine(store->Load(first, source));
  driver.Step(2);
  ASSERT_TRUE(source->Clip());
  EXPECT_EQ(source->Clip()->FrameCount(), 4410u);

  store->Reset();
  EXPECT_TRUE(store->SavedPaths().empty());
  EXPECT_TRUE(Files::List(SaveLoadWav::WavFolder()).empty());
}

// The largest sample of a mono 16-bit file between two times.
int LoudestSample(const Bytes& file, int rate, double from, double to) {
  int loudest = 0;
  for (auto frame = static_cast<size_t>(from * rate); frame < static_cast<size_t>(to * rate); ++frame) {
    loudest = std::max(loudest, std::abs(static_cast<int16_t>(Little(file, 44 + 2 * frame, 2))));
  }
  return loudest;
}

// The whole clip is saved: what the microphone said, then silence to its full length. The recording outlasts what
// the microphone keeps, and its start is still there.
TEST_F(WavTest, TheMicrophoneIsSavedAtItsFullLength) {
  auto capture = Holder()->AddComponent<RecMicAudio>();
  capture->maxLength = 4;
  capture->StartRecording();
  driver.Wait(3);
  const std::string path = Folder() + "/voice.wav";
  capture->StopRecording(path);
  EXPECT_FALSE(Use<Microphone>().IsRecording());  // it began the capture, so it ends it
  EXPECT_EQ(Probe(path), "44100,1\n4.000000\n");
  EXPECT_GT(LoudestSound(path), -40);
  const Bytes file = Files::Read(path);
  EXPECT_GT(LoudestSample(file, 44100, 0, 1), 1000) << "the first second is kept";
  EXPECT_EQ(LoudestSample(file, 44100, 3.1, 4), 0) << "silence after the recording";
}

// A second of pictures' time with half a second of sound: the rest is silence, to the whole second.
TEST_F(WavTest, SystemSoundIsSavedToWholeSeconds) {
  auto capture = Holder()->AddComponent<RecSystemAudio>();
  driver.Step();
  EXPECT_FALSE(capture->Enabled());
  capture->Listener().lock()->OnAudioFilterRead(Tone(100, 2), 2, 8000);  // before the start: not kept
  capture->StartRecording();
  capture->Listener().lock()->OnAudioFilterRead(Tone(4000, 2), 2, 8000);
  driver.Wait(0.5);
  const std::string path = Folder() + "/system.wav";
  capture->StopRecording(path);
  EXPECT_FALSE(capture->Enabled());
  EXPECT_EQ(Probe(path), "8000,2\n1.000000\n");
  const Bytes file = Files::Read(path);
  EXPECT_EQ(static_cast<int16_t>(Little(file, 44, 2)), WavFormat::ToPcm(0.25f));
  EXPECT_EQ(Little(file, 44 + 4000 * 4, 2), 0u);
}

}  // namespace
}  // namespace Trovi
