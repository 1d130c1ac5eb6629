/*
 * Records one segment by feeding a recorder from the camera and, when sound is asked for, from a
 * microphone or committed silence. The constructor settles the sound settings before the inputs
 * exist. Tick then advances picture and sound against one shared clock until Finish disposes the
 * recorder.
 */
#include "video_maker/record/segment_recording.h"

namespace Trovi {
namespace {

constexpr int kSilenceRate = 44'100;
constexpr int kSilenceChannels = 1;

}  // namespace

engine::RecordingSettings SegmentRecording::SettingsFor(const Options& options, const engine::SoundSource* microphone) {
  engine::RecordingSettings settings{.width = options.width,
                                     .height = options.height,
                                     .frameRate = kFrameRate,
                                     .videoBitrate = kVideoBitrate,
                                     .keyFrameInterval = kKeyFrameInterval,
                                     .folder = options.folder};
  if (options.withSound) {
    settings.sampleRate = microphone ? microphone->Rate() : kSilenceRate;
    settings.channels = microphone ? microphone->Channels() : kSilenceChannels;
  }
  return settings;
}

// The settings read the microphone through a plain pointer, while the shared one is still held;
// the body hands it to the audio input afterwards.
SegmentRecording::SegmentRecording(Options options, std::shared_ptr<engine::FrameSource> picture,
                                   std::shared_ptr<const engine::SoundSource> microphone,
                                   engine::VideoRecorder::Completion completion)
    : _picture(std::move(picture)),
      _recorder(SettingsFor(options, microphone.get()), std::move(completion)),
      _camera(_recorder, {_picture}, _clock) {
  if (!options.withSound) return;
  if (microphone) {
    _sound = std::make_unique<engine::AudioInput>(_recorder, std::move(microphone), _clock);
    _sound->SetMuted(options.muted);
  }
}

void SegmentRecording::Tick() {
  _camera.Tick();
  if (_sound) return _sound->Tick();
  if (!_recorder.HasSound()) return;
  // No microphone: silence keeps the sound track as long as the pictures, so that every segment can be joined.
  const double now = _clock.Seconds();
  // Commits just the gap since the last commit: at 2.00 s, with silence written up to 1.97 s, 0.03
  // s is added.
  if (now > _silenceUntil) {
    _recorder.CommitSilence(now - _silenceUntil);
    _silenceUntil = now;
  }
}

void SegmentRecording::Finish() {
  // A picture taken now would begin after the span recorded.
  _recorder.Dispose();
}

}  // namespace Trovi
