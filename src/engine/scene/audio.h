#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/scene/component.h"

namespace engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

// A decoded sound.
class AudioClip {
 public:
  // Interleaved, with one channel or two.
  struct Samples {
    std::vector<int16_t> values;
    int channels = 1;
    int rate = 44100;
  };

  // The resource <path>.wav, shared between its holders; null when there is none.
  static AudioClipPtr Load(std::string_view path);
  // The same, read and decoded off the main thread. `done` hears the clip, or null, at the start of a later frame,
  // unless its owner is gone by then.
  static void LoadInBackground(std::string_view path, Callback<void(AudioClipPtr)> done);
  // Any common sound file; null when it is none. Any thread may call it.
  static AudioClipPtr Decode(ByteView file, std::string name = {});

  AudioClip(Samples samples, std::string name) : _samples(std::move(samples)), _name(std::move(name)) {}

  // The last part of the resource path.
  const std::string& Name() const { return _name; }
  double Length() const { return static_cast<double>(FrameCount()) / _samples.rate; }
  size_t FrameCount() const { return _samples.values.size() / _samples.channels; }
  const Samples& GetSamples() const { return _samples; }

 private:
  Samples _samples;
  std::string _name;
};

struct Voice;

// Plays clips. Without a sound device it is silent and keeps time all the same, by the unscaled clock.
// It stops when it is disabled, and holds while the app is in the background.
class AudioSource : public Component {
 public:
  AudioClipPtr Clip() const { return _clip; }
  // Another clip stops the one that is playing.
  void SetClip(AudioClipPtr clip);
  // From 0 to 1.
  float Volume() const { return _volume; }
  void SetVolume(float volume);
  // The speed of playing, from 0 to 3.
  float Pitch() const { return _pitch; }
  void SetPitch(float pitch);
  bool Loop() const { return _loop; }
  void SetLoop(bool loop);

  // From the beginning.
  void Play();
  // From that many seconds into Clip(), taken round a looping clip's length.
  void PlayFrom(double seconds);
  // Over whatever is playing, leaving Clip() alone.
  void PlayOneShot(AudioClipPtr clip, float volumeScale = 1);
  void Pause();
  void Resume();
  void Stop();
  // One-shots count too.
  bool IsPlaying() const;
  // How many clips sound at once, one-shots included.
  int SoundingCount() const;
  // Seconds into Clip(); 0 when that is neither playing nor paused.
  double Playhead() const;

 private:
  struct Playing {
    AudioClipPtr clip;
    float volumeScale = 1;
    bool oneShot = false;
    double playhead = 0;  // as of _markedAt
    std::shared_ptr<Voice> voice;
  };

  void OnDisable() override { Stop(); }
  void OnApplicationPause(bool paused) override;

  void Begin(Playing playing);
  void StopClip();
  bool Loops(const Playing& playing) const { return _loop && !playing.oneShot; }
  double PlayheadOf(const Playing& playing) const;
  bool HasEnded(const Playing& playing) const;
  template <class T>
  void Change(T& setting, T value);
  void MarkTime();
  void TuneVoices();

  AudioClipPtr _clip;
  float _volume = 1;
  float _pitch = 1;
  bool _loop = false;
  bool _paused = false;
  bool _inBackground = false;
  double _markedAt = 0;
  std::vector<Playing> _playing;
};

}  // namespace engine
