#pragma once

#include <memory>
#include <string>

#include "engine/base/callback.h"
#include "engine/media/recorder.h"

namespace Trovi {

// One segment on its way to a file: the recorder with the camera picture and, when asked, the microphone's sound.
// Tick it once a frame; Finish ends it, and the completion gets the file's path (empty when none could be written).
class SegmentRecording {
 public:
  struct Options {
    int width = 0;
    int height = 0;
    std::string folder;
    bool withSound = true;
    // The sound track runs on with silence in place of the microphone.
    bool muted = false;
  };
  static constexpr int kFrameRate = 30;
  static constexpr int kVideoBitrate = 5'909'760;
  static constexpr int kKeyFrameInterval = 3;

  SegmentRecording(Options options, std::shared_ptr<engine::FrameSource> picture,
                   std::shared_ptr<const engine::SoundSource> microphone, engine::VideoRecorder::Completion completion);
  void Tick();
  void Finish();
  bool HasSound() const { return _recorder.HasSound(); }
  // Whether the microphone feeds the sound track, rather than silence.
  bool HasAudioInput() const { return _sound != nullptr; }
  engine::VideoRecorder::Figures GetFigures() const { return _recorder.GetFigures(); }

  // The sound settings of a segment recorded from that source: its own rate and channels, or, with no source, those
  // of the silence that stands for it.
  static engine::RecordingSettings SettingsFor(const Options& options, const engine::SoundSource* microphone);

 private:
  std::shared_ptr<engine::FrameSource> _picture;
  engine::VideoRecorder _recorder;
  engine::RecordingClock _clock;
  engine::CameraInput _camera;
  std::unique_ptr<engine::AudioInput> _sound;
  double _silenceUntil = 0;
};

}  // namespace Trovi
