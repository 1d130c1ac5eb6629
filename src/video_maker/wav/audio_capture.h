#pragma once

#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/scene/component.h"
#include "platform/prelude.h"
#include "video_maker/wav/wav_file.h"

namespace Trovi {

// What hears the app's mixed sound: interleaved buffers on the sound thread, with their channels and rate.
class AudioFilter {
 public:
  virtual ~AudioFilter() = default;
  virtual void OnAudioFilterRead(std::span<const float> buffer, int channels, int rate) = 0;
};

// Records the microphone into a clip of fixed length and saves it whole: what was said, then silence.
class RecMicAudio final : public Component {
 public:
  int maxLength = 60;

  // Starts the phone's microphone at the rate the app's sound is mixed at, when it is not capturing yet.
  void StartRecording();
  // Throws when the file cannot be written.
  void StopRecording(const std::string& savePath);

 private:
  int64_t _firstFrame = -1;
};

// Records the app's own sound output while it is enabled, and saves it as one clip of whole seconds.
class RecSystemAudio final : public Component, public AudioFilter {
 public:
  void StartRecording();
  // Throws when the file cannot be written.
  void StopRecording(const std::string& savePath);
  // Sound thread.
  void OnAudioFilterRead(std::span<const float> buffer, int channels, int rate) override;

 protected:
  void Awake() override { SetEnabled(false); }

 private:
  std::mutex _mutex;
  bool _capturing = false;
  std::vector<float> audioData;
  int channelsCount = 2;
  int _rate = 48000;
  double startTime = 0;
};

// Records the app's sound output into memory in segments, as the recording's segments go, and saves them as one file.
class QuarnoAudioRenderer final : public Component, public AudioFilter {
 public:
  static constexpr int HEADER_SIZE = WavFormat::HEADER_SIZE;
  static constexpr int BITS_PER_SAMPLE = 16;

  enum class Status { UNKNOWN = 0, SUCCESS = 1, FAIL = 2, ASYNC = 3 };
  struct Result {
    int State = 0;
    std::string Message;
  };

  void StartRecordAudio();
  void PauseRecordAudio();
  void RemovePrevSegment();
  void SaveRecordAudio(const std::string& s_filePath, Callback<void(bool, std::string)> cb_func);
  // The header states the rate and channels the sound came at.
  Result Save(const std::string& filename);
  void Clear();
  // Sound thread.
  void OnAudioFilterRead(std::span<const float> buffer, int channels, int rate) override;

  bool IsRecording() const;

 protected:
  void Start() override { Clear(); }

 private:
  mutable std::mutex _mutex;
  bool b_recording = false;
  int channels = 2;
  int _rate = 48000;
  std::vector<Bytes> a_appendStream;
};

}  // namespace Trovi
