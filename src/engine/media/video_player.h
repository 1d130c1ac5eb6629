#pragma once

#include <memory>
#include <string>

#include "engine/base/callback.h"
#include "engine/base/enum_name.h"
#include "engine/scene/texture.h"

namespace engine {

// A video played from a local file or an http(s) address, with sound, drawn into a texture that the screen shows.
// Several may live at once. Everything but the decoding runs on the main thread: Update, once a frame, raises the
// events and refreshes the texture.
class VideoPlayer {
 public:
  enum class EventType {
    MetaDataReady,
    ReadyToPlay,
    FirstFrameReady,
    Started,
    StartedSeeking,
    FinishedSeeking,
    Stalled,
    Unstalled,
    FinishedPlaying,
    Closing,
    Error
  };
  BOOST_DESCRIBE_NESTED_ENUM(EventType, MetaDataReady, ReadyToPlay, FirstFrameReady, Started, StartedSeeking,
                             FinishedSeeking, Stalled, Unstalled, FinishedPlaying, Closing, Error)
  enum class ErrorCode { None, LoadFailed, DecodeFailed, NotAllowed };
  BOOST_DESCRIBE_NESTED_ENUM(ErrorCode, None, LoadFailed, DecodeFailed, NotAllowed)

  struct Options {
    // The sound outputs to try, in order; "null" plays in silence, and is the last resort anyway.
    std::string audioOutputs = "pulse,alsa,null";
  };
  // How a still frame is looked for.
  struct GrabOptions {
    bool exact = true;         // the frame at that very moment, or the key frame before it, which is quicker
    double timeOut = 5;        // seconds until a frame that has not come counts as failed
    double timeThreshold = 0;  // a moment this close to the start takes the first frame, with no seek
  };

  virtual ~VideoPlayer() = default;

  // Each on its own decoder; the options are the process's, as set last.
  static std::unique_ptr<VideoPlayer> Create();
  static void SetOptions(Options options);

  // Only a local file or an http or https address; anything else ends in Error with NotAllowed. Opening again closes
  // what was open. With autoPlay it starts once it can.
  virtual void Open(const std::string& pathOrUrl, bool autoPlay) = 0;
  virtual void Play() = 0;
  virtual void Pause() = 0;
  // Pauses at the start.
  virtual void Stop() = 0;
  // Raises Closing, and leaves nothing open.
  virtual void Close() = 0;
  // To the exact frame, or to a key frame nearby, which is quicker.
  virtual void Seek(double seconds, bool exact = true) = 0;
  // The sound keeps its pitch.
  virtual void SetRate(double rate) = 0;
  virtual void SetMuted(bool muted) = 0;
  // 0 to 1.
  virtual void SetVolume(double volume) = 0;
  virtual void SetLooping(bool looping) = 0;

  virtual const std::string& Source() const = 0;
  virtual bool IsOpen() const = 0;
  virtual bool IsPlaying() const = 0;
  virtual bool IsFinished() const = 0;
  virtual double Position() const = 0;
  // 0 until the metadata is ready.
  virtual double Duration() const = 0;
  virtual double Rate() const = 0;
  virtual bool HasAudio() const = 0;
  // The video's own size; 0 by 0 until the metadata is ready.
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // How far the file asks for its picture to be turned clockwise: 0, 90, 180 or 270. Frame() is turned already; the
  // width and height are the picture's as stored.
  virtual int Rotation() const = 0;
  // The latest frame, refilled in place at each new one; null until the first.
  virtual TexturePtr Frame() const = 0;

  // The frame at that moment, width by height, from a decoder of its own, so playing goes on. Null on failure.
  virtual void GrabFrame(double seconds, int width, int height, Callback<void(TexturePtr)> done,
                         GrabOptions options) = 0;
  void GrabFrame(double seconds, int width, int height, Callback<void(TexturePtr)> done) {
    GrabFrame(seconds, width, height, std::move(done), GrabOptions{});
  }

  // Main thread, once a frame.
  virtual void Update() = 0;

  Event<void(EventType, ErrorCode)> OnEvent;
};

// An http(s) address, whose player reaches nothing but the web.
bool IsNetworkSource(const std::string& pathOrUrl);
// Whether the player may open this: an existing local file, or an http or https address.
bool IsPlayableSource(const std::string& pathOrUrl);

// What FFmpeg may open for one source, as its comma-separated whitelists. A network address reaches only the web (over
// tcp), and a file only files, so that a list in one can name nothing of the other; and only the video containers are
// read, never a playlist, whose entries would open whatever they name. Whatever hands FFmpeg an address or a file
// that did not come from the app itself gives these.
inline constexpr char kVideoContainers[] = "mov,mp4,matroska,webm";  // as FFmpeg names its readers
struct SourceLimits {
  std::string protocols;
  std::string formats;
};
SourceLimits SourceLimitsOf(const std::string& pathOrUrl);

}  // namespace engine
