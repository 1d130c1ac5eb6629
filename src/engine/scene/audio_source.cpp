/*
 * Keeps the list of clips being played and works out from the clock how far each has come, without
 * asking the sound device. Playheads are stored as of one shared moment, _markedAt, and PlayheadOf
 * adds the time since then at the present speed. Setting the volume, pitch, loop or pause
 * therefore goes through Change, which settles the playheads before the setting and tunes the
 * voices after it.
 */
#include <algorithm>
#include <cmath>

#include "engine/base/per_run.h"
#include "engine/scene/audio.h"
#include "engine/scene/mixer.h"
#include "engine/scene/time.h"

namespace engine {

void AudioSource::SetClip(AudioClipPtr clip) {
  if (clip != _clip) StopClip();
  _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) { Change(_volume, Clamp01(volume)); }
void AudioSource::SetPitch(float pitch) { Change(_pitch, Clamp(pitch, 0, 3)); }
void AudioSource::SetLoop(bool loop) { Change(_loop, loop); }
void AudioSource::Pause() { Change(_paused, true); }
void AudioSource::Resume() { Change(_paused, false); }
void AudioSource::OnApplicationPause(bool paused) { Change(_inBackground, paused); }

void AudioSource::Play() {
  StopClip();
  Resume();
  Begin({.clip = _clip});
}

void AudioSource::PlayFrom(double seconds) {
  StopClip();
  Resume();
  if (!_clip || !(seconds > 0)) return Begin({.clip = _clip});
  const double length = _clip->Length();
  // 9.5 seconds into a clip of 4 become 1.5 when looping; otherwise 4, which counts as ended at
  // once.
  const double start = _loop && length > 0 ? std::fmod(seconds, length) : std::min(seconds, length);
  Begin({.clip = _clip, .playhead = start});
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
  Begin({.clip = std::move(clip), .volumeScale = std::max(volumeScale, 0.f), .oneShot = true});
}

void AudioSource::Stop() {
  _playing.clear();
  _paused = false;
}

bool AudioSource::IsPlaying() const {
  return !_paused && std::ranges::any_of(_playing, [&](const Playing& playing) { return !HasEnded(playing); });
}

int AudioSource::SoundingCount() const {
  if (_paused) return 0;
  return static_cast<int>(std::ranges::count_if(_playing, [&](const Playing& playing) { return !HasEnded(playing); }));
}

double AudioSource::Playhead() const {
  // There is at most one such entry, as Play and PlayFrom call StopClip before Begin.
  const auto playing = std::ranges::find(_playing, false, &Playing::oneShot);
  return playing == _playing.end() || HasEnded(*playing) ? 0 : PlayheadOf(*playing);
}

void AudioSource::Begin(Playing playing) {
  if (!playing.clip) return;
  // Marked before the new entry joins: had the last mark been 3 seconds ago, the clip would
  // otherwise count as 3 seconds in.
  MarkTime();
  const auto voice = playing.voice = std::make_shared<Voice>(playing.clip);
  voice->frame = playing.playhead * playing.clip->GetSamples().rate;
  _playing.push_back(std::move(playing));
  TuneVoices();
  if (Speaker* speaker = TryUse<Speaker>()) speaker->Play(voice);
}

void AudioSource::StopClip() {
  std::erase_if(_playing, [](const Playing& playing) { return !playing.oneShot; });
}

double AudioSource::PlayheadOf(const Playing& playing) const {
  const double speed = _paused || _inBackground ? 0 : _pitch;
  // From a playhead of 1, 2 seconds at pitch 1.5 lead to 4, or to 1 in a looping clip of 3.
  const double playhead = playing.playhead + (Time::UnscaledNow() - _markedAt) * speed;
  return Loops(playing) ? std::fmod(playhead, playing.clip->Length()) : playhead;
}

// Negated rather than >=, so that a looping clip of no length, for which fmod gives NaN, counts as
// ended.
bool AudioSource::HasEnded(const Playing& playing) const { return !(PlayheadOf(playing) < playing.clip->Length()); }

// The time up to now passed under the old setting.
template <class T>
void AudioSource::Change(T& setting, T value) {
  MarkTime();
  setting = value;
  TuneVoices();
}

void AudioSource::MarkTime() {
  // Judged under the old settings, so turning the loop on cannot bring a finished clip back.
  std::erase_if(_playing, [&](const Playing& playing) { return HasEnded(playing); });
  for (Playing& playing : _playing) playing.playhead = PlayheadOf(playing);
  // Moved only after the playheads are stored, as PlayheadOf measures from it.
  _markedAt = Time::UnscaledNow();
}

void AudioSource::TuneVoices() {
  for (const Playing& playing : _playing) {
    playing.voice->volume = _volume * playing.volumeScale;
    playing.voice->pitch = _pitch;
    playing.voice->loop = Loops(playing);
    playing.voice->paused = _paused || _inBackground;
  }
}

}  // namespace engine
