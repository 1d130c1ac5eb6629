/*
 * Captures sound in three ways and writes each as a WAV file. The microphone recorder polls: every
 * Update copies newly heard frames into a clip sized at the start. The other two are fed by the
 * speaker on its own thread through a shared listener object, whose mutex guards the samples, the
 * recording flag and the format. One of them keeps a single run of floats, the other a list of
 * 16-bit segments that are joined on saving.
 */
#include "video_maker/wav/audio_capture.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/overlay/message_box.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/scene/mixer.h"
#include "engine/scene/time.h"
#include "platform/files.h"
#include "platform/microphone.h"

namespace Trovi {

void RecMicAudio::StartRecording() {
  Microphone& microphone = Use<Microphone>();
  // True only when this call began the capture, so that StopRecording knows whether it may end it.
  _startedMicrophone = !microphone.IsRecording() && microphone.Start(Mixer::kRate);
  // Read after Start, because the clip is sized from the channels and rate the microphone really
  // has. At 60 seconds, 48,000 Hz and one channel that is 2,880,000 floats, all silent until
  // overwritten.
  buffer = {.name = "Microphone", .channels = microphone.Channels(), .rate = microphone.Rate()};
  buffer.samples.assign(static_cast<size_t>(maxLength) * buffer.rate * buffer.channels, 0.f);
  // With no capture running, -1 makes TakeHeard do nothing, and the saved clip is pure silence.
  _firstFrame = microphone.IsRecording() ? microphone.WrittenFrames() : -1;
  _takenFrames = 0;
}

// The clip does not loop: what comes after its end is not kept.
void RecMicAudio::TakeHeard() {
  if (_firstFrame < 0) return;
  const Microphone& microphone = Use<Microphone>();
  const auto frames = static_cast<int64_t>(buffer.FrameCount());
  // Counted from the first frame of this recording and capped at the clip's length. With a first
  // frame of 1000, 1500 written and 200 taken, heard is 500 and the 300 new frames go in at frame
  // 200.
  const int64_t heard = std::min(microphone.WrittenFrames() - _firstFrame, frames);
  if (heard <= _takenFrames) return;
  const std::span<float> out(buffer.samples.data() + _takenFrames * buffer.channels,
                             static_cast<size_t>((heard - _takenFrames) * buffer.channels));
  // What the microphone no longer keeps stays silent.
  if (!microphone.Read(_firstFrame + _takenFrames, out)) std::fill(out.begin(), out.end(), 0.f);
  _takenFrames = heard;
}

void RecMicAudio::StopRecording(const std::string& savePath) {
  // Fetches the frames that came since the last Update; it must run before _firstFrame is reset
  // and before the microphone ends.
  TakeHeard();
  _firstFrame = -1;
  // Only a capture this one began ends here: the record panel may be listening to the same microphone.
  if (std::exchange(_startedMicrophone, false)) Use<Microphone>().End();
  SavWav::Save(savePath, buffer);
}

void RecSystemAudio::Awake() {
  SetEnabled(false);
  if (Speaker* speaker = TryUse<Speaker>()) speaker->Listen(_capture);
}

void RecSystemAudio::StartRecording() {
  {
    // Clearing and arming under one lock keeps a block from the speaker's thread from landing
    // between them and being lost.
    std::lock_guard lock(_capture->mutex);
    _capture->audioData.clear();
    _capture->capturing = true;
  }
  SetEnabled(true);
  startTime = Time::UnscaledNow();
}

// Runs on the speaker's thread for each mixed block. The format is noted with the samples, so
// StopRecording sizes the clip by what really came.
void RecSystemAudio::Capture::OnAudioFilterRead(std::span<const float> buffer, int channels, int bufferRate) {
  std::lock_guard lock(mutex);
  if (!capturing) return;
  audioData.insert(audioData.end(), buffer.begin(), buffer.end());
  channelsCount = channels;
  rate = bufferRate;
}

void RecSystemAudio::StopRecording(const std::string& savePath) {
  SetEnabled(false);
  WavClip clip{.name = "SystemSound"};
  {
    std::lock_guard lock(_capture->mutex);
    _capture->capturing = false;
    clip.channels = _capture->channelsCount;
    clip.rate = _capture->rate;
    // The flag falls and the samples leave under the same lock, so no later block can join this
    // clip. The clear gives the moved-from vector a known empty state.
    clip.samples = std::move(_capture->audioData);
    _capture->audioData.clear();
  }
  // Rounds the elapsed time up to whole seconds, then pads with silence or cuts to fit: 2.3
  // seconds at 48,000 Hz become 144,000 frames, or 288,000 floats in stereo.
  const auto frames = static_cast<size_t>(std::ceil(Time::UnscaledNow() - startTime) * clip.rate);
  clip.samples.resize(frames * clip.channels, 0.f);
  SavWav::Save(savePath, clip);
}

void QuarnoAudioRenderer::Awake() {
  if (Speaker* speaker = TryUse<Speaker>()) speaker->Listen(_segments);
}

void QuarnoAudioRenderer::StartRecordAudio() {
  std::lock_guard lock(_segments->mutex);
  _segments->b_recording = true;
  // Each start opens a new segment, so going on after a pause never extends the earlier one and
  // RemovePrevSegment can drop the latest alone.
  _segments->a_appendStream.emplace_back();
}

void QuarnoAudioRenderer::PauseRecordAudio() {
  std::lock_guard lock(_segments->mutex);
  _segments->b_recording = false;
}

void QuarnoAudioRenderer::Segments::OnAudioFilterRead(std::span<const float> buffer, int channelCount, int bufferRate) {
  std::lock_guard lock(mutex);
  // Clear and RemovePrevSegment can empty the list while recording is still on, and back() on an
  // empty vector is undefined.
  if (!b_recording || a_appendStream.empty()) return;
  channels = channelCount;
  rate = bufferRate;
  WavFormat::AppendSamples(a_appendStream.back(), buffer);
}

void QuarnoAudioRenderer::RemovePrevSegment() {
  std::lock_guard lock(_segments->mutex);
  if (_segments->a_appendStream.empty()) {
    Log::Info("QuarnoAudioRender>RemovePrevSegment excpetion a_appendStream is null or length is zero !");
    return;
  }
  _segments->a_appendStream.pop_back();
}

void QuarnoAudioRenderer::Clear() {
  std::lock_guard lock(_segments->mutex);
  _segments->a_appendStream.clear();
}

QuarnoAudioRenderer::Result QuarnoAudioRenderer::Save(const std::string& filename) {
  Result result;
  Bytes file;
  {
    // Held only while the segments are joined in memory; the write to disk comes after its
    // release, so the speaker's thread does not wait for it.
    std::lock_guard lock(_segments->mutex);
    const std::vector<Bytes>& a_appendStream = _segments->a_appendStream;
    if (a_appendStream.empty()) {
      result.State = static_cast<int>(Status::FAIL);
      ShowMessageBox("QuarnoAudioRenderer>Save exception stream is null or length zero !");
      return result;
    }
    // The sizes are added up first because the header precedes the samples and states their byte
    // count.
    size_t bytes = 0;
    for (const Bytes& segment : a_appendStream) bytes += segment.size();
    if (bytes == 0) {
      Log::Warning("There is no audio data to save!");
      return {static_cast<int>(Status::FAIL), "There is no audio data to save!"};
    }
    // The rate the samples came at rather than a fixed 44,100 Hz, which would play a 48,000 Hz capture slow and low.
    file = WavFormat::Header(_segments->channels, _segments->rate, static_cast<uint32_t>(bytes));
    for (const Bytes& segment : a_appendStream) file.insert(file.end(), segment.begin(), segment.end());
  }
  if (!filename.empty()) {
    if (Files::Exists(filename)) Log::Warning("Overwriting " + filename + "...");
    Files::Write(filename, file);
    Log::Info("Finished saving to " + filename + ".");
  }
  result.State = static_cast<int>(Status::SUCCESS);
  return result;
}

void QuarnoAudioRenderer::SaveRecordAudio(const std::string& s_filePath, Callback<void(bool, std::string)> cb_func) {
  // Stops the intake first, so no block can arrive between the joining in Save and the Clear
  // below.
  PauseRecordAudio();
  Result result;
  // A file that cannot be written would end the save before its callback: the caller would wait for ever.
  try {
    result = Save(s_filePath);
  } catch (const std::exception& error) {
    result = {static_cast<int>(Status::FAIL), error.what()};
  }
  // The segments are dropped after a failure too, so a second call has nothing left to save.
  Clear();
  if (result.State == static_cast<int>(Status::SUCCESS)) return cb_func(true, {});
  cb_func(false, result.Message);
}

}  // namespace Trovi
