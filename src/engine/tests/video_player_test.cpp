#include "engine/media/video_player.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <thread>

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/media/media_player.h"
#include "engine/ui/raw_image.h"
#include "support/driver.h"
#include "support/temp_folder.h"
#include "support/test_clips.h"

namespace engine {
namespace {

using Event = VideoPlayer::EventType;
using Error = VideoPlayer::ErrorCode;
using testing::ElementsAre;

// A clip with sound, a silent one, one marked as turned and a file of zeros.
class Clips : public platform::TestClips {
 public:
  Clips() {
    Make("clip.mp4",
         "-f lavfi -i testsrc2=size=180x320:rate=30:duration=2 -f lavfi -i sine=frequency=440:duration=2 "
         "-c:v libx264 -pix_fmt yuv420p -c:a aac -shortest");
    Make("silent.mp4", "-f lavfi -i color=c=red:size=160x90:rate=30:duration=1 -c:v libx264 -pix_fmt yuv420p");
    // A red second, then a blue one, with a key frame only at the start.
    Make("red_then_blue.mp4",
         "-f lavfi -i color=c=red:size=64x64:rate=10:duration=1 -f lavfi -i color=c=blue:size=64x64:rate=10:duration=1 "
         "-filter_complex concat=n=2:v=1 -c:v libx264 -g 100 -x264-params scenecut=0 -pix_fmt yuv420p");
    Make("level.mp4", "-f lavfi -i testsrc2=size=320x180:rate=30:duration=1 -c:v libx264 -pix_fmt yuv420p");
    Make("turned.mp4", "-i '" + *this / "level.mp4" + "' -metadata:s:v rotate=90 -c copy");
    Write("broken.mp4", std::string(4096, '\0'));
    // The clip with sound, its picture in a kind of code that no decoder knows.
    std::ifstream in(*this / "clip.mp4", std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    bytes.replace(bytes.find("avc1", 40), 4, "zzzz");
    Write("strange_picture.mp4", bytes);
  }
};

const Clips& SharedClips() {
  static const Clips clips;
  return clips;
}

class VideoPlayerTest : public testing::Test, public Tracked {
 protected:
  VideoPlayerTest() { VideoPlayer::SetOptions({.audioOutputs = "null"}); }

  std::unique_ptr<VideoPlayer> Player() {
    auto player = VideoPlayer::Create();
    player->OnEvent.Add(this, [this](Event event, Error error) {
      events.push_back(event);
      if (error != Error::None) errors.push_back(error);
    });
    return player;
  }

  // Plays in real time, as the decoder does, until `done` holds or ten seconds have gone.
  template <class Done>
  bool Until(std::initializer_list<VideoPlayer*> players, Done done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      for (VideoPlayer* player : players) player->Update();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }
  bool Saw(Event event) const { return std::find(events.begin(), events.end(), event) != events.end(); }

  Driver driver;
  const Clips& clips = SharedClips();
  std::vector<Event> events;
  std::vector<Error> errors;
};

TEST_F(VideoPlayerTest, PlaysAFileWithSoundToItsEndInOrderOfEvents) {
  const auto player = Player();
  player->Open(clips / "clip.mp4", true);
  ASSERT_TRUE(Until({player.get()}, [&] { return Saw(Event::FinishedPlaying) || Saw(Event::Error); }));
  EXPECT_THAT(events, ElementsAre(Event::MetaDataReady, Event::ReadyToPlay, Event::FirstFrameReady, Event::Started,
                                  Event::FinishedPlaying));
  EXPECT_EQ(player->Width(), 180);
  EXPECT_EQ(player->Height(), 320);
  EXPECT_NEAR(player->Duration(), 2, 0.1);
  EXPECT_TRUE(player->HasAudio());
  EXPECT_TRUE(player->IsFinished());
  EXPECT_FALSE(player->IsPlaying());

  const TexturePtr frame = player->Frame();
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->Width(), 180);
  EXPECT_EQ(frame->GetPixel(90, 160).a, 1.0f);

  events.clear();
  player->Close();
  EXPECT_THAT(events, ElementsAre(Event::Closing));
  EXPECT_FALSE(player->IsOpen() || player->Frame());
}

// The loudest sample of a WAV file of 16-bit or float samples, in dB of full scale; nothing when it is neither.
std::optional<double> PeakOfWav(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const auto number = [&](size_t at, size_t size) {
    uint32_t value = 0;
    std::memcpy(&value, bytes.data() + at, size);
    return value;
  };
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return std::nullopt;
  uint32_t tag = 0, bits = 0;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id = bytes.substr(at, 4);
    const size_t size = number(at + 4, 4);
    const size_t body = at + 8;
    if (id == "fmt " && body + 16 <= bytes.size()) {
      tag = number(body, 2);
      bits = number(body + 14, 2);
      if (tag == 0xFFFE && body + 26 <= bytes.size()) tag = number(body + 24, 2);  // the extensible form's own
    }
    if (id == "data") {
      // A file that was not closed yet gives no size; what follows is all samples.
      const size_t end = size == 0 || body + size > bytes.size() ? bytes.size() : body + size;
      double peak = 0;
      if (tag == 1 && bits == 16) {
        for (size_t i = body; i + 2 <= end; i += 2) {
          peak = std::max(peak, std::abs(static_cast<int16_t>(number(i, 2)) / 32768.0));
        }
      } else if (tag == 3 && bits == 32) {
        for (size_t i = body; i + 4 <= end; i += 4) {
          float sample = 0;
          std::memcpy(&sample, bytes.data() + i, 4);
          peak = std::max(peak, std::abs(static_cast<double>(sample)));
        }
      } else {
        return std::nullopt;
      }
      return 20 * std::log10(std::max(peak, 1e-9));
    }
    at = body + size + size % 2;
  }
  return std::nullopt;
}

// The loudest moment of a file's sound as the ffmpeg program measures it, in dB of full scale.
double PeakByFFmpeg(const std::string& file) {
  const std::string command = "ffmpeg -hide_banner -nostats -i '" + file + "' -af volumedetect -f null - 2>&1";
  const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
  char line[512];
  while (output && fgets(line, sizeof line, output.get())) {
    if (const char* at = std::strstr(line, "max_volume: ")) return std::strtod(at + 12, nullptr);
  }
  throw std::runtime_error("ffmpeg measured no sound in " + file);
}

// The sound goes to mpv's file output, which writes it in the working folder, so that a test hears what a phone's
// speaker would be given.
class PlayedSound : public VideoPlayerTest {
 protected:
  PlayedSound() : _before(std::filesystem::current_path()) {
    std::filesystem::current_path(_folder.Path());
    VideoPlayer::SetOptions({.audioOutputs = "pcm"});
  }
  ~PlayedSound() override {
    VideoPlayer::SetOptions({.audioOutputs = "null"});
    std::filesystem::current_path(_before);
  }

  // The loudest sample of the clip played to its end at this volume, muted or not; nothing when mpv wrote no file.
  std::optional<double> PeakPlayed(double volume, bool muted) {
    std::filesystem::remove(_folder / "audiodump.wav");
    events.clear();
    {
      const auto player = Player();
      player->SetVolume(volume);
      player->SetMuted(muted);
      player->Open(clips / "clip.mp4", true);
      EXPECT_TRUE(Until({player.get()}, [&] { return Saw(Event::FinishedPlaying) || Saw(Event::Error); }));
    }
    return PeakOfWav(_folder / "audiodump.wav");
  }

 private:
  platform::TempFolder _folder;
  std::filesystem::path _before;
};

TEST_F(PlayedSound, AtFullVolumeTheSoundIsTheFilesOwnAndItIsQuieterAtHalfAndSilentMuted) {
  const double own = PeakByFFmpeg(clips / "clip.mp4");
  const std::optional<double> full = PeakPlayed(1, false);
  ASSERT_TRUE(full) << "mpv wrote no sound";
  EXPECT_NEAR(*full, own, 1.5);
  const std::optional<double> half = PeakPlayed(0.5, false);
  ASSERT_TRUE(half);
  EXPECT_LT(*half, own - 6);
  EXPECT_GT(*half, own - 40) << "half the volume is still to be heard";
  const std::optional<double> muted = PeakPlayed(1, true);
  ASSERT_TRUE(muted);
  EXPECT_LT(*muted, -90);
}

TEST_F(VideoPlayerTest, SeeksExactlyPausesChangesRateAndLoops) {
  const auto player = Player();
  player->Open(clips / "clip.mp4", false);
  ASSERT_TRUE(Until({player.get()}, [&] { return Saw(Event::FirstFrameReady); }));
  EXPECT_FALSE(Saw(Event::Started));
  EXPECT_FALSE(player->IsPlaying());

  player->Seek(1.5);
  EXPECT_TRUE(Until({player.get()}, [&] { return std::abs(player->Position() - 1.5) < 0.02; }));
  EXPECT_TRUE(Until({player.get()}, [&] { return Saw(Event::FinishedSeeking); }));
  EXPECT_TRUE(Saw(Event::StartedSeeking));
  player->SetRate(2);
  player->SetLooping(true);
  player->Play();
  ASSERT_TRUE(Until({player.get()}, [&] { return Saw(Event::Started); }));
  // Looping, it passes its end and begins again instead of finishing.
  EXPECT_TRUE(Until({player.get()}, [&] { return player->Position() > 0.05 && player->Position() < 1.0; }));
  EXPECT_FALSE(Saw(Event::FinishedPlaying));
  EXPECT_EQ(player->Rate(), 2);
  player->Pause();
  EXPECT_TRUE(Until({player.get()}, [&] { return !player->IsPlaying(); }));
}

// A phone's portrait video is often stored sideways, with a mark that says how to turn it.
TEST_F(VideoPlayerTest, TurnsAPictureMarkedAsTurnedUpright) {
  const auto player = Player();
  player->Open(clips / "turned.mp4", true);
  ASSERT_TRUE(Until({player.get()}, [&] { return Saw(Event::FirstFrameReady) || Saw(Event::Error); }));
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(player->Width(), 320);
  EXPECT_EQ(player->Height(), 180);
  EXPECT_TRUE(player->Rotation() == 90 || player->Rotation() == 270) << player->Rotation();
  ASSERT_TRUE(player->Frame());
  EXPECT_EQ(player->Frame()->Width(), 180);
  EXPECT_EQ(player->Frame()->Height(), 320);
}

// A player opened again goes on with the decoder it has: nothing of the file before may show or be told after it.
TEST_F(VideoPlayerTest, OpenedAgainItTellsAndShowsOnlyTheNewFile) {
  const auto player = Player();
  player->Open(clips / "clip.mp4", true);
  ASSERT_TRUE(Until({player.get()}, [&] { return Saw(Event::Started); }));

  // Every frame seen from each opening on has the new file's size, and its events come in order.
  const auto opens = [&](const std::string& file, bool autoPlay, int width, int height, Event last) {
    events.clear();
    player->Open(clips / file, autoPlay);
    bool onlyNew = true;
    const bool came = Until({player.get()}, [&] {
      if (const TexturePtr frame = player->Frame()) onlyNew &= frame->Width() == width && frame->Height() == height;
      return Saw(last) || Saw(Event::Error);
    });
    EXPECT_TRUE(came && onlyNew) << file;
  };
  opens("turned.mp4", true, 180, 320, Event::Started);
  // Turning the picture as it starts may make mpv seek to where it is.
  std::erase_if(events, [](Event event) { return event == Event::StartedSeeking || event == Event::FinishedSeeking; });
  EXPECT_THAT(events, ElementsAre(Event::Closing, Event::MetaDataReady, Event::ReadyToPlay, Event::FirstFrameReady,
                                  Event::Started));
  opens("silent.mp4", false, 160, 90, Event::FirstFrameReady);
  EXPECT_THAT(events, ElementsAre(Event::Closing, Event::MetaDataReady, Event::ReadyToPlay, Event::FirstFrameReady));
  EXPECT_GT(player->Frame()->GetPixel(80, 45).r, 0.8f);
  EXPECT_FALSE(player->HasAudio());
  EXPECT_EQ(player->Rotation(), 0);
  EXPECT_NEAR(player->Duration(), 1, 0.1);
  // Paused at its first frame, it neither starts nor finishes.
  const auto settled = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
  Until({player.get()}, [&] { return std::chrono::steady_clock::now() > settled; });
  EXPECT_THAT(events, ElementsAre(Event::Closing, Event::MetaDataReady, Event::ReadyToPlay, Event::FirstFrameReady));
  EXPECT_TRUE(errors.empty());
  // A file of the same size again still shows its picture.
  opens("silent.mp4", true, 160, 90, Event::Started);
  EXPECT_GT(player->Frame()->GetPixel(80, 45).r, 0.8f);

  player->Open(clips / "broken.mp4", true);
  ASSERT_TRUE(Until({player.get()}, [&] { return !errors.empty(); }));
  EXPECT_THAT(errors, ElementsAre(Error::LoadFailed));
  EXPECT_FALSE(player->Frame());
}

TEST_F(VideoPlayerTest, RefusesWhatIsNotAFileOrAnHttpAddressAndReportsABrokenFile) {
  for (const std::string source :
       {"file:///etc/passwd", "ftp://example.com/a.mp4", "av://lavfi:testsrc", "/no/such/clip.mp4", ""}) {
    EXPECT_FALSE(IsPlayableSource(source)) << source;
  }
  EXPECT_TRUE(IsPlayableSource("HTTPS://example.com/a.mp4"));
  EXPECT_TRUE(IsPlayableSource(clips / "clip.mp4"));

  const auto player = Player();
  player->Open("file:///etc/passwd", true);
  EXPECT_THAT(errors, ElementsAre(Error::NotAllowed));
  EXPECT_FALSE(player->IsOpen());

  errors.clear();
  player->Open(clips / "broken.mp4", true);
  ASSERT_TRUE(Until({player.get()}, [&] { return !errors.empty(); }));
  EXPECT_THAT(errors, ElementsAre(Error::LoadFailed));
  EXPECT_FALSE(Saw(Event::FirstFrameReady));
}

// Answers every request on loopback with the same text, until it ends.
class OneTextServer {
 public:
  explicit OneTextServer(std::string text) : _text(std::move(text)) {
    _socket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    bind(_socket, reinterpret_cast<sockaddr*>(&address), size);
    listen(_socket, 8);
    getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size);
    _port = ntohs(address.sin_port);
    _thread = std::thread([this] { Serve(); });
  }
  ~OneTextServer() {
    shutdown(_socket, SHUT_RDWR);
    close(_socket);
    _thread.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port); }

 private:
  void Serve() {
    for (int client; (client = accept(_socket, nullptr, nullptr)) >= 0; close(client)) {
      char request[4096];
      if (read(client, request, sizeof request) <= 0) continue;
      const std::string answer = "HTTP/1.1 200 OK\r\nContent-Type: application/vnd.apple.mpegurl\r\nContent-Length: " +
                                 std::to_string(_text.size()) + "\r\nConnection: close\r\n\r\n" + _text;
      if (write(client, answer.data(), answer.size()) < 0) continue;
    }
  }

  std::string _text;
  int _socket = -1;
  int _port = 0;
  std::thread _thread;
};

// An address on the web is a video or an error: a playlist there that names a file of the phone plays nothing.
TEST_F(VideoPlayerTest, APlaylistAtAnAddressIsAnErrorAndNeverReachesALocalFile) {
  const OneTextServer server("#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:2\n#EXTINF:2.0,\nfile://" +
                             (clips / "clip.mp4") + "\n#EXT-X-ENDLIST\n");
  const auto player = Player();
  player->Open(server.Url() + "/contents/live/videos/clip.m3u8", true);
  ASSERT_TRUE(Until({player.get()}, [&] { return !errors.empty(); }));
  EXPECT_THAT(errors, ElementsAre(Error::LoadFailed));
  EXPECT_FALSE(Saw(Event::FirstFrameReady));
  EXPECT_FALSE(player->HasAudio());
}

TEST_F(VideoPlayerTest, AFileWhosePictureCannotBeDecodedFailsOnceAndPlaysNoSound) {
  const auto player = Player();
  player->Open(clips / "strange_picture.mp4", true);
  ASSERT_TRUE(Until({player.get()}, [&] { return !errors.empty(); }));
  player->Play();
  const auto settled = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
  Until({player.get()}, [&] { return std::chrono::steady_clock::now() > settled; });
  EXPECT_THAT(errors, ElementsAre(Error::DecodeFailed));
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_FALSE(Saw(Event::Started));
}

TEST_F(VideoPlayerTest, SeveralPlayAtOnceAndAFrameIsGrabbedWithoutStoppingThem) {
  const auto first = Player(), second = Player();
  first->Open(clips / "clip.mp4", true);
  second->Open(clips / "silent.mp4", true);
  ASSERT_TRUE(Until({first.get(), second.get()}, [&] { return first->Frame() && second->Frame(); }));
  EXPECT_FALSE(second->HasAudio());
  const TexturePtr red = second->Frame();
  EXPECT_GT(red->GetPixel(80, 45).r, 0.8f);
  EXPECT_LT(red->GetPixel(80, 45).g, 0.2f);

  TexturePtr grabbed;
  bool called = false;
  first->GrabFrame(1.0, 90, 160, {this, [&](TexturePtr picture) {
                                    grabbed = std::move(picture);
                                    called = true;
                                  }});
  ASSERT_TRUE(Until({first.get()}, [&] { return called; }));
  ASSERT_TRUE(grabbed);
  EXPECT_EQ(grabbed->Width(), 90);
  EXPECT_EQ(grabbed->Height(), 160);
  EXPECT_TRUE(first->IsOpen());
}

// An exact grab decodes up to its moment; a quick one takes the key frame before it, here the clip's very first.
TEST_F(VideoPlayerTest, AQuickGrabTakesTheKeyFrameBeforeItsMoment) {
  const auto player = Player();
  player->Open(clips / "red_then_blue.mp4", false);
  ASSERT_TRUE(Until({player.get()}, [&] { return player->Frame() != nullptr; }));
  const auto grab = [&](VideoPlayer::GrabOptions options) {
    TexturePtr grabbed;
    bool called = false;
    player->GrabFrame(1.5, 32, 32,
                      {this,
                       [&](TexturePtr picture) {
                         grabbed = std::move(picture);
                         called = true;
                       }},
                      options);
    EXPECT_TRUE(Until({player.get()}, [&] { return called; }));
    return grabbed;
  };
  const TexturePtr exact = grab({.exact = true});
  ASSERT_TRUE(exact);
  EXPECT_GT(exact->GetPixel(16, 16).b, 0.8f);
  EXPECT_LT(exact->GetPixel(16, 16).r, 0.2f);
  const TexturePtr quick = grab({.exact = false, .timeOut = 1});
  ASSERT_TRUE(quick);
  EXPECT_GT(quick->GetPixel(16, 16).r, 0.8f);
  EXPECT_LT(quick->GetPixel(16, 16).b, 0.2f);
}

int ThreadCount() {
  return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}));
}

// Its decoder's threads are started and joined at every file it opens, so a player keeps to a few whatever the cores.
TEST_F(VideoPlayerTest, APlayingPlayerAddsAFewThreadsWhateverTheCores) {
  const auto player = Player();
  const int before = ThreadCount();
  player->Open(clips / "clip.mp4", true);
  ASSERT_TRUE(Until({player.get()}, [&] { return Saw(Event::Started) || Saw(Event::Error); }));
  ASSERT_FALSE(Saw(Event::Error));
  EXPECT_LE(ThreadCount() - before, 20);
}

// A player's end hands its decoder to a thread that ends it aside: every decoder's threads end all the same.
TEST_F(VideoPlayerTest, EndedPlayersLeaveNoThreadsOfTheirDecodersBehind) {
  const int before = ThreadCount();
  for (int round = 0; round < 3; ++round) {
    const auto first = Player(), second = Player();
    first->Open(clips / "clip.mp4", true);
    second->Open(clips / "silent.mp4", true);
    ASSERT_TRUE(Until({first.get(), second.get()}, [&] { return first->IsPlaying() && second->IsPlaying(); }));
  }
  // The thread that ends them stays, waiting for more.
  EXPECT_TRUE(Until({}, [&] { return ThreadCount() <= before + 1; })) << ThreadCount() - before << " more threads";
}

TEST_F(VideoPlayerTest, TheComponentPlaysWhileItsObjectLivesAndItsDisplayShowsTheFrames) {
  const Ref<SceneObject> screen =
      driver.Show("Canvas { Picture { objectName: 'Surface'; script: 'MediaDisplay'; width: 180; height: 320 } }");
  const Ref<MediaPlayer> player = SceneObject::Create("Player")->AddComponent<MediaPlayer>();
  player->Events.Add(this, [this](Ref<MediaPlayer>, Event event, Error) { events.push_back(event); });
  const Ref<MediaDisplay> display = screen->Child<MediaDisplay>("Surface");
  display->SetPlayer(player);
  player->SetLooping(true);
  player->OpenMedia(clips / "clip.mp4", true);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!Saw(Event::Started) && std::chrono::steady_clock::now() < deadline) {
    driver.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(Saw(Event::Started));
  EXPECT_EQ(display->GetComponent<RawImage>()->GetTexture(), player->Control().Frame());

  events.clear();
  player->Object()->Destroy();
  driver.Step();
  EXPECT_THAT(events, ElementsAre(Event::Closing));
  driver.Step();
  EXPECT_FALSE(display->GetComponent<RawImage>()->GetTexture());
}

}  // namespace
}  // namespace engine
