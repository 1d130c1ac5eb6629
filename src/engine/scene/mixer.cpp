/*
 * Sums the voices still held elsewhere into a float buffer, clamps that sum to 16 bits, and then
 * hands the listeners the clamped result as floats. Voices and listeners are held by weak
 * pointers, so a dead one is skipped at once and swept out by the next Add or Listen. One mutex
 * covers both lists and both buffers, and it stays locked during the listeners' callbacks, so a
 * listener must not call back into the mixer.
 */
#include "engine/scene/mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// `step` is in clip frames per output frame: a 22050 Hz clip at pitch 1 moves by 0.5 when mixed at
// 44100 Hz. A paused voice returns with its position untouched and so resumes there.
void AddVoice(Voice& voice, std::span<float> sum, int rate) {
  const AudioClip::Samples& samples = voice.clip->GetSamples();
  const size_t frames = voice.clip->FrameCount();
  const double step = static_cast<double>(voice.pitch) * samples.rate / rate;
  const float volume = voice.volume;
  const bool loop = voice.loop;
  if (voice.paused || frames == 0 || step <= 0) return;

  for (size_t at = 0; at + Mixer::kChannels <= sum.size(); at += Mixer::kChannels) {
    if (voice.frame >= frames) {
      if (!loop) return;
      // Keeps the overshoot: with 10 frames, position 10.5 becomes 0.5, so the loop has no jump in
      // time.
      voice.frame = std::fmod(voice.frame, frames);
    }
    const auto frame = static_cast<size_t>(voice.frame);
    // The last frame blends into the first in a loop, otherwise with itself, so nothing past the
    // end is read.
    const size_t next = frame + 1 < frames ? frame + 1 : loop ? 0 : frame;
    for (int channel = 0; channel < Mixer::kChannels; ++channel) {
      const auto value = [&](size_t of) -> float {
        // For a mono clip the remainder is 0 for both channels, so both sides get the same sample.
        return samples.values[of * samples.channels + channel % samples.channels];
      };
      sum[at + channel] += volume * LerpUnclamped(value(frame), value(next), static_cast<float>(voice.frame - frame));
    }
    voice.frame += step;
  }
}

}  // namespace

void Mixer::Add(std::weak_ptr<Voice> voice) {
  const std::lock_guard lock(_mutex);
  std::erase_if(_voices, [](const auto& held) { return held.expired(); });
  _voices.push_back(std::move(voice));
}

void Mixer::Listen(std::weak_ptr<MixListener> listener) {
  const std::lock_guard lock(_mutex);
  std::erase_if(_listeners, [](const auto& held) { return held.expired(); });
  _listeners.push_back(std::move(listener));
}

void Mixer::Mix(std::span<int16_t> out, int rate) {
  const std::lock_guard lock(_mutex);
  _sum.assign(out.size(), 0);
  for (const auto& held : _voices) {
    if (const auto voice = held.lock()) AddVoice(*voice, _sum, rate);
  }
  std::ranges::transform(_sum, out.begin(),
                         [](float value) { return static_cast<int16_t>(Clamp(value, INT16_MIN, INT16_MAX)); });
  if (_listeners.empty()) return;
  _heard.resize(out.size());
  std::ranges::transform(out, _heard.begin(), [](int16_t value) { return value / 32768.f; });
  for (const auto& held : _listeners) {
    if (const auto listener = held.lock()) listener->OnAudioFilterRead(_heard, kChannels, rate);
  }
}

}  // namespace engine
