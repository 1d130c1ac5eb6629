/*
 * Tests the video file reader, the camera that plays a file, and the choice between cameras. The
 * clips are encoded on the spot into a temporary folder, from frames whose two halves have known
 * colours, so that a decoded picture can be told by sampling a pixel on each side. Damaged files
 * are made by cutting a good clip short. The file camera works on a thread of its own, so its
 * tests poll in real time through Within, and LogCount locks its counter.
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "platform/desktop/device_camera.h"
#include "platform/desktop/media_file_camera.h"
#include "platform/desktop/video_file.h"
#include "support/driver.h"
#include "support/temp_folder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace platform {
namespace {

using namespace engine;

// Each frame of a test clip is split down the middle into two colours.
struct Halves {
  Color left;
  Color right;
};

// The left colours alone tell the frames apart: any two differ by at least 1 summed over the
// channels, far beyond the tolerance in FrameShown.
const std::vector<Halves> kClip = {
    {Color(1, 0, 0), Color(0, 0, 1)}, {Color(0, 1, 0), Color(1, 1, 1)}, {Color(0, 0, 0), Color(1, 1, 0)}};

// Gives rows without padding, four bytes a pixel, which is why WriteClip passes a stride of 4 *
// width. At width 90 the columns 0 to 44 are the left half.
std::vector<uint8_t> Rgba(const Halves& halves, int width, int height) {
  std::vector<uint8_t> pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Color color = x < width / 2 ? halves.left : halves.right;
      for (const float channel : {color.r, color.g, color.b, 1.f})
        pixels.push_back(static_cast<uint8_t>(channel * 255));
    }
  }
  return pixels;
}

// Encodes the frames at 25 a second with libavcodec into a file of the muxer's format.
void WriteClip(const std::string& path, const char* muxer, AVCodecID codecId, const std::vector<Halves>& frames,
               int width = 64, int height = 48) {
  av_log_set_level(AV_LOG_QUIET);
  const AVCodec* encoder = avcodec_find_encoder(codecId);
  ASSERT_TRUE(encoder);
  AVCodecContext* codec = avcodec_alloc_context3(encoder);
  codec->width = width;
  codec->height = height;
  codec->time_base = {1, 25};
  codec->framerate = {25, 1};
  // MJPEG takes the full-range variant of the same 4:2:0 layout, MPEG-4 the limited-range one. The
  // scaler below converts to whichever is set here.
  codec->pix_fmt = codecId == AV_CODEC_ID_MJPEG ? AV_PIX_FMT_YUVJ420P : AV_PIX_FMT_YUV420P;
  codec->bit_rate = 4'000'000;
  // With the QSCALE flag this asks for a constant quantiser of 2, a high quality, so that the
  // colours survive encoding closely enough for LooksLike.
  codec->global_quality = FF_QP2LAMBDA * 2;
  codec->flags |= AV_CODEC_FLAG_QSCALE;
  AVFormatContext* format = nullptr;
  avformat_alloc_output_context2(&format, nullptr, muxer, path.c_str());
  // Some containers, MP4 among them, keep the codec's headers once in the file instead of in the
  // stream. The encoder has to know before avcodec_open2.
  if (format->oformat->flags & AVFMT_GLOBALHEADER) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  ASSERT_GE(avcodec_open2(codec, encoder, nullptr), 0);
  AVStream* stream = avformat_new_stream(format, nullptr);
  stream->time_base = codec->time_base;
  avcodec_parameters_from_context(stream->codecpar, codec);
  ASSERT_GE(avio_open(&format->pb, path.c_str(), AVIO_FLAG_WRITE), 0);
  ASSERT_GE(avformat_write_header(format, nullptr), 0);

  SwsContext* scaler = sws_getContext(width, height, AV_PIX_FMT_RGBA, width, height, codec->pix_fmt, SWS_BILINEAR,
                                      nullptr, nullptr, nullptr);
  AVFrame* frame = av_frame_alloc();
  frame->format = codec->pix_fmt;
  frame->width = width;
  frame->height = height;
  av_frame_get_buffer(frame, 0);
  AVPacket* packet = av_packet_alloc();
  // Writes out the packets that are ready. The encoder may hold frames back, so one sent frame can
  // yield no packet, and this is called after each send.
  const auto drain = [&] {
    while (avcodec_receive_packet(codec, packet) >= 0) {
      packet->duration = 1;  // else the last frame falls outside the MP4's edit list
      // The muxer may replace the stream's time base in avformat_write_header, so times are
      // converted from frame numbers: frame 2 at 1/25 becomes 1024 if the stream counts in
      // 1/12800.
      av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
      packet->stream_index = stream->index;
      av_interleaved_write_frame(format, packet);
    }
  };
  for (size_t i = 0; i < frames.size(); ++i) {
    const std::vector<uint8_t> rgba = Rgba(frames[i], width, height);
    const uint8_t* rows[] = {rgba.data()};
    const int strides[] = {4 * width};
    // The encoder may still hold a reference to the previous picture's buffer; this gives the
    // frame a buffer of its own before it is overwritten.
    av_frame_make_writable(frame);
    sws_scale(scaler, rows, strides, 0, height, frame->data, frame->linesize);
    frame->pts = static_cast<int64_t>(i);
    avcodec_send_frame(codec, frame);
    drain();
  }
  // A null frame tells the encoder that no more will come, so that the last drain gets whatever it
  // held back. The trailer must wait for those packets.
  avcodec_send_frame(codec, nullptr);
  drain();
  av_write_trailer(format);
  avio_closep(&format->pb);
  av_packet_free(&packet);
  av_frame_free(&frame);
  sws_freeContext(scaler);
  avcodec_free_context(&codec);
  avformat_free_context(format);
}

// A second of silence and nothing else.
void WriteSound(const std::string& path) {
  AVFormatContext* format = nullptr;
  avformat_alloc_output_context2(&format, nullptr, "matroska", path.c_str());
  AVStream* stream = avformat_new_stream(format, nullptr);
  stream->codecpar->codec_type = AVMEDIA_TYPE_AUDIO;
  stream->codecpar->codec_id = AV_CODEC_ID_PCM_S16LE;
  stream->codecpar->sample_rate = 8000;
  av_channel_layout_default(&stream->codecpar->ch_layout, 1);
  stream->time_base = {1, 8000};
  ASSERT_GE(avio_open(&format->pb, path.c_str(), AVIO_FLAG_WRITE), 0);
  ASSERT_GE(avformat_write_header(format, nullptr), 0);
  AVPacket* packet = av_packet_alloc();
  // 8000 samples of 16 bits on one channel are 16000 bytes, one second. The duration below counts
  // samples, hence 8000.
  av_new_packet(packet, 16000);
  std::fill_n(packet->data, 16000, 0);
  packet->pts = packet->dts = 0;
  packet->duration = 8000;
  av_packet_rescale_ts(packet, {1, 8000}, stream->time_base);
  av_interleaved_write_frame(format, packet);
  av_write_trailer(format);
  avio_closep(&format->pb);
  av_packet_free(&packet);
  avformat_free_context(format);
}

// Copies the leading share of the bytes, rounded down: 0.5 of 1001 bytes keeps 500.
void Cut(const std::string& from, const std::string& to, double share) {
  std::ifstream in(from, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  std::ofstream(to, std::ios::binary) << bytes.substr(0, static_cast<size_t>(bytes.size() * share));
}

// Compares the worst of the three colour channels and ignores alpha: (0.95, 0.03, 0) against pure
// red is off by 0.05 and passes.
MATCHER_P(LooksLike, expected, "") {
  const float off =
      std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b)});
  *result_listener << "off by " << off;
  return off < 0.1f;
}

// Which frame of kClip the texture shows, or -1.
int FrameShown(const Texture& picture) {
  // Samples the centre of each half on the middle row, away from the split, where compression
  // mixes the colours. At width 64 that is columns 16 and 48.
  const int y = picture.Height() / 2;
  for (size_t i = 0; i < kClip.size(); ++i) {
    const auto near = [](Color a, Color b) {
      return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.3f;
    };
    if (near(picture.GetPixel(picture.Width() / 4, y), kClip[i].left) &&
        near(picture.GetPixel(picture.Width() * 3 / 4, y), kClip[i].right))
      return static_cast<int>(i);
  }
  return -1;
}

// Counts the log lines that mention a text.
class LogCount : public Log::Sink {
 public:
  // Registers in the body, once all the members exist, since a line may arrive from another thread
  // straight away. The destructor removes the sink before the members go.
  explicit LogCount(std::string part) : _part(std::move(part)) { Log::AddSink(this); }
  ~LogCount() override { Log::RemoveSink(this); }
  int Count() const {
    const std::scoped_lock lock(_mutex);
    return _count;
  }

 private:
  void OnLine(Log::Level level, std::string_view line) override {
    const std::scoped_lock lock(_mutex);
    if (level >= Log::Level::Warning && line.find(_part) != std::string_view::npos) ++_count;
  }

  std::string _part;
  mutable std::mutex _mutex;
  int _count = 0;
};

// Polls in real time, as the camera's thread keeps its own pace.
bool Within(double seconds, const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // The condition is tried before the clock is looked at, so it is evaluated at least once,
  // however short the time.
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// The cameras are locals of each test, so they are destroyed before the folder that holds their
// files.
class CameraTest : public testing::Test {
 protected:
  Driver driver;
  TempFolder folder;
};

TEST_F(CameraTest, AVideoFileGivesItsPicturesInOrderWithTheirTimes) {
  const std::pair<const char*, AVCodecID> kinds[] = {{"avi", AV_CODEC_ID_MJPEG}, {"mp4", AV_CODEC_ID_MPEG4}};
  for (const auto& [muxer, codec] : kinds) {
    SCOPED_TRACE(muxer);
    const std::string path = folder / (std::string("clip.") + muxer);
    // Rows that are not a whole number of the scaler's blocks.
    WriteClip(path, muxer, codec, kClip, 90, 50);
    VideoFile file(path);
    for (size_t i = 0; i < kClip.size(); ++i) {
      const std::optional<VideoFile::Picture> picture = file.Next();
      ASSERT_TRUE(picture) << i;
      EXPECT_EQ(picture->texture->Width(), 90);
      EXPECT_EQ(picture->texture->Height(), 50);
      // At 25 frames a second the pictures are 0.04 s apart: 0, 0.04 and 0.08.
      EXPECT_NEAR(picture->seconds, 0.04 * i, 1e-6);
      // The first, middle and last rows show that the picture is filled to its edges; columns 10
      // and 80 lie well clear of the split at 45.
      for (const int y : {0, 25, 49}) {
        EXPECT_THAT(picture->texture->GetPixel(10, y), LooksLike(kClip[i].left));
        EXPECT_THAT(picture->texture->GetPixel(80, y), LooksLike(kClip[i].right));
      }
    }
    // The reader itself stops at the end; starting over is the camera's work.
    EXPECT_FALSE(file.Next());
  }
}

TEST_F(CameraTest, ALargePictureShrinksToFitAndKeepsItsShape) {
  const std::string path = folder / "wide.avi";
  WriteClip(path, "avi", AV_CODEC_ID_MJPEG, {kClip[0]}, 2560, 1440);
  const TexturePtr picture = VideoFile(path).Next()->texture;
  // Halving both sides keeps the shape: 1440 becomes 720 as 2560 becomes 1280. The split then lies
  // at column 640, between the two samples below.
  EXPECT_EQ(picture->Width(), VideoFile::kLongestSide);
  EXPECT_EQ(picture->Height(), 720);
  EXPECT_THAT(picture->GetPixel(100, 360), LooksLike(kClip[0].left));
  EXPECT_THAT(picture->GetPixel(1180, 360), LooksLike(kClip[0].right));
}

TEST_F(CameraTest, TheFileCameraLoopsItsPicturesUntilStopped) {
  // Each colour stays for a fifth of a second, long enough to be seen on a busy machine.
  std::vector<Halves> frames;
  for (const Halves& halves : kClip) frames.insert(frames.end(), 5, halves);
  const std::string path = folder / "clip.avi";
  WriteClip(path, "avi", AV_CODEC_ID_MJPEG, frames);
  MediaFileCamera camera(path);
  int started = 0;
  const Tracked listener;
  camera.OnStarted.Add(&listener, [&] { ++started; });
  camera.Start();
  // OnStarted has to fire inside Start, as nothing runs between the call and this check.
  EXPECT_EQ(started, 1);
  EXPECT_TRUE(camera.IsStarted());

  // Every frame shows in turn, and after the last the first comes again.
  std::vector<int> seen;
  ASSERT_TRUE(Within(5, [&] {
    // Records only changes, so the repeats of a colour count once. A picture that matches no frame
    // would add -1 and fail the comparison below.
    if (const TexturePtr frame = camera.Frame(); frame && (seen.empty() || seen.back() != FrameShown(*frame)))
      seen.push_back(FrameShown(*frame));
    return seen.size() >= 4;
  }));
  EXPECT_THAT(seen, testing::ElementsAre(0, 1, 2, 0));
  // One texture is refilled, so that the picture that shows it need not be told again.
  const TexturePtr first = camera.Frame();
  // Longer than two frames of 0.04 s, so the camera has had time to move on to another picture.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(camera.Frame(), first);

  camera.Stop();
  EXPECT_FALSE(camera.IsStarted());
  // Stopping takes the picture away but does not count as a failure.
  EXPECT_EQ(camera.Frame(), nullptr);
  EXPECT_FALSE(camera.Failed());
}

TEST_F(CameraTest, AFileCutShortPlaysThePicturesItHolds) {
  const std::string whole = folder / "long.avi", cut = folder / "cut.avi";
  std::vector<Halves> frames(12, kClip[0]);
  frames.insert(frames.end(), 12, kClip[1]);
  WriteClip(whole, "avi", AV_CODEC_ID_MJPEG, frames, 320, 240);
  // The second colour starts about halfway through the file, so the first 0.4 holds only frames of
  // the first colour, some nine of them.
  Cut(whole, cut, 0.4);
  MediaFileCamera camera(cut);
  camera.Start();
  ASSERT_TRUE(Within(5, [&] { return camera.Frame() != nullptr; }));
  EXPECT_EQ(FrameShown(*camera.Frame()), 0);
  // The frames left last about 0.4 s, so after 0.6 s the camera has met the broken end and must
  // still show a picture.
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  EXPECT_EQ(FrameShown(*camera.Frame()), 0);
  EXPECT_FALSE(camera.Failed());
}

TEST_F(CameraTest, AFileThatCannotBePlayedIsLoggedOnceAndTheStreetShows) {
  const std::string clip = folder / "clip.mp4";
  WriteClip(clip, "mp4", AV_CODEC_ID_MPEG4, kClip);
  Cut(clip, folder / "cut.mp4", 0.5);  // its index comes last
  std::ofstream(folder / "zeros.mp4", std::ios::binary) << std::string(64 * 1024, '\0');
  WriteSound(folder / "sound.mkv");
  // Four ways to fail: an MP4 without its index, bytes that form no container, a readable file
  // with no video stream, and a path with no file.
  for (const char* name : {"cut.mp4", "zeros.mp4", "sound.mkv", "gone.mp4"}) {
    SCOPED_TRACE(name);
    // Made before the camera, so that no line is missed. It counts by file name, which a warning
    // must therefore mention.
    const LogCount lines(name);
    MediaFileCamera camera(folder / name);
    camera.Start();
    // Once Failed is true the warning must already be logged, or the count below could still be 0.
    ASSERT_TRUE(Within(5, [&] { return camera.Failed(); }));
    EXPECT_EQ(camera.Frame(), nullptr);
    EXPECT_EQ(lines.Count(), 1);
    // The next hunt does not try it again.
    camera.Stop();
    camera.Start();
    // Leaves time for a second attempt, if there were one, to log its line.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(lines.Count(), 1);
    EXPECT_EQ(camera.Frame(), nullptr);
  }
}

TEST_F(CameraTest, TheChoiceOfPictureFallsBackToTheDrawnStreet) {
  const std::string clip = folder / "clip.avi";
  WriteClip(clip, "avi", AV_CODEC_ID_MJPEG, kClip);
  // Returns the camera that is now provided, so that the casts below can tell its type. Each
  // pointer is used at once, before the next installation.
  const auto installed = [](const std::string& choice) {
    InstallDesktopCamera(choice);
    return &Use<ArCamera>();
  };
  EXPECT_TRUE(dynamic_cast<MediaFileCamera*>(installed(clip)));
  EXPECT_TRUE(dynamic_cast<DrawnStreetCamera*>(installed("street")));
  EXPECT_TRUE(dynamic_cast<DrawnStreetCamera*>(installed(folder / "gone.avi")));
  // A folder exists but is no video file, so existence alone must not be enough to choose the file
  // camera.
  EXPECT_TRUE(dynamic_cast<DrawnStreetCamera*>(installed(folder.Path())));
  EXPECT_TRUE(driver.Logged("There is no video file " + folder.Path()));
  if (MakeDeviceCamera()) return;  // the rest holds where there is no camera
  EXPECT_TRUE(dynamic_cast<DrawnStreetCamera*>(installed("device")));
  EXPECT_TRUE(driver.Logged("There is no camera, so the hunts show the drawn street"));
  EXPECT_TRUE(dynamic_cast<DrawnStreetCamera*>(installed("")));
}

}  // namespace
}  // namespace platform
