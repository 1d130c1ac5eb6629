#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "platform/prelude.h"

namespace engine {
class AudioClip;
class AudioSource;
using AudioClipPtr = std::shared_ptr<const AudioClip>;
}  // namespace engine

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

  // Starts the music source with the clip it holds.
  void OnCompleteBGAudioSource();

 private:
  // What the music loader needs of a request.
  struct BGPlayInfo {
    std::string s_sndPath;
    bool b_asyncFlag = true;
    double f_delayTime = 0;
    Action callbackFunc;
  };

  void Awake() override;
  // Makes the effect and music sources at their stored volumes.
  void SetInit();
  void PlayEffectNow(const std::string& path, const EffectOptions& options);
  void LoopEffect(const AudioClipPtr& clip, float volume, float pitch);
  Routine LoadMusic(BGPlayInfo info);
  void StartMusic(const BGPlayInfo& info, AudioClipPtr clip);
  void PauseMusic();
  void ResumeMusic();

  Ref<AudioSource> audioSource;
  Ref<AudioSource> audioLoopSource;  // made for the first looping effect
  Ref<AudioSource> bgLoopSource;
  RoutineHandle _musicLoader;
  std::string s_bgSndPath;  // of the clip that the music source holds
  bool _musicStarted = false;
  bool _musicPaused = false;
};

// What most buttons sound like.
void PlayClickSound();

}  // namespace Trovi
