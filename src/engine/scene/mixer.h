#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/scene/audio.h"

namespace engine {

// One clip as it sounds. Its holder turns the knobs from the main thread, and silences it by letting go.
struct Voice {
  explicit Voice(AudioClipPtr clip) : clip(std::move(clip)) {}

  const AudioClipPtr clip;
  std::atomic<float> volume = 1;
  std::atomic<float> pitch = 1;
  std::atomic<bool> loop = false;
  std::atomic<bool> paused = false;
  double frame = 0;  // the mixer's own
};

// Hears the mixed sound on its way to the device, on the device's thread: interleaved, from -1 to 1.
class MixListener {
 public:
  virtual ~MixListener() = default;
  virtual void OnAudioFilterRead(std::span<const float> buffer, int channels, int rate) = 0;
};

// Adds voices up into one stereo stream, for the sound device's thread.
class Mixer {
 public:
  static constexpr int kChannels = 2;
  // The rate the sound device is fed at, and so what recordings take for their sound.
  static constexpr int kRate = 44100;

  void Add(std::weak_ptr<Voice> voice);
  // Hears every mix from now on, until it is gone.
  void Listen(std::weak_ptr<MixListener> listener);
  // Fills `out` with the next interleaved frames at that sample rate.
  void Mix(std::span<int16_t> out, int rate);

 private:
  std::mutex _mutex;
  std::vector<std::weak_ptr<Voice>> _voices;
  std::vector<std::weak_ptr<MixListener>> _listeners;
  std::vector<float> _sum;
  std::vector<float> _heard;
};

// The sound device. Where nothing provides one, as in tests, all is silent.
class Speaker {
 public:
  virtual ~Speaker() = default;
  virtual void Play(std::weak_ptr<Voice> voice) = 0;
  // What it plays is also handed to the listener; a silent speaker hands nothing.
  virtual void Listen(std::weak_ptr<MixListener> /*listener*/) {}
};

}  // namespace engine
