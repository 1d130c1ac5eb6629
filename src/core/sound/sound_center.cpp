/*
 * Plays one-shot effects, one looping effect and background music, by default on a source for
 * each. PlaySound reaches PlayEffectNow at once or after a delay. BGPlaySound sets up the music
 * source and leaves the loading to LoadMusic, which ends in StartMusic unless the same music is
 * already playing. BGPauseSound relies on _musicStarted and _musicPaused to choose between
 * ignoring the call, going on and starting again.
 */
#include "core/sound/sound_center.h"

#include "core/config/global_config.h"
#include "core/overlay/message_box.h"
#include "core/path_manager.h"
#include "core/singleton.h"
#include "engine/scene/audio.h"
#include "engine/scene/routine.h"

namespace Trovi {
namespace {

AudioClipPtr LoadClip(const std::string& path) { return AudioClip::Load(PathManager::WithLowerCaseFolder(path)); }

}  // namespace

Ref<SoundCenter> SoundCenter::GetInstance() { return RunLongComponent<SoundCenter>("SoundCenterObj"); }

// Awake runs once for the component, so a second set-up cannot happen.
void SoundCenter::Awake() { SetInit(); }

void SoundCenter::SetInit() {
  audioSource = Object()->AddComponent<AudioSource>();
  bgLoopSource = Object()->AddComponent<AudioSource>();
  bgLoopSource->SetLoop(true);
  SetEffectSndVolume(GlobalConfig::GetInstance()->GetEffectSoundVolume());
  SetBGSndVolume(GlobalConfig::GetInstance()->GetBGSoundVolume());
}

void SoundCenter::PlaySound(const std::string& s_sndPath, const EffectOptions& options) {
  if (options.f_delayTime <= 0) return PlayEffectNow(s_sndPath, options);
  // The path and the options are copied into the callback, because the caller's own may be gone
  // when the delay ends.
  After(options.f_delayTime, {this, [this, s_sndPath, options] { PlayEffectNow(s_sndPath, options); }});
}

void SoundCenter::PlayEffectNow(const std::string& path, const EffectOptions& options) try {
  // The volume of the effect source doubles as the effect volume setting. It is read here and
  // handed to an assigned source or to the looping one, so both follow SetEffectSndVolume from
  // their next sound on.
  const float volume = audioSource->Volume();
  const AudioClipPtr clip = LoadClip(path);
  const Ref<AudioSource> target = options.assignAudioSource ? options.assignAudioSource : audioSource;
  target->SetVolume(volume);
  target->SetPitch(options.f_pitchValue);
  if (options.b_loop) {
    LoopEffect(clip, volume, options.f_pitchValue);
  } else if (clip) {
    target->PlayOneShot(clip);
  }
} catch (const std::exception& error) {
  ShowExceptionBox("SoundCenter>PlaySound", error);
}

void SoundCenter::LoopEffect(const AudioClipPtr& clip, float volume, float pitch) {
  // The source is made once and used again, so a new looping effect takes the place of the last
  // one.
  if (!audioLoopSource) {
    audioLoopSource = Object()->AddComponent<AudioSource>();
    audioLoopSource->SetLoop(true);
  }
  audioLoopSource->SetClip(clip);
  audioLoopSource->SetVolume(volume);
  audioLoopSource->SetPitch(pitch);
  audioLoopSource->Play();
}

void SoundCenter::StopSound() {
  if (audioLoopSource) audioLoopSource->Stop();
}

bool SoundCenter::IsPlayEffectSnd() const { return audioLoopSource && audioLoopSource->IsPlaying(); }

// The target source is switched to before the loader runs, so that a clip loaded at once goes to it as well.
void SoundCenter::BGPlaySound(const std::string& s_sndPath, const MusicOptions& options) try {
  // Drops a request that is still waiting out its delay or its load. Left running, it could finish
  // after the new one and put the older music back.
  _musicLoader.Stop();
  if (options.targetAudioSource) bgLoopSource = options.targetAudioSource;
  bgLoopSource->SetLoop(options.b_loop);
  bgLoopSource->SetPitch(options.f_pitch);
  _musicLoader = StartRoutine(LoadMusic({s_sndPath, options.b_asyncFlag, options.f_delayTime, options.callbackFunc}));
} catch (const std::exception& error) {
  ShowExceptionBox("SoundCenter>BGPlaySound", error);
}

Routine SoundCenter::LoadMusic(BGPlayInfo info) {
  // Both parts matter: the same path on a source that is not playing goes on to load and start.
  // BGPlaySound may just have changed the music source, and then it is the new source that is
  // asked.
  if (info.s_sndPath == s_bgSndPath && IsPlayBGSnd()) co_return;
  if (info.f_delayTime > 0) co_await Seconds(info.f_delayTime);
  if (!info.b_asyncFlag) {
    StartMusic(info, LoadClip(info.s_sndPath));
    co_return;
  }
  // The optional tells a load that is still running from one that ended without a clip: a null
  // clip also fills it and ends the wait. It is shared with the callback, so it outlives this
  // routine if a newer request stops it during the load.
  const auto loaded = std::make_shared<std::optional<AudioClipPtr>>();
  AudioClip::LoadInBackground(PathManager::WithLowerCaseFolder(info.s_sndPath),
                              {this, [loaded](AudioClipPtr clip) { *loaded = std::move(clip); }});
  co_await Until([&] { return loaded->has_value(); });
  StartMusic(info, **loaded);
}

void SoundCenter::StartMusic(const BGPlayInfo& info, AudioClipPtr clip) {
  // Named only once loaded: named before the delay, the same music asked for again meanwhile would be taken as playing
  // while the old music still is, and never start.
  s_bgSndPath = info.s_sndPath;
  bgLoopSource->SetClip(std::move(clip));
  OnCompleteBGAudioSource();
  info.callbackFunc();
  _musicStarted = true;
}

void SoundCenter::OnCompleteBGAudioSource() {
  bgLoopSource->Play();
  // Play starts the clip, so an earlier pause no longer counts. If the flag stayed set,
  // ResumeMusic would later try to continue that pause.
  _musicPaused = false;
}

void SoundCenter::BGPauseSound(bool b_pause, const std::string& s_sndPath) {
  if (!bgLoopSource || !_musicStarted) return;
  // Music that is playing is left alone even when a path is given, so resuming does not change the
  // tune.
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
  // Stopped music is not marked as paused, so ResumeMusic plays it again instead of trying to
  // continue it.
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
  // Stopping some other source leaves the music's pause in force. Stopping the music itself ends
  // the pause, and a later resume then plays the clip anew.
  if (source == bgLoopSource) _musicPaused = false;
}

bool SoundCenter::IsPlayBGSnd() const { return bgLoopSource && bgLoopSource->IsPlaying(); }

void SoundCenter::SetEffectSndVolume(float volume) { audioSource->SetVolume(volume); }

void SoundCenter::SetBGSndVolume(float volume) {
  if (bgLoopSource) bgLoopSource->SetVolume(volume);
}

void PlayClickSound() { SoundCenter::GetInstance()->PlaySound("Sounds/Common/NormalClickSnd"); }

}  // namespace Trovi
