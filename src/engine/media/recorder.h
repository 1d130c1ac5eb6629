#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/scene/texture.h"

namespace engine {

// What one recording is made with.
struct RecordingSettings {
  int width = 0;  // even, both
  int height = 0;
  int frameRate = 30;
  // No sound track when either is 0.
  int sampleRate = 0;
  int channels = 0;
  int videoBitrate = 5'909'760;
  // Seconds from one key frame to the next.
  int keyFrameInterval = 3;
  // Where the file goes; it is named by the recorder.
  std::string folder;
};

// Real seconds since it was made, by the engine's unscaled clock: a recording's own time line.
class RecordingClock {
 public:
  RecordingClock();
  double Seconds() const;

 private:
  double _start;
};

// Writes one MP4 file: H.264 pictures and, when the settings ask for sound, AAC. Pictures and sound are encoded on a
// thread of its own, so committing them costs the main thread a copy. Dispose (or destruction) finishes the file, and
// the completion then gets its path on the main thread, or an empty path when no playable file could be written.
class VideoRecorder {
 public:
  using Completion = Callback<void(std::string path)>;

  struct Figures {
    int framesWritten = 0;
    // Frame slots of the time line that got no picture: the encoder was behind, or no picture came in time.
    int framesDropped = 0;
    double videoSeconds = 0;
    double audioSeconds = 0;
    // The largest gap between the sound and the pictures committed so far, as each picture came.
    double largestDriftMs = 0;
  };

  VideoRecorder(RecordingSettings settings, Completion completion);
  ~VideoRecorder();
  VideoRecorder(const VideoRecorder&) = delete;
  VideoRecorder& operator=(const VideoRecorder&) = delete;

  const RecordingSettings& Settings() const { return _settings; }
  bool HasSound() const { return _settings.sampleRate > 0 && _settings.channels > 0; }

  // Main thread. A picture for the moment `seconds` of the recording's clock; it is scaled to fill the recording's
  // size, cropping what is over. A second picture for the same frame slot replaces nothing and is dropped.
  void CommitFrame(const Texture& picture, double seconds);
  // Main thread. Interleaved samples at the settings' rate and channels, following those committed before.
  void CommitSamples(std::span<const float> samples);
  // Silence of that many seconds, for a sound track whose source gave nothing.
  void CommitSilence(double seconds);
  // Finishes the file; later commits are ignored. Idempotent.
  void Dispose();
  bool IsDisposed() const { return _disposed; }

  Figures GetFigures() const;

 private:
  struct Encoder;
  // The newest picture the encoder had no room for, kept until a later one is taken.
  struct HeldPicture {
    std::vector<uint8_t> pixels;
    int width = 0;
    int height = 0;
    int64_t slot = -1;
  };

  RecordingSettings _settings;
  Completion _completion;
  std::shared_ptr<Encoder> _encoder;
  int64_t _lastSlot = -1;
  int64_t _samplesCommitted = 0;
  int _dropped = 0;
  double _largestDrift = 0;
  HeldPicture _held;
  bool _disposed = false;
};

// Something whose picture a camera input records: the camera picture as the maker composes it.
class FrameSource {
 public:
  virtual ~FrameSource() = default;
  // The picture as it stands now, or null when there is none yet.
  virtual TexturePtr CurrentFrame() = 0;
};

// Feeds a recorder with its sources' pictures at its frame rate, timed by a clock: call Tick once a frame. Where
// several sources give a picture, the last one listed is recorded (the maker lists one, its composed picture).
class CameraInput {
 public:
  CameraInput(VideoRecorder& recorder, std::vector<std::weak_ptr<FrameSource>> sources, RecordingClock clock);
  void Tick();

 private:
  VideoRecorder& _recorder;
  std::vector<std::weak_ptr<FrameSource>> _sources;
  RecordingClock _clock;
};

// Where a recording's sound comes from: the microphone's ring of samples.
class SoundSource {
 public:
  virtual ~SoundSource() = default;
  virtual int Rate() const = 0;
  virtual int Channels() const = 0;
  // Every sample frame written since it started.
  virtual int64_t WrittenFrames() const = 0;
  // Copies interleaved frames from `first` on, as many as `out` holds; false when they are no longer kept.
  virtual bool Read(int64_t first, std::span<float> out) const = 0;
};

// Feeds a recorder with a sound source's samples as they come, from the moment it is made: call Tick once a frame.
// When the source is muted, silent, or cannot keep up, silence of the same length goes in instead, so that the sound
// track always runs with the pictures.
class AudioInput {
 public:
  AudioInput(VideoRecorder& recorder, std::shared_ptr<const SoundSource> source, RecordingClock clock);
  void SetMuted(bool muted) { _muted = muted; }
  void Tick();

 private:
  // How far the sound may run ahead of the clock, and fall behind it before silence fills in.
  static constexpr double kLead = 0.05;
  static constexpr double kSlack = 0.1;

  void CommitConverted(int from, int to);

  VideoRecorder& _recorder;
  std::shared_ptr<const SoundSource> _source;
  RecordingClock _clock;
  int64_t _nextFrame;
  double _committedSeconds = 0;
  bool _muted = false;
  std::vector<float> _buffer;
  std::vector<float> _converted;
};

}  // namespace engine
