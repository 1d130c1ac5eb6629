/*
 * Turns pictures and sound committed on the main thread into an MP4 file that a detached thread
 * writes through FFmpeg. Commits become jobs on one mutex-guarded queue, and the thread takes them
 * in order until the Finish job that Dispose pushes. The recorder and the thread share the Encoder
 * by shared_ptr, so the file can be finished after the recorder is gone. Pictures are timed in
 * frame slots and sound in sample frames, both counted from zero. The camera and audio inputs sit
 * in front of the recorder and decide at each tick what to commit for their clock's time.
 */
#include "engine/media/recorder.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>
#include <variant>

#include "engine/base/log.h"
#include "engine/base/owned.h"
#include "engine/base/owner_only.h"
#include "engine/scene/background.h"
#include "engine/scene/time.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace engine {
namespace {

// Pictures waiting for the encoder. Beyond this the recording drops frames rather than hold up the frame loop.
constexpr size_t kMostWaitingPictures = 12;

std::string Describe(int error) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(error, text, sizeof text);
  return text;
}

// FFmpeg reports failure as a negative number, and some calls return positive values on success,
// so the test is for below zero and not for non-zero. On the encoding thread the exception ends up
// in Run, which gives up the file.
void Check(int result, std::string_view what) {
  if (result < 0) throw std::runtime_error(std::string(what) + ": " + Describe(result));
}

// Two recordings can start within the same millisecond, so a process-wide counter follows the
// time: the third name made ends in _3.mp4.
std::string NewFileName() {
  static std::atomic<int> made = 0;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return "recording_" + std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()) + "_" +
         std::to_string(++made) + ".mp4";
}

// Owned wants a function taking a pointer to the pointer, as avcodec_free_context does, while
// avformat_free_context takes the pointer itself. It does not close the context's file, which
// Close or ~Encoder does first.
void FreeFormat(AVFormatContext** context) {
  avformat_free_context(*context);
  *context = nullptr;
}

struct ScalerFreeing {
  void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};

// The part of a picture that fills the recording's shape, cropping what is over on either side.
struct Crop {
  int x = 0, y = 0, width = 0, height = 0;
};

// A 1920x1080 picture for a 720x1280 recording is too wide: 1080 * 0.5625 = 607.5 rounds to 608
// columns, starting at (1920 - 608) / 2 = 656. The full height is kept.
Crop FillingCrop(int width, int height, int targetWidth, int targetHeight) {
  const double target = static_cast<double>(targetWidth) / targetHeight;
  if (static_cast<double>(width) / height > target) {
    const int kept = std::max(1, static_cast<int>(std::lround(height * target)));
    return {(width - kept) / 2, 0, kept, height};
  }
  // Too tall, or just right: 1000x1000 for a shape of 2:1 keeps 500 rows from row 250. The least
  // of 1 keeps an extreme shape from rounding to an empty crop.
  const int kept = std::max(1, static_cast<int>(std::lround(width / target)));
  return {0, (height - kept) / 2, width, kept};
}

struct Picture {
  // RGBA, four bytes a pixel, rows without padding: Encode works out its stride from the width
  // alone.
  Bytes pixels;
  int width = 0;
  int height = 0;
  int64_t slot = 0;
  PendingWork pending;  // keeps a test's clock from racing ahead of the encoder
};
struct Sound {
  std::vector<float> samples;
};
// Ends the thread's loop, so it has to be the last job pushed: nothing is taken from the queue
// after it.
struct Finish {
  PendingWork pending;  // until the completion is on its way
};
using Job = std::variant<Sound, Picture, Finish>;

}  // namespace

// The file and its two encoders, owned by the encoding thread once it runs.
struct VideoRecorder::Encoder {
  using Completion = VideoRecorder::Completion;

  explicit Encoder(RecordingSettings settings) : settings(std::move(settings)) {}

  const RecordingSettings settings;
  // Set before the thread starts and only read from then on, so it needs no lock.
  std::string path;
  // Guards jobs and waitingPictures, which both threads change. The FFmpeg members below are used
  // by the encoding thread alone while it runs.
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<Job> jobs;
  size_t waitingPictures = 0;
  // Atomic because GetFigures reads it on the main thread while the encoding thread counts.
  std::atomic<int> framesWritten = 0;

  Owned<AVFormatContext, FreeFormat> format;
  Owned<AVCodecContext, avcodec_free_context> video;
  Owned<AVCodecContext, avcodec_free_context> audio;
  // Both streams belong to the format context and are freed with it.
  AVStream* videoStream = nullptr;
  AVStream* audioStream = nullptr;
  // One frame of each kind is reused for the whole recording, so it must be made writable before
  // each filling.
  Owned<AVFrame, av_frame_free> yuv{av_frame_alloc()};
  Owned<AVFrame, av_frame_free> sound{av_frame_alloc()};
  Owned<AVPacket, av_packet_free> packet{av_packet_alloc()};
  std::unique_ptr<SwsContext, ScalerFreeing> scaler;
  int scalerWidth = 0, scalerHeight = 0;
  std::vector<float> pendingSamples;  // interleaved, less than one sound frame
  // Sample frames handed to the encoder so far, which is also the next sound frame's timestamp.
  int64_t samplesEncoded = 0;

  bool HasSound() const { return settings.sampleRate > 0 && settings.channels > 0; }

  // `always` for the last picture of a recording, which the finish waits for anyway.
  bool Push(Job job, bool always = false) {
    const std::lock_guard lock(mutex);
    // Only pictures can be refused. Sound has no timestamp of its own, its place being a running
    // count, so a lost piece would shift all the sound after it.
    if (std::holds_alternative<Picture>(job)) {
      if (waitingPictures >= kMostWaitingPictures && !always) return false;
      ++waitingPictures;
    }
    jobs.push_back(std::move(job));
    wake.notify_one();
    return true;
  }

  // Blocks until there is a job. The condition is tested under the lock, so neither a spurious
  // wake nor a job pushed before the wait goes wrong.
  Job Next() {
    std::unique_lock lock(mutex);
    wake.wait(lock, [this] { return !jobs.empty(); });
    Job job = std::move(jobs.front());
    jobs.pop_front();
    // The place is freed as the picture leaves the queue, not when it is encoded, so twelve can
    // wait besides the one in work.
    if (std::holds_alternative<Picture>(job)) --waitingPictures;
    return job;
  }

  // The thread's whole life: every job until the finish, then the file closed and the completion sent.
  void Run(const Completion& done) {
    // Declared outside the try so that the catch can tell whether the finish was already taken. If
    // Close throws, job holds the Finish and waiting for another would block for good; if Open
    // throws, job is still an empty Sound and the queue is drained up to the Finish.
    Job job;
    bool good = false;
    try {
      Open();
      for (job = Next(); !std::holds_alternative<Finish>(job); job = Next()) {
        if (auto* picture = std::get_if<Picture>(&job)) Encode(*picture);
        if (auto* sound = std::get_if<Sound>(&job)) Encode(*sound);
      }
      // The index is written and the file closed before the completion hears of the path.
      Close();
      good = framesWritten > 0;
      if (!good) Log::Error("The recording got no picture, so it has no file");
    } catch (const std::exception& error) {
      Log::Error(std::string("The recording could not be written: ") + error.what());
      while (!std::holds_alternative<Finish>(job)) job = Next();
    }
    // A failed recording leaves no partial file behind. The removal's own error is ignored, since
    // the file may not have been made yet.
    if (!good) {
      std::error_code ignored;
      std::filesystem::remove(path, ignored);
    }
    // The lambda carries its own copies of the callback and the path, so it does not depend on the
    // Encoder, which may be gone when it runs.
    std::get<Finish>(job).pending.Finish([done, file = good ? path : std::string()] { done(file); });
  }

  // The order matters: the tracks come from opened encoders, and the header describes the tracks,
  // so both encoders are opened before the header is written.
  void Open() {
    AVFormatContext* made = nullptr;
    Check(avformat_alloc_output_context2(&made, nullptr, "mp4", path.c_str()), "the MP4 muxer");
    format.reset(made);
    OpenVideo();
    if (HasSound()) OpenSound();
    // FFmpeg makes the files it opens readable by all, so the file is the owner's before FFmpeg opens it.
    std::error_code error;
    owner_only::MakeEmptyFile(path, error);
    if (error) throw std::runtime_error("the file " + path + ": " + error.message());
    Check(avio_open(&format->pb, path.c_str(), AVIO_FLAG_WRITE), "the file " + path);
    AVDictionary* options = nullptr;
    // Moves the index to the front of the file when the trailer is written, so that a player can
    // start before it has the whole file.
    av_dict_set(&options, "movflags", "+faststart", 0);
    const int written = avformat_write_header(format.get(), &options);
    // FFmpeg leaves the options it did not use in the dictionary, so it is freed here, before
    // Check can throw.
    av_dict_free(&options);
    Check(written, "the MP4 header");
  }

  AVCodecContext* MakeEncoder(const char* name, Owned<AVCodecContext, avcodec_free_context>& into) {
    const AVCodec* codec = avcodec_find_encoder_by_name(name);
    if (!codec) throw std::runtime_error(std::string("no ") + name + " encoder");
    into.reset(avcodec_alloc_context3(codec));
    // MP4 keeps the codec's headers once, in the file's own header. The encoder must know this
    // before it is opened, and the format must exist before this is called.
    if (format->oformat->flags & AVFMT_GLOBALHEADER) into->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    return into.get();
  }

  // Opens a set-up encoder and gives the file a track for what it makes.
  AVStream* OpenTrack(AVCodecContext* codec, const std::string& what) {
    Check(avcodec_open2(codec, codec->codec, nullptr), what);
    AVStream* stream = avformat_new_stream(format.get(), nullptr);
    if (!stream) throw std::runtime_error("no track for " + what);
    // A wish only: the muxer may pick another time base when it writes the header, which is why
    // Send rescales each packet.
    stream->time_base = codec->time_base;
    Check(avcodec_parameters_from_context(stream->codecpar, codec), what);
    return stream;
  }

  void OpenVideo() {
    AVCodecContext* codec = MakeEncoder("libx264", video);
    codec->width = settings.width;
    codec->height = settings.height;
    // One tick is one frame slot, so a picture's slot serves as its timestamp unchanged.
    codec->time_base = {1, settings.frameRate};
    codec->framerate = {settings.frameRate, 1};
    codec->pix_fmt = AV_PIX_FMT_YUV420P;
    codec->bit_rate = settings.videoBitrate;
    // Counted in pictures: 3 seconds at 30 a second give a key frame every 90. The least of 1
    // covers an interval of 0.
    codec->gop_size = std::max(1, settings.keyFrameInterval * settings.frameRate);
    // Without B-frames the packets come out in the order the pictures are shown.
    codec->max_b_frames = 0;
    av_opt_set(codec->priv_data, "preset", "veryfast", 0);
    av_opt_set(codec->priv_data, "tune", "zerolatency", 0);
    videoStream = OpenTrack(codec, "the H.264 encoder");
    // The frame's format and size must be set before its buffer is made. 4:2:0 halves the colour
    // planes both ways, hence the constructor's demand for even sizes.
    yuv->format = codec->pix_fmt;
    yuv->width = codec->width;
    yuv->height = codec->height;
    Check(av_frame_get_buffer(yuv.get(), 0), "a picture buffer");
  }

  void OpenSound() {
    AVCodecContext* codec = MakeEncoder("aac", audio);
    codec->sample_rate = settings.sampleRate;
    av_channel_layout_default(&codec->ch_layout, settings.channels);
    codec->sample_fmt = AV_SAMPLE_FMT_FLTP;
    codec->bit_rate = 128'000;
    codec->time_base = {1, settings.sampleRate};
    audioStream = OpenTrack(codec, "the AAC encoder");
    sound->format = codec->sample_fmt;
    // The encoder sets frame_size when it is opened, so this has to follow OpenTrack.
    sound->nb_samples = codec->frame_size;
    sound->sample_rate = codec->sample_rate;
    Check(av_channel_layout_copy(&sound->ch_layout, &codec->ch_layout), "the sound layout");
    Check(av_frame_get_buffer(sound.get(), 0), "a sound buffer");
  }

  void Encode(const Picture& picture) {
    const Crop crop = FillingCrop(picture.width, picture.height, settings.width, settings.height);
    // The scaler is kept from picture to picture and made anew only when the crop's size changes;
    // the target size is fixed for the recording.
    if (!scaler || scalerWidth != crop.width || scalerHeight != crop.height) {
      scaler.reset(sws_getContext(crop.width, crop.height, AV_PIX_FMT_RGBA, settings.width, settings.height,
                                  AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr));
      if (!scaler) throw std::runtime_error("no picture scaler");
      scalerWidth = crop.width;
      scalerHeight = crop.height;
    }
    // The encoder may still hold a reference to the last picture's buffer. This gives the frame a
    // buffer of its own where it does, so that scaling does not write over it.
    Check(av_frame_make_writable(yuv.get()), "a picture buffer");
    const int stride = picture.width * 4;
    // Points at the crop's first pixel, while the stride stays that of the whole picture. A crop
    // from column 656 of a picture 1920 wide starts 2624 bytes into a row of 7680.
    const uint8_t* source[1] = {picture.pixels.data() + static_cast<size_t>(crop.y) * stride + crop.x * 4};
    const int strides[1] = {stride};
    sws_scale(scaler.get(), source, strides, 0, crop.height, yuv->data, yuv->linesize);
    yuv->pts = picture.slot;
    Send(video.get(), videoStream, yuv.get());
    ++framesWritten;
  }

  // The encoder takes frames of a fixed length, so what is left over waits for the next job. In
  // stereo with 1024 samples a frame, 5000 waiting values make two frames of 2048 and leave 904.
  // The used part is erased once, after the loop.
  void Encode(const Sound& added) {
    pendingSamples.insert(pendingSamples.end(), added.samples.begin(), added.samples.end());
    const size_t frameValues = static_cast<size_t>(audio->frame_size) * settings.channels;
    size_t used = 0;
    for (; pendingSamples.size() - used >= frameValues; used += frameValues) EncodeSoundFrame(&pendingSamples[used]);
    pendingSamples.erase(pendingSamples.begin(), pendingSamples.begin() + static_cast<ptrdiff_t>(used));
  }

  // One encoder frame from interleaved values, which the encoder wants in planes.
  void EncodeSoundFrame(const float* interleaved) {
    Check(av_frame_make_writable(sound.get()), "a sound buffer");
    for (int channel = 0; channel < settings.channels; ++channel) {
      auto* plane = reinterpret_cast<float*>(sound->data[channel]);
      // In stereo, sample 2 of channel 1 is at 2 * 2 + 1 = 5.
      for (int i = 0; i < audio->frame_size; ++i) plane[i] = interleaved[i * settings.channels + channel];
    }
    sound->pts = samplesEncoded;
    samplesEncoded += audio->frame_size;
    Send(audio.get(), audioStream, sound.get());
  }

  // A null frame asks the encoder to give out all it still holds. Packets are taken until it wants
  // more input (EAGAIN) or is empty (EOF), so one frame may give none, one or several, and the
  // next one sent finds room.
  void Send(AVCodecContext* codec, AVStream* stream, const AVFrame* frame) {
    Check(avcodec_send_frame(codec, frame), "encoding");
    while (true) {
      const int received = avcodec_receive_packet(codec, packet.get());
      if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) return;
      Check(received, "encoding");
      // Each picture lasts one frame; without it the file's last picture has no length and the clip ends a frame short.
      if (codec->codec_type == AVMEDIA_TYPE_VIDEO && packet->duration == 0) packet->duration = 1;
      // From the encoder's ticks to the track's: slot 3 at 1/30 becomes 1536 if the muxer chose
      // 1/15360.
      av_packet_rescale_ts(packet.get(), codec->time_base, stream->time_base);
      packet->stream_index = stream->index;
      // Takes over the packet's data and leaves the packet blank, ready for the next receive. It
      // may hold packets back to order the two tracks by time.
      Check(av_interleaved_write_frame(format.get(), packet.get()), "writing the file");
    }
  }

  void Close() {
    if (audio) {
      // The samples short of a whole coded frame are left out: padded, the sound would outlast the pictures, and a
      // join, which takes each file as long as its longer track, would stretch the clip by it.
      Send(audio.get(), audioStream, nullptr);
    }
    // Both encoders must be emptied before the trailer, since the index lists every packet.
    // avio_closep then nulls pb, so the destructor does not close it again.
    Send(video.get(), videoStream, nullptr);
    Check(av_write_trailer(format.get()), "the MP4 index");
    Check(avio_closep(&format->pb), "closing the file");
  }

  // For a recording that failed between opening the file and closing it.
  ~Encoder() {
    if (format && format->pb) avio_closep(&format->pb);
  }
};

// Copies keep the same start, so inputs given copies of one clock share one time line.
RecordingClock::RecordingClock() : _start(Time::UnscaledNow()) {}

double RecordingClock::Seconds() const { return Time::UnscaledNow() - _start; }

VideoRecorder::VideoRecorder(RecordingSettings settings, Completion completion)
    : _settings(std::move(settings)), _completion(std::move(completion)) {
  if (_settings.width < 2 || _settings.height < 2 || _settings.width % 2 || _settings.height % 2)
    throw std::invalid_argument("a recording needs an even size");
  if (_settings.frameRate <= 0) throw std::invalid_argument("a recording needs a frame rate");
  // This is FFmpeg's level for the whole process, not for this recording alone.
  av_log_set_level(AV_LOG_QUIET);
  _encoder = std::make_shared<Encoder>(_settings);
  const std::string folder =
      _settings.folder.empty() ? std::filesystem::temp_directory_path().string() : _settings.folder;
  std::error_code ignored;  // a folder that cannot be made fails the file, which the completion tells
  owner_only::MakeFolders(folder, ignored);
  _encoder->path = (std::filesystem::path(folder) / NewFileName()).string();
  // Detached, so nothing on the main thread waits for the encoding. The lambda's shared_ptr keeps
  // the Encoder alive until Run returns.
  std::thread([encoder = _encoder, done = _completion] { encoder->Run(done); }).detach();
}

VideoRecorder::~VideoRecorder() { Dispose(); }

void VideoRecorder::CommitFrame(const Texture& picture, double seconds) {
  if (_disposed) return;
  // At 30 frames a second, 0.11 seconds gives floor(3.3), slot 3. A slot at or before the last one
  // is refused, which keeps the timestamps rising.
  const auto slot = static_cast<int64_t>(std::floor(seconds * _settings.frameRate));
  if (slot <= _lastSlot) return;
  // Slots passed over count as dropped: going from 3 to 6 adds 2.
  _dropped += static_cast<int>(slot - _lastSlot - 1);
  if (HasSound()) {
    const double sound = static_cast<double>(_samplesCommitted) / _settings.sampleRate;
    _largestDrift = std::max(_largestDrift, std::abs(sound - seconds) * 1000);
  }
  // The slot is used up even if the picture turns out empty or the encoder refuses it, so a second
  // picture for it is not tried.
  _lastSlot = slot;
  if (picture.Pixels().empty()) {
    ++_dropped;
    return;
  }
  const bool taken = _encoder->Push(Picture{Bytes(picture.Pixels().begin(), picture.Pixels().end()), picture.Width(),
                                            picture.Height(), slot, PendingWork::Lasting()});
  if (taken) {
    // A later picture got in, so the held one must not be sent by Dispose any more: its timestamp
    // would go backwards.
    _held.slot = -1;
    return;
  }
  ++_dropped;
  _held.pixels.assign(picture.Pixels().begin(), picture.Pixels().end());
  _held.width = picture.Width();
  _held.height = picture.Height();
  _held.slot = slot;
}

void VideoRecorder::CommitSamples(std::span<const float> samples) {
  if (_disposed || !HasSound() || samples.empty()) return;
  // Cuts off an unfinished sample frame, as a stray value would swap the channels of all that
  // follows. In stereo, 7 values give 6, counted as 3 frames.
  const size_t whole = samples.size() - samples.size() % _settings.channels;
  _samplesCommitted += static_cast<int64_t>(whole / _settings.channels);
  _encoder->Push(Sound{std::vector<float>(samples.begin(), samples.begin() + static_cast<ptrdiff_t>(whole))});
}

void VideoRecorder::CommitSilence(double seconds) {
  // Also stops a negative length, which Dispose passes when the sound is already longer than the
  // pictures, before it is cast to an unsigned count.
  if (seconds * _settings.sampleRate < 1 || !HasSound()) return;
  const auto frames = static_cast<size_t>(std::lround(seconds * _settings.sampleRate));
  CommitSamples(std::vector<float>(frames * _settings.channels, 0.0f));
}

// The destructor calls this too, and the second call does nothing. With 90 slots at 30 a second (3
// s) and 139,200 samples at 48,000 (2.9 s), the padding is 0.1 s, 4800 sample frames.
void VideoRecorder::Dispose() {
  if (_disposed) return;
  // The sound track runs to the pictures' end, whatever its source gave.
  if (HasSound())
    CommitSilence(static_cast<double>(_lastSlot + 1) / _settings.frameRate -
                  static_cast<double>(_samplesCommitted) / _settings.sampleRate);
  // A busy encoder may have had no room for the last pictures: the newest of them ends the file, so that the picture
  // track runs to the recording's end rather than stopping short of its sound.
  if (_held.slot == _lastSlot) {
    _encoder->Push(Picture{std::move(_held.pixels), _held.width, _held.height, _held.slot, PendingWork::Lasting()},
                   true);
    --_dropped;
  }
  // Set only now, because CommitSamples ignores the padding above once it is set.
  _disposed = true;
  _encoder->Push(Finish{PendingWork::Lasting()});
}

// Main thread, like the commits, whose counters are plain fields. framesWritten may trail behind
// while pictures wait, and videoSeconds counts dropped slots as well.
VideoRecorder::Figures VideoRecorder::GetFigures() const {
  Figures figures;
  figures.framesWritten = _encoder->framesWritten;
  figures.framesDropped = _dropped;
  figures.videoSeconds = static_cast<double>(_lastSlot + 1) / _settings.frameRate;
  figures.audioSeconds = HasSound() ? static_cast<double>(_samplesCommitted) / _settings.sampleRate : 0;
  figures.largestDriftMs = _largestDrift;
  return figures;
}

CameraInput::CameraInput(VideoRecorder& recorder, std::vector<std::weak_ptr<FrameSource>> sources, RecordingClock clock)
    : _recorder(recorder), _sources(std::move(sources)), _clock(clock) {}

// Can be called more often than the recording's frame rate: CommitFrame refuses a second picture
// for a slot. Sources that are gone or have no picture are passed over.
void CameraInput::Tick() {
  TexturePtr picture;
  for (const auto& source : _sources) {
    if (const auto held = source.lock()) {
      if (TexturePtr frame = held->CurrentFrame()) picture = std::move(frame);
    }
  }
  if (picture) _recorder.CommitFrame(*picture, _clock.Seconds());
}

// Starting from the source's present count leaves out whatever it recorded before this input was
// made.
AudioInput::AudioInput(VideoRecorder& recorder, std::shared_ptr<const SoundSource> source, RecordingClock clock)
    : _recorder(recorder),
      _source(std::move(source)),
      _clock(clock),
      _nextFrame(_source ? _source->WrittenFrames() : 0) {}

void AudioInput::Tick() {
  if (!_recorder.HasSound()) return;
  const RecordingSettings& settings = _recorder.Settings();
  const double now = _clock.Seconds();
  // What came from the source since the last tick, so far as it goes with the recording's format.
  int64_t available = 0;
  // Nothing is resampled: a source at another rate counts as giving nothing, and silence fills the
  // track.
  const bool matches = _source && _source->Rate() == settings.sampleRate;
  if (matches) available = _source->WrittenFrames() - _nextFrame;
  // Sound never runs ahead of the pictures, and where the source falls behind, silence keeps the track in step.
  const double room = now + kLead - _committedSeconds;
  // With 0.9 s committed at 1.0 s, room is 0.15 s, about 7200 frames at 48,000. Anything more
  // stays in the source for a later tick, as _nextFrame moves on only by what was read.
  available = std::clamp<int64_t>(available, 0, static_cast<int64_t>(room * settings.sampleRate));
  if (available > 0) {
    const int sourceChannels = _source->Channels();
    _buffer.resize(static_cast<size_t>(available) * sourceChannels);
    if (!_source->Read(_nextFrame, _buffer)) {
      // The source no longer keeps these frames, so reading goes on from its newest, and the
      // silence below covers the loss once it passes the slack.
      _nextFrame = _source->WrittenFrames();
      available = 0;
    } else {
      _nextFrame += available;
      // Muted sound is still read, so that unmuting goes on from the present and does not replay
      // what was said meanwhile.
      if (_muted) std::ranges::fill(_buffer, 0.0f);
      CommitConverted(sourceChannels, settings.channels);
      _committedSeconds += static_cast<double>(available) / settings.sampleRate;
    }
  }
  // Small delays are left for the source to make up. Past the slack the whole gap is filled: 0.15
  // s behind gives 0.15 s of silence, not 0.05.
  if (now - _committedSeconds > kSlack) {
    const double gap = now - _committedSeconds;
    _recorder.CommitSilence(gap);
    _committedSeconds += gap;
  }
}

void AudioInput::CommitConverted(int from, int to) {
  if (from == to) {
    _recorder.CommitSamples(_buffer);
    return;
  }
  const size_t frames = _buffer.size() / from;
  _converted.resize(frames * to);
  for (size_t i = 0; i < frames; ++i) {
    float mono = 0;
    for (int c = 0; c < from; ++c) mono += _buffer[i * from + c];
    mono /= static_cast<float>(from);
    // Mono gets the average of all channels, 0.2 and 0.6 giving 0.4. Otherwise channels are
    // matched by number: mono to stereo repeats the one channel, and six to two keeps the first
    // two.
    for (int c = 0; c < to; ++c) _converted[i * to + c] = to == 1 ? mono : _buffer[i * from + std::min(c, from - 1)];
  }
  _recorder.CommitSamples(_converted);
}

}  // namespace engine
