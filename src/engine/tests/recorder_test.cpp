#include "engine/media/recorder.h"

#include <filesystem>
#include <optional>

#include <gmock/gmock.h>

#include "engine/scene/time.h"
#include "platform/microphone.h"
#include "platform/process.h"
#include "support/driver.h"
#include "support/file_modes.h"
#include "support/probe_file.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using platform::ProbeFile;
using testing::ElementsAre;

constexpr int kWidth = 160;
constexpr int kHeight = 288;

// Paints each pixel by its column.
template <class Paint>
void Fill(Texture& picture, Paint paint) {
  const std::span<uint8_t> pixels = picture.Pixels();
  for (size_t i = 0; i < pixels.size(); i += 4) {
    const std::array<uint8_t, 4> rgba = paint(static_cast<int>(i / 4 % picture.Width()));
    std::copy(rgba.begin(), rgba.end(), pixels.begin() + static_cast<ptrdiff_t>(i));
  }
}

// A picture whose colour moves with time, like a camera's.
class Colours final : public FrameSource {
 public:
  TexturePtr CurrentFrame() override {
    const auto shade = static_cast<uint8_t>(Time::FrameCount() * 4 % 256);
    Fill(*_picture, [&](int) { return std::array<uint8_t, 4>{shade, 128, static_cast<uint8_t>(255 - shade), 255}; });
    return _picture;
  }

 private:
  TexturePtr _picture = Texture::Create(kWidth, kHeight);
};

// The same picture all along.
struct Still final : FrameSource {
  TexturePtr picture;
  TexturePtr CurrentFrame() override { return picture; }
};

class RecorderTest : public testing::Test, public Tracked {
 protected:
  RecordingSettings Settings(bool sound = true) const {
    return {.width = kWidth,
            .height = kHeight,
            .sampleRate = sound ? 44100 : 0,
            .channels = sound ? 2 : 0,
            .folder = folder.Path()};
  }

  // Records `seconds` of the sources, frame by frame, and gives the finished file's path.
  std::string Record(const RecordingSettings& settings, std::shared_ptr<FrameSource> pictures, double seconds,
                     bool muted = false, bool withSound = true) {
    std::optional<std::string> arrived;
    auto recorder = std::make_unique<VideoRecorder>(
        settings, VideoRecorder::Completion(this, [&](std::string path) { arrived = std::move(path); }));
    const RecordingClock clock;
    CameraInput camera(*recorder, {pictures}, clock);
    microphone->Start(44100);
    std::optional<AudioInput> audio;
    if (withSound) audio.emplace(*recorder, microphone, clock);
    if (audio) audio->SetMuted(muted);
    while (clock.Seconds() < seconds) {
      driver.Step();
      camera.Tick();
      if (audio) audio->Tick();
    }
    figures = recorder->GetFigures();
    recorder->Dispose();
    driver.WaitUntil([&] { return arrived.has_value(); }, 10);
    return arrived.value_or("never came");
  }

  Driver driver;
  platform::TempFolder folder;
  std::shared_ptr<platform::Microphone> microphone = platform::MakeSynthesisedMicrophone();
  VideoRecorder::Figures figures;
};

// The file has the clock's length, picture and sound in step, the voice audible, and no frame slot went empty.
TEST_F(RecorderTest, RecordsPicturesAndSoundForTheClocksLength) {
  const std::string path = Record(Settings(), std::make_shared<Colours>(), 2.0);
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(std::filesystem::path(path).parent_path(), std::filesystem::path(folder.Path()));
  const platform::Probe probe = ProbeFile(path);
  EXPECT_THAT(probe.streams, ElementsAre("video", "audio"));
  EXPECT_NEAR(probe.seconds, 2.0, 0.1);
  EXPECT_NEAR(probe.videoSeconds, probe.audioSeconds, 0.05);
  EXPECT_GT(platform::LoudestSound(path), -30);
  EXPECT_EQ(figures.framesDropped, 0);
  EXPECT_NEAR(figures.framesWritten, 60, 1);
  EXPECT_LT(figures.largestDriftMs, 40);
}

// Pictures come faster than the encoder takes them, as on a busy phone: those it has no room for are dropped, but the
// newest ends the file, so the picture track still runs to the recording's end and meets its sound.
TEST_F(RecorderTest, ABusyEncoderStillEndsThePicturesWithTheRecording) {
  std::optional<std::string> arrived;
  VideoRecorder recorder(Settings(), VideoRecorder::Completion(this, [&](std::string path) { arrived = path; }));
  const TexturePtr picture = Texture::Create(kWidth, kHeight);
  Fill(*picture, [](int column) { return std::array<uint8_t, 4>{static_cast<uint8_t>(column), 90, 200, 255}; });
  constexpr int kFrames = 90;
  for (int frame = 0; frame < kFrames; ++frame) recorder.CommitFrame(*picture, frame / 30.0);
  ASSERT_GT(recorder.GetFigures().framesDropped, 0) << "the encoder kept up, so this shows nothing";
  recorder.Dispose();
  driver.WaitUntil([&] { return arrived.has_value(); }, 30);
  const platform::Probe probe = ProbeFile(arrived.value_or("never came"));
  EXPECT_NEAR(probe.videoSeconds, kFrames / 30.0, 0.1);
  EXPECT_NEAR(probe.videoSeconds, probe.audioSeconds, 0.1);
}

// Muted, or with no sound input at all, the track is silence of the same length; without sound settings there is
// no track.
TEST_F(RecorderTest, SilenceKeepsTheSoundTrackAndNoSoundSettingsLeaveItOut) {
  struct Case {
    bool sound, muted, input;
    std::vector<std::string> streams;
    bool audible;
  };
  for (const Case& c :
       {Case{true, true, true, {"video", "audio"}, false}, Case{true, false, false, {"video", "audio"}, false},
        Case{false, false, true, {"video"}, false}}) {
    const std::string path = Record(Settings(c.sound), std::make_shared<Colours>(), 1.0, c.muted, c.input);
    const platform::Probe probe = ProbeFile(path);
    EXPECT_EQ(probe.streams, c.streams) << c.muted << c.input;
    EXPECT_NEAR(probe.seconds, 1.0, 0.1);
    if (c.sound) {
      EXPECT_NEAR(probe.audioSeconds, probe.videoSeconds, 0.05);
    }
    EXPECT_LT(platform::LoudestSound(path), -60);
  }
}

// A picture of another shape fills the frame: a wide one loses its sides, which the ffmpeg program confirms by
// averaging the first frame down to one pixel.
TEST_F(RecorderTest, APictureOfAnotherShapeIsCroppedToFill) {
  auto still = std::make_shared<Still>();
  still->picture = Texture::Create(480, 160);
  Fill(*still->picture, [](int x) {
    return x < 160 || x >= 320 ? std::array<uint8_t, 4>{255, 0, 0, 255} : std::array<uint8_t, 4>{0, 255, 0, 255};
  });
  const std::string path = Record(Settings(false), still, 0.5);
  const auto pixel = platform::RunProgram({"ffmpeg", "-v", "error", "-i", path, "-frames:v", "1", "-vf", "scale=1:1",
                                           "-f", "rawvideo", "-pix_fmt", "rgb24", "-"});
  ASSERT_TRUE(pixel);
  ASSERT_EQ(pixel->size(), 3u);
  EXPECT_LT(static_cast<uint8_t>((*pixel)[0]), 40);
  EXPECT_GT(static_cast<uint8_t>((*pixel)[1]), 200);
}

// The recording and the folders made for it are the owner's alone from the start, whatever the process's mask.
TEST_F(RecorderTest, TheFileAndItsFoldersAreTheOwnersAlone) {
  const platform::OpenMask mask;
  RecordingSettings settings = Settings();
  settings.folder = folder / "MakeVideo/segments";
  const std::string path = Record(settings, std::make_shared<Colours>(), 0.3);
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(platform::ModeOf(path), 0600u);
  EXPECT_EQ(platform::ModeOf(folder / "MakeVideo"), 0700u);
  EXPECT_EQ(platform::ModeOf(settings.folder), 0700u);
}

// A folder that cannot be written, or a recording that got no picture, gives an empty path and leaves no file.
TEST_F(RecorderTest, AFileThatCannotBeWrittenOrHoldsNoPictureGivesNoPath) {
  EXPECT_EQ(Record(Settings(), std::make_shared<Still>(), 0.5), "");
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));

  const std::string blocked = folder / "a file";
  platform::RunProgram({"touch", blocked});
  RecordingSettings settings = Settings();
  settings.folder = blocked + "/inside";
  EXPECT_EQ(Record(settings, std::make_shared<Colours>(), 0.2), "");

  EXPECT_THROW(VideoRecorder({.width = 161, .height = 288}, {}), std::invalid_argument);
}

}  // namespace
}  // namespace engine
