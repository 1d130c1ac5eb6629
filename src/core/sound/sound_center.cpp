#include "core/sound/sound_center.h"

#include "core/config/global_config.h"
#include "core/overlay/message_box.h"
#include "core/path_manager.h"
#include "core/singleton.h"
#include "engine/scene/audio.h"

namespace Trovi {
namespace {

AudioClipPtr LoadClip(const std::string& path) { return AudioClip::Load(PathManager::WithLowerCaseFolder(path)); }

}  // namespace

Ref<SoundCenter> SoundCenter::GetInstance() { return RunLongComponent<SoundCenter>("SoundCenterObj"); }

void SoundCenter::Awake() {
  audioSource = Object()->AddComponent<AudioSource>();
  audioLoopSource = Object()->AddComponent<AudioSource>();
  bgLoopSource = Object()->AddComponent<AudioSource>();
  audioLoopSource->SetLoop(true);
  bgLoopSource->SetLoop(true);
  SetEffectSndVolume(GlobalConfig::GetInstance()->GetEffectSoundVolume());
  SetBGSndVolume(GlobalConfig::GetInstance()->GetBGSoundVolume());
}

void SoundCenter::PlaySound(const std::string& s_sndPath, const EffectOptions& options) {
  if (options.f_delayTime <= 0) return PlayEffectNow(s_sndPath, options);
  After(options.f_delayTime, {this, [this, s_sndPath, options] { PlayEffectNow(s_sndPath, options); }});
}

void SoundCenter::PlayEffectNow(const std::string& path, const EffectOptions& options) try {
  const AudioClipPtr clip = LoadClip(path);
  Ref<AudioSource> source = options.assignAudioSource ? options.assignAudioSource : audioSource;
  if (options.b_loop) source = audioLoopSource;
  source->SetVolume(audioSource->Volume());
  source->SetPitch(options.f_pitchValue);
  if (options.b_loop) {
    source->SetClip(clip);
    source->Play();
  } else if (clip) {
    source->PlayOneShot(clip);
  }
} catch (const std::exception& error) {
  ShowExceptionBox("SoundCenter>PlaySound", error);
}

void SoundCenter::StopSound() { audioLoopSource->Stop(); }

bool SoundCenter::IsPlayEffectSnd() const { return audioLoopSource->IsPlaying(); }

void SoundCenter::BGPlaySound(const std::string& s_sndPath, const MusicOptions& options) try {
  _musicLoader.Stop();
  if (options.targetAudioSource) bgLoopSource = options.targetAudioSource;
  bgLoopSource->SetLoop(options.b_loop);
  bgLoopSource->SetPitch(options.f_pitch);
  if (s_sndPath == s_bgSndPath && IsPlayBGSnd()) return;
  _musicLoader = StartRoutine(LoadMusic(s_sndPath, options));
} catch (const std::exception& error) {
  ShowExceptionBox("SoundCenter>BGPlaySound", error);
}

Routine SoundCenter::LoadMusic(std::string path, MusicOptions options) {
  if (options.f_delayTime > 0) co_await Seconds(options.f_delayTime);
  if (options.b_asyncFlag) co_await NextFrame();
  // Named only once loaded: named before the delay, the same music asked for again meanwhile would be taken as playing
  // while the old music still is, and never start.
  s_bgSndPath = path;
  bgLoopSource->SetClip(LoadClip(path));
  bgLoopSource->Play();
  _musicStarted = true;
  _musicPaused = false;
  options.callbackFunc();
}

void SoundCenter::BGPauseSound(bool b_pause, const std::string& s_sndPath) {
  if (!bgLoopSource || !_musicStarted) return;
  if (!b_pause && IsPlayBGSnd()) return;
  if (b_pause) {
    PauseMusic();
  } else if (s_sndPath.empty()) {
    ResumeMusic();
  } else {
    BGPlaySound(s_sndPath);
  }
  Log::Debug(b_pause ? "Sound Pause = True" : "Sound Pause = False");
}

void SoundCenter::PauseMusic() {
  if (!IsPlayBGSnd()) return;
  bgLoopSource->Pause();
  _musicPaused = true;
}

// Paused music goes on from where it was; stopped music starts again.
void SoundCenter::ResumeMusic() {
  if (std::exchange(_musicPaused, false)) return bgLoopSource->Resume();
  bgLoopSource->Play();
}

void SoundCenter::BGStopSound(Ref<AudioSource> targetAudioSource) {
  const Ref<AudioSource> source = targetAudioSource ? targetAudioSource : bgLoopSource;
  if (source) source->Stop();
  if (source == bgLoopSource) _musicPaused = false;
}

bool SoundCenter::IsPlayBGSnd() const { return bgLoopSource && bgLoopSource->IsPlaying(); }

void SoundCenter::SetEffectSndVolume(float volume) { audioSource->SetVolume(volume); }

void SoundCenter::SetBGSndVolume(float volume) {
  if (bgLoopSource) bgLoopSource->SetVolume(volume);
}

void PlayClickSound() { SoundCenter::GetInstance()->PlaySound("Sounds/Common/NormalClickSnd"); }

}  // namespace Trovi
