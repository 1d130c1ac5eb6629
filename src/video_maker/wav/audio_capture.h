#pragma once

#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/scene/component.h"
#include "engine/scene/mixer.h"
#include "platform/prelude.h"
#include "video_maker/wav/wav_file.h"

namespace Trovi {

// Records the microphone into a clip of fixed length and saves it whole: what was said, then silence.
class RecMicAudio final : public Component {
 public:
  int maxLength = 60;

  // Starts the phone's microphone at the rate the app's sound is mixed at, when it is not capturing yet.
  void StartRecording();
  // Ends the microphone's capture if this one started it. Throws when the file cannot be written.
  void StopRecording(const std::string& savePath);

 protected:
  void Update() override { TakeHeard(); }

 private:
  // The microphone keeps only its last seconds, so what it heard is copied into the clip every frame.
  void TakeHeard();

  WavClip buffer;
  int64_t _firstFrame = -1;
  int64_t _takenFrames = 0;
  bool _startedMicrophone = false;
};

// Records the app's own sound output while it is enabled, and saves it as one clip of whole seconds.
class RecSystemAudio final : public Component {
 public:
  void StartRecording();
  // Throws when the file cannot be written.
  void StopRecording(const std::string& savePath);
  // What the speaker hands the mixed sound to, on its own thread.
  std::weak_ptr<MixListener> Listener() const { return _capture; }

 protected:
  void Awake() override;

 private:
  struct Capture final : MixListener {
    void OnAudioFilterRead(std::span<const float> buffer, int channels, int rate) override;

    std::mutex mutex;
    bool capturing = false;
    std::vector<float> audioData;
    int channelsCount = Mixer::kChannels;
    int rate = Mixer::kRate;
  };

  std::shared_ptr<Capture> _capture = std::make_shared<Capture>();
  double startTime = 0;
};

// Records the app's sound output into memory in segments, as the recording's segments go, and saves them as one file.
class QuarnoAudioRenderer final : public Component {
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
  // A new recording starts with no segments.
  void SetStage() { Clear(); }
  // What the speaker hands the mixed sound to, on its own thread.
  std::weak_ptr<MixListener> Listener() const { return _segments; }

 protected:
  void Awake() override;
  void Start() override { Clear(); }

 private:
  struct Segments final : MixListener {
    void OnAudioFilterRead(std::span<const float> buffer, int channels, int rate) override;

    std::mutex mutex;
    bool b_recording = false;
    int channels = Mixer::kChannels;
    int rate = Mixer::kRate;
    std::vector<Bytes> a_appendStream;
  };

  std::shared_ptr<Segments> _segments = std::make_shared<Segments>();
};

}  // namespace Trovi
