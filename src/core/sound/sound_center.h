#pragma once

#include <string>

#include "engine/scene/component.h"
#include "platform/prelude.h"

namespace engine {
class AudioSource;
}

namespace Trovi {

struct EffectOptions {
  bool b_loop = false;  // there is one looping effect at a time
  double f_delayTime = 0;
  float f_pitchValue = 1;
  Ref<AudioSource> assignAudioSource;
};

struct MusicOptions {
  bool b_loop = true;
  Ref<AudioSource> targetAudioSource;  // becomes the music source
  bool b_asyncFlag = true;
  double f_delayTime = 0;
  float f_pitch = 1;
  Action callbackFunc;  // when the music starts
};

// Plays every sound of the app, by resource path. A path that holds no clip is silent.
class SoundCenter final : public Component {
 public:
  static Ref<SoundCenter> GetInstance();

  void PlaySound(const std::string& s_sndPath, const EffectOptions& options = {});
  // These two concern the looping effect.
  void StopSound();
  bool IsPlayEffectSnd() const;

  // Music that is playing already goes on, and the callback is not called.
  void BGPlaySound(const std::string& s_sndPath, const MusicOptions& options = {});
  // Ignored until some music has been started. Resuming with a path starts that music instead.
  void BGPauseSound(bool b_pause, const std::string& s_sndPath = {});
  void BGStopSound(Ref<AudioSource> targetAudioSource = nullptr);
  void DestroySound() { BGStopSound(); }
  bool IsPlayBGSnd() const;
  // Whether any music has been started in this run.
  bool BGMPlay() const { return _musicStarted; }

  // These are heard at once and not stored.
  void SetEffectSndVolume(float volume);
  void SetBGSndVolume(float volume);
  void ChangeBGSndVolume(float volume) { SetBGSndVolume(volume); }

 private:
  void Awake() override;
  void PlayEffectNow(const std::string& path, const EffectOptions& options);
  Routine LoadMusic(std::string path, MusicOptions options);
  void PauseMusic();
  void ResumeMusic();

  Ref<AudioSource> audioSource;
  Ref<AudioSource> audioLoopSource;
  Ref<AudioSource> bgLoopSource;
  RoutineHandle _musicLoader;
  std::string s_bgSndPath;  // of the clip that the music source holds
  bool _musicStarted = false;
  bool _musicPaused = false;
};

// What most buttons sound like.
void PlayClickSound();

}  // namespace Trovi
