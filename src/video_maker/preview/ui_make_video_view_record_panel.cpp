/*
 * Plays back the finished recording or the imported video and keeps the background sound in step
 * with it. LaunchPanel activates the panel, where OnEnable subscribes to the player, and then runs
 * SetInitStage, which picks the path, opens the file and sets the volumes. Once the player reports
 * the video ready, OnVideoReady starts the video, the routine that restarts the sound and, for an
 * import, the routine that holds the trim window. Both routines read the player's clock frame by
 * frame. OnDisable ends the subscriptions, stops the sound and pauses the video.
 */
#include "video_maker/preview/ui_make_video_view_record_panel.h"

#include <cmath>
#include <filesystem>

#include "core/util/string_util.h"
#include "engine/base/format.h"
#include "engine/base/per_run.h"
#include "engine/media/media_player.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "feed/widget/ui_video_player.h"
#include "video_maker/preview/imported_clip.h"
#include "video_maker/record/record_controls.h"
#include "video_maker/record/ui_make_video_record_video.h"
#include "video_maker/shell/maker_notice.h"
#include "video_maker/shell/ui_make_video.h"
#include "video_maker/sound/ui_make_video_popup_select_snd.h"
#include "video_maker/sound/ui_make_video_popup_volume_control.h"

namespace Trovi {
namespace {

Ref<UIMakeVideo_viewRecordPanel>& TheInstance() { return PerRun<Ref<UIMakeVideo_viewRecordPanel>>(); }

using MakeVideoType = UIMakeVideo::MAKE_VIDEO_TYPE;

}  // namespace

Ref<UIMakeVideo_viewRecordPanel> UIMakeVideo_viewRecordPanel::instance() { return TheInstance(); }

void UIMakeVideo_viewRecordPanel::SetInit() {
  UIMakeVideo_PanelBase::SetInit();
  TheInstance() = this;
  btn_sticker = Child<Button>("btn_sticker");
  btn_cameraEffect = Child<Button>("btn_cameraEffect");
  btn_selectCover = Child<Button>("btn_selectCover");
  btn_adjestVolume = Child<Button>("btn_adjestVolume");
  label_playInfo = Child<Text>("label_playInfo");
  uiVideoPlayer = Child<UIVideoPlayer>("uiVideoPlayer");
  ani_challengeMark = Child("ani_challengeMark");
  label_playInfo->Object()->SetActive(false);
}

void UIMakeVideo_viewRecordPanel::AddEvent() {
  const auto notOffered = [this] {
    return Action(this, [] {
      ShowMakerNotice(kNotOffered);
      PlayClick();
    });
  };
  btn_sticker->OnClick.Add(notOffered());
  btn_cameraEffect->OnClick.Add(notOffered());
  btn_selectCover->OnClick.Add(notOffered());
  btn_adjestVolume->OnClick.Add(this, &UIMakeVideo_viewRecordPanel::OpenVolumePopup);
  if (btn_prev) btn_prev->OnClick.Add(this, &UIMakeVideo_viewRecordPanel::ClickPrev);
  if (btn_next) btn_next->OnClick.Add(this, &UIMakeVideo_viewRecordPanel::ClickNext);
}

void UIMakeVideo_viewRecordPanel::OnEnable() {
  const auto maker = Maker();
  const auto recorder = maker ? maker->panel_recordVideo.As<UIMakeVideo_recordVideo>() : nullptr;
  // SetInitStage moves this button under the panel, so it has to be looked up here first; without
  // a maker or a record panel it stays null and both places skip it.
  btn_selectSnd = recorder ? recorder->SelectSndButton() : nullptr;
  if (btn_selectSnd) btn_selectSnd->Object()->SetActive(UIMakeVideo::makeVideoType() != MakeVideoType::RECORD_DUET);
  // What goes through _whileActive is dropped together by End in OnDisable. The sound popup's
  // listener below is not part of it and needs its own removal there.
  _whileActive.Add(uiVideoPlayer->cb_videoReady, this, &UIMakeVideo_viewRecordPanel::OnVideoReady);
  _whileActive.Add(uiVideoPlayer->cb_videoReadyMeasure, this, &UIMakeVideo_viewRecordPanel::OnVideoReadyMeasure);
  _whileActive.Add(uiVideoPlayer->onVideoPause, this, &UIMakeVideo_viewRecordPanel::OnVideoPause);
  _whileActive.Add(uiVideoPlayer->onDoubleclickVideo, this, &UIMakeVideo_viewRecordPanel::OnDoubleClickVideo);
  // The popup's own instance exists only once it has first opened; the maker holds it from the start.
  if (const auto sounds = maker ? maker->popup_selectSnd.As<UIMakeVideo_popupSelectSnd>() : nullptr) {
    sounds->AddEventListener(UIMakeVideo_popupSelectSnd::S_SELECTED_SND_LIST, this,
                             &UIMakeVideo_viewRecordPanel::OnChangeSelectSnd);
  }
  if (const auto volumes = maker ? maker->popup_volumeControl.As<UIMakeVideo_popupVolumeControl>() : nullptr) {
    _whileActive.Add(volumes->OnChangeOriginalVolume, this, &UIMakeVideo_viewRecordPanel::OnChangeOriginalVolume);
  }
}

void UIMakeVideo_viewRecordPanel::OnDisable() {
  _whileActive.End();
  const auto maker = Maker();
  if (const auto sounds = maker ? maker->popup_selectSnd.As<UIMakeVideo_popupSelectSnd>() : nullptr) {
    sounds->RemoveEventListener(UIMakeVideo_popupSelectSnd::S_SELECTED_SND_LIST, this,
                                &UIMakeVideo_viewRecordPanel::OnChangeSelectSnd);
  }
  if (const auto source = UIMakeVideo_popupSelectSnd::BackgroundSource()) source->Stop();
  if (uiVideoPlayer) uiVideoPlayer->PauseVideo(true);
}

// Hiding is left to the base, but showing bypasses it: the panel appears at once in its place, and
// SetInitStage runs even when the object was already active.
void UIMakeVideo_viewRecordPanel::LaunchPanel(bool showFlag, bool forward) {
  if (!showFlag) return UIMakeVideo_PanelBase::LaunchPanel(false, forward);
  b_showFlag = true;
  // A hide still sliding would deactivate the panel as it ends.
  _slide.Stop();
  Object()->SetActive(true);
  SetInitStage();
}

// Null when there is no maker or popup, or when the popup does not implement MakerImportedClip.
// The pointer is not owned, so KeepInsideTrimWindow asks for it anew each frame.
MakerImportedClip* UIMakeVideo_viewRecordPanel::ImportedClip() const {
  const auto maker = Maker();
  return maker && maker->popup_importMedia ? dynamic_cast<MakerImportedClip*>(maker->popup_importMedia.Get()) : nullptr;
}

bool UIMakeVideo_viewRecordPanel::IsImport() const {
  return UIMakeVideo::makeVideoType() == MakeVideoType::IMPORT_MEDIA;
}

bool UIMakeVideo_viewRecordPanel::HasChosenSound() const {
  const auto sounds = UIMakeVideo_popupSelectSnd::instance();
  return sounds && sounds->IsSelectedBGSnd();
}

void UIMakeVideo_viewRecordPanel::SetInitStage() {
  const MakerImportedClip* imported = IsImport() ? ImportedClip() : nullptr;
  const auto timeBar = UIMakeVideo_recordTimeControl::instance();
  // An import reports its total length, not that of its trim window; a recording reports the time
  // bar's real seconds, not its output seconds. With neither at hand the duration is 0.
  f_videoDuration = imported ? imported->TotalDurationSeconds() : timeBar ? timeBar->f_curRecordTime : 0;
  Object()->SetLocalPosition(v3_initPos);
  if (btn_next) btn_next->SetInteractable(true);
  // A trim watcher from an earlier show must not seek in the video opened next; OnVideoReady
  // starts a new one if that is an import.
  _trimWindow.Stop();
  if (btn_selectSnd) btn_selectSnd->Object()->SetParent(Object());
  s_playVideoURL = IsImport() ? (imported ? imported->ImportedVideoPath() : std::string())
                              : UIMakeVideo_recordVideo::GetRecordVideoFilePath();
  const auto maker = Maker();
  ani_challengeMark->SetActive(maker && IsImport() &&
                               maker->participateType() == UIMakeVideo::PARTICIPATE_EVENT_TYPE::CHALLENGE_HASHTAG);
  if (s_playVideoURL.empty()) return ShowMakerNotice(kNothingToPlay + s_playVideoURL);
  OpenVideoFile();
  SetAudioSource(false);
}

void UIMakeVideo_viewRecordPanel::OpenVideoFile() {
  // Looping matters beyond the picture: FollowVideoLoop takes the clock's fall at the end of a
  // round as the cue to restart the sound.
  auto settings = MediaPlayerManager::MEDIAPLAYER_PROP::CreatePlayerProp().SetLoop(true).SetAutoPlay(true);
  if (!IsImport()) settings.SetInvisibleBeforeLoadingYet(false).SetVisbleLoadingProgressBar(false);
  uiVideoPlayer->OpenVideoFile(s_playVideoURL, UIVideoPlayer::SOURCE_PATH_TYPE::LOCAL_FILE, &settings);
}

// The source sits on the maker's own object, which is active while any of its panels shows, and a volume of 0 is its
// mute.
void UIMakeVideo_viewRecordPanel::SetAudioSource(bool b_forceSelectBG) {
  const auto source = UIMakeVideo_popupSelectSnd::BackgroundSource();
  if (source) source->Stop();
  // b_forceSelectBG mutes the video's own sound even when no sound counts as chosen. The source is
  // prepared here but not started.
  const bool background = b_forceSelectBG || HasChosenSound();
  if (source && background) {
    source->SetLoop(true);
    source->SetVolume(UIMakeVideo_popupVolumeControl::f_trackVolume());
  } else if (source) {
    source->SetVolume(0);
  }
  uiVideoPlayer->MuteAudio(background);
  uiVideoPlayer->SetVolume(UIMakeVideo_popupVolumeControl::f_originalVolume());
}

void UIMakeVideo_viewRecordPanel::OnVideoReady(Ref<MediaPlayer> /*player*/) {
  uiVideoPlayer->Play();
  OnVideoStart();
  if (IsImport()) StartPlayImportMediaType();
}

void UIMakeVideo_viewRecordPanel::OnVideoStart() {
  uiVideoPlayer->SetPlaySpeed(1);
  StartBGSnd();
  uiVideoPlayer->SetVisibleGameObject(true);
}

void UIMakeVideo_viewRecordPanel::StartBGSnd() {
  // The earlier follower has to end first, or two of them would watch the clock and each rewind
  // the sound.
  _bgSound.Stop();
  _bgSound = StartRoutine(FollowVideoLoop());
}

// The sound starts over whenever the video does, by its loop or a seek back.
Routine UIMakeVideo_viewRecordPanel::FollowVideoLoop() {
  const auto source = UIMakeVideo_popupSelectSnd::BackgroundSource();
  if (!source) co_return;
  source->Stop();
  // With no sound chosen the video gets its own sound back and the routine ends, so a later choice
  // has to come through StartBGSnd again, as OnChangeSelectSnd does.
  if (!HasChosenSound()) {
    source->SetVolume(0);
    uiVideoPlayer->MuteAudio(false);
    uiVideoPlayer->SetVolume(UIMakeVideo_popupVolumeControl::f_originalVolume());
    co_return;
  }
  source->SetVolume(UIMakeVideo_popupVolumeControl::f_trackVolume());
  source->SetLoop(true);
  source->Play();
  float checkPoint = uiVideoPlayer->GetCurrentTimeMs();
  for (;;) {
    co_await NextFrame();
    const float now = uiVideoPlayer->GetCurrentTimeMs();
    // A clock that falls means the video went back: after 7900 ms, a reading of 40 ms restarts the
    // sound. Equal readings, as while paused, leave it alone.
    if (now < checkPoint) RewindBGSnd(0);
    checkPoint = now;
  }
}

void UIMakeVideo_viewRecordPanel::StartPlayImportMediaType() {
  _trimWindow.Stop();
  _trimWindow = StartRoutine(KeepInsideTrimWindow());
}

Routine UIMakeVideo_viewRecordPanel::KeepInsideTrimWindow() {
  bool seeking = false;
  for (;;) {
    // The clip and both its bounds are read again each frame, so a window changed during playback
    // takes effect on the next one.
    const MakerImportedClip* imported = ImportedClip();
    if (!imported) co_return;
    const float start = imported->TrimStartSeconds();
    const float now = uiVideoPlayer->GetCurrentTimeMs() / 1000;
    const bool inside = now >= start && now <= imported->TrimEndSeconds();
    // A seek may take several frames to show in the clock, and the flag keeps them from each
    // asking again. With a window of 5 to 12 s, a reading of 12.1 s seeks to 5000 ms; another
    // 12.1, or a 4.9 just short of the start, asks nothing more until a reading falls inside.
    if (inside) seeking = false;
    // While the player cannot seek yet, the flag stays false, so the next frame tries again.
    if (!inside && !seeking && uiVideoPlayer->CanMovieSeek()) {
      uiVideoPlayer->SeekVideoAccuracy(start * 1000);
      RewindBGSnd(start);
      seeking = true;
    }
    co_await NextFrame();
  }
}

// Callers need not check first: without a chosen sound or a source nothing starts. The time is in
// seconds, though the player's clock counts in milliseconds.
void UIMakeVideo_viewRecordPanel::RewindBGSnd(float f_rewindTime) {
  if (!HasChosenSound()) return;
  const auto source = UIMakeVideo_popupSelectSnd::BackgroundSource();
  if (!source) return;
  source->Stop();
  source->PlayFrom(f_rewindTime);
}

// Setting the sound's time cannot fail, so that no notice waits for it: a time beyond the clip is taken round its
// length.
void UIMakeVideo_viewRecordPanel::OnChangeSelectSnd() {
  // The sounds are set up again first: else a sound chosen during the preview would play over the video's own.
  SetAudioSource(false);
  StartBGSnd();
  RewindBGSnd(uiVideoPlayer->GetCurrentTimeMs() / 1000);
}

void UIMakeVideo_viewRecordPanel::OnChangeOriginalVolume(float f_volume) { uiVideoPlayer->SetVolume(f_volume); }

void UIMakeVideo_viewRecordPanel::OnVideoPause(bool b_pause) {
  // Without a chosen sound, resuming the video must not wake the source.
  if (!HasChosenSound()) return;
  const auto source = UIMakeVideo_popupSelectSnd::BackgroundSource();
  if (!source) return;
  b_pause ? source->Pause() : source->Resume();
}

void UIMakeVideo_viewRecordPanel::OnVideoReadyMeasure(Ref<MediaPlayer> /*player*/, Vector2 size) {
  v2_videoSizeInfo = size;
  std::error_code error;
  // The overload with an error code does not throw, so a file that cannot be measured shows as 0
  // MB. One of 5,242,880 bytes comes to 5 MB.
  const uintmax_t bytes = std::filesystem::file_size(s_playVideoURL, error);
  const double megabytes = error ? 0 : static_cast<double>(bytes) / 1'048'576;
  label_playInfo->SetPlainText(Format("duration:{0} size:{1:#,0.0} MB w:{2}xh{3}",
                                      StringUtil::ConvertVideoPlayTimeFormatSimple(uiVideoPlayer->GetVideoDuration()),
                                      megabytes, static_cast<int>(std::floor(size.x)),
                                      static_cast<int>(std::floor(size.y))));
}

void UIMakeVideo_viewRecordPanel::OnDoubleClickVideo(Ref<MediaPlayer>, Ref<SceneObject>, Vector3) {
  label_playInfo->Object()->SetActive(!label_playInfo->Object()->ActiveSelf());
}

void UIMakeVideo_viewRecordPanel::OpenVolumePopup() {
  PlayClick();
  if (const auto maker = Maker()) maker->LaunchPopup(UIMakeVideo::POPUP_GENRE::VOLUME_CONTROL);
}

void UIMakeVideo_viewRecordPanel::ClickPrev() {
  PlayClick();
  // The type changes before the move, so that the panel shown next already finds the maker out of
  // import mode.
  if (IsImport()) UIMakeVideo::ChangeMakeVideoType(MakeVideoType::SCREEN_CAPTURE);
  if (const auto maker = Maker()) maker->GotoPrevPanel();
}

void UIMakeVideo_viewRecordPanel::ClickNext() {
  PlayClick();
  // Stays off until the next SetInitStage, so that a second tap cannot move the maker on twice.
  btn_next->SetInteractable(false);
  NextForwardPanel();
}

void UIMakeVideo_viewRecordPanel::NextForwardPanel() {
  uiVideoPlayer->PauseVideo(true);
  if (const auto maker = Maker()) maker->GotoForwardPanel();
}

bool UIMakeVideo_viewRecordPanel::IsPlayingVideo() const { return uiVideoPlayer && uiVideoPlayer->IsPlaying(); }

}  // namespace Trovi
