#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/bytes.h"
#include "engine/scene/component.h"

namespace engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

// A decoded sound.
class AudioClip {
 public:
  // The resource <path>.wav, shared between its holders; null when there is none.
  static AudioClipPtr Load(std::string_view path);
  // Any common sound file; null when it is none.
  static AudioClipPtr Decode(ByteView file, std::string name = {});

  // The last part of the resource path.
  const std::string& Name() const;
  double Length() const;
};

// Plays clips. Without a sound device it is silent and keeps time all the same, by the unscaled clock.
class AudioSource : public Component {
 public:
  AudioClipPtr Clip() const;
  void SetClip(AudioClipPtr clip);
  float Volume() const;
  void SetVolume(float volume);
  float Pitch() const;
  void SetPitch(float pitch);
  bool Loop() const;
  void SetLoop(bool loop);

  void Play();
  // Over whatever is playing, leaving Clip() alone.
  void PlayOneShot(AudioClipPtr clip, float volumeScale = 1);
  void Pause();
  void Resume();
  void Stop();
  bool IsPlaying() const;
};

}  // namespace engine
