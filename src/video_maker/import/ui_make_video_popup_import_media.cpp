#include "video_maker/import/ui_make_video_popup_import_media.h"

#include <algorithm>

#include "core/overlay/message_box.h"
#include "core/overlay/progress_loading.h"
#include "core/sound/sound_center.h"
#include "core/util/file_util.h"
#include "core/util/string_util.h"
#include "core/view_list/list_init_motion.h"
#include "core/view_list/quarno_view_list.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "feed/widget/ui_video_player.h"
#include "platform/files.h"
#include "platform/media_picker.h"
#include "video_maker/ffmpeg/ffmpeg_command_wrapper.h"
#include "video_maker/import/ui_divide_rect.h"
#include "video_maker/record/ui_make_video_record_video.h"
#include "video_maker/shell/ui_make_video.h"
#include "video_maker/sound/ui_make_video_popup_volume_control.h"

namespace Trovi {
namespace {

constexpr char kClickSound[] = "Sounds/Common/NormalClickSnd";
constexpr char kListName[] = "UIMakevideo_importMediaList";
constexpr char kPlayerTemplate[] = "ui/prefab/videomaker/import/ImportVideoPlayer";

void PlayClick() {
  if (const auto sounds = SoundCenter::GetInstance()) sounds->PlaySound(kClickSound);
}

}  // namespace

// ---- the strip's cells ----

bool UIMakeVideo_popupImportMediaListitem::Init() {
  if (!QuarnoViewListItemUGUI::Init()) return false;
  img_thumb = Child<RawImage>("img_thumb");
  img_loadProgressIcon = Child("img_loadProgressIcon");
  img_loadProgressIcon->SetActive(false);
  return true;
}

bool UIMakeVideo_popupImportMediaListitem::LoadImg(int i_loadIndex, bool b_refreshFlag) {
  if (!QuarnoViewListItemUGUI::LoadImg(i_loadIndex, b_refreshFlag)) return false;
  const auto& rows = _viewList()->GetDataAry();
  const auto* row = dynamic_cast<const UIMakeVideo_popupImportMediaListItemData*>(rows->at(i_loadIndex).get());
  if (!row) return false;
  TexturePtr frame = row->texture;
  if (!frame) {
    const auto bytes = Files::TryRead(row->s_content);
    if (bytes) frame = Texture::Decode(*bytes);
    // A damaged frame file leaves the cell empty and says so in the log.
    if (!frame) Log::Warning("A frame of the imported video cannot be read: " + row->s_content);
  }
  img_thumb->SetTexture(frame);
  return true;
}

// A cell switched off, by the list or with the popup, lets go of its frame.
void UIMakeVideo_popupImportMediaListitem::OnDisable() {
  if (img_thumb) img_thumb->SetTexture(nullptr);
}

bool UIMakeVideo_popupImportMediaListitem::ItemClickHandler(bool b_isPressed) {
  if (!_viewList()->IsClickPossibleItem()) {
    Log::Debug("UIMakeVideo_popupImportMediaListItem>ItemClickHandler isn't allow !");
    return false;
  }
  return QuarnoViewListItemUGUI::ItemClickHandler(b_isPressed);
}

// ---- picking ----

void UIMakeVideo_popupImportMedia::SelectLocalMedia() {
  const auto picked = MediaPicker::Picked(this, [this](const std::string& path) {
    if (path.empty()) {
      Log::Debug("Path is empty or null.");
      return;
    }
    Log::Debug("Picked a video in " + Files::FolderOf(path) + ": " + path);
    OnCompleteSelectLocalMedia(path);
  });
  if (Use<MediaPicker>().Pick(MediaPicker::Kind::Video, "video/mp4", picked) == MediaPicker::Permission::Granted)
    return;
  // The gallery can refuse on its own, apart from the storage the album button asked for: without a word the button
  // would seem dead.
  ShowMessageBox(kNoGalleryMessage,
                 {.a_labels = {"설정", "취소"}, .a_callbacks = {[] { Use<MediaPicker>().OpenSettings(); }, nullptr}});
}

void UIMakeVideo_popupImportMedia::OnCompleteSelectLocalMedia(const std::string& s_filePath) {
  a_selectedMediaFilePath = {s_filePath};
  if (const auto maker = UIMakeVideo::Existing()) {
    maker->LaunchPopup(UIMakeVideo::POPUP_GENRE::IMPORT_MEDIA);
  } else {
    // Shown on a stage of its own, as the screen gallery does, the popup has no maker to open it.
    LaunchPanel();
  }
}

// ---- life ----

void UIMakeVideo_popupImportMedia::Awake() {
  UIMakeVideo_popupBase::Awake();
  B_USE_EXTRACT_FFMPEG = true;
  // The strip is given no touch camera: the engine hits a canvas's items in the canvas's own units.
  btn_next = Child<Button>("btn_next");
  audio_sourceBG = Object()->GetOrAddComponent<AudioSource>();
  snapShotList = Child<QuarnoViewListUGUI>("snapShotList");
  divideRect = Child<UIDivideRect>("divideRect");
  divideRect->SetImportMedia(this);
}

void UIMakeVideo_popupImportMedia::AddEvent() {
  btn_next->OnClick.Add(this, &UIMakeVideo_popupImportMedia::OnClickNext);
  // In place of the base's exit, which only closes: this one also puts the maker back to camera recording.
  btn_exit->OnClick.Add(this, &UIMakeVideo_popupImportMedia::OnClickExit);
  snapShotList->AddEventListener(QuarnoViewListUGUI::S_LIST_DRAG_START, this,
                                 &UIMakeVideo_popupImportMedia::OnStripDragStart);
  snapShotList->AddEventListener(QuarnoViewListUGUI::S_LIST_DRAGGING_EVENT, this,
                                 &UIMakeVideo_popupImportMedia::OnStripDragging);
  snapShotList->AddEventListener(QuarnoViewListUGUI::S_LIST_DRAG_STOP, this,
                                 &UIMakeVideo_popupImportMedia::OnStripDragStop);
  divideRect->AddEventListener(UIDivideRect::S_START_DRAG_EVENT, this,
                               &UIMakeVideo_popupImportMedia::OnTrimBarDragStart);
  divideRect->AddEventListener(UIDivideRect::S_STOP_DRAG_EVENT, this, &UIMakeVideo_popupImportMedia::OnTrimBarDragStop);
}

// The player is made when a video is first shown, so that a maker that never imports holds no decoder for it.
void UIMakeVideo_popupImportMedia::EnsurePlayer() {
  if (uiVideoPlayer) return;
  uiVideoPlayer = SceneObject::Instantiate(kPlayerTemplate, Child("videoHost"))->GetComponent<UIVideoPlayer>();
  uiVideoPlayer->cb_onVideoStart.Add(this, [this](Ref<MediaPlayer>) { OnVideoStart(); });
  // A file that the player cannot read tells no more of itself than a start without information.
  uiVideoPlayer->onErrorVideo.Add(this, [this](Ref<MediaPlayer>) { OnVideoStart(); });
  uiVideoPlayer->onVideoPause.Add(this, &UIMakeVideo_popupImportMedia::OnVideoPause);
}

void UIMakeVideo_popupImportMedia::OnDisable() {
  if (uiVideoPlayer) uiVideoPlayer->CloseVideo();
  bgFollower.Stop();
  audio_sourceBG->Stop();
}

void UIMakeVideo_popupImportMedia::OnDestroy() {
  if (snapShotList) snapShotList->RemoveEventListenerObj(Object());
  if (divideRect) divideRect->RemoveEventListenerObj(Object());
  if (uiVideoPlayer) {
    uiVideoPlayer->cb_onVideoStart.RemoveAll(this);
    uiVideoPlayer->onErrorVideo.RemoveAll(this);
    uiVideoPlayer->onVideoPause.RemoveAll(this);
  }
  UIMakeVideo_popupBase::OnDestroy();
}

// ---- showing ----

void UIMakeVideo_popupImportMedia::LaunchPanel() {
  UIMakeVideo_popupBase::LaunchPanel();
  snapShotList->Active(false);
  snapShotList->Object()->SetActive(false);
}

void UIMakeVideo_popupImportMedia::SetStage() {
  b_startExtractImportMediaFile = false;
  if (!a_selectedMediaFilePath.empty()) UseCleanCopy();
  const std::string path = GetRecordVideoPath();
  if (path.empty() || !Files::Exists(path)) {
    ShowMessageAndClose(kNoFileMessage);
    return;
  }
  EnsurePlayer();
  Reset();
  auto settings = MediaPlayerManager::MEDIAPLAYER_PROP::CreatePlayerProp().SetLoop(true).SetAutoPlay(true);
  uiVideoPlayer->OpenVideoFile(path, UIVideoPlayer::SOURCE_PATH_TYPE::LOCAL_FILE, &settings);
}

void UIMakeVideo_popupImportMedia::UseCleanCopy() {
  const std::string original = a_selectedMediaFilePath.front();
  const std::string temp = UIMakeVideo_recordVideo::GetTempFileFolder();
  const auto copy = ImportTrim::CleanCopyPath(original, temp);
  if (!copy) return;
  try {
    Files::CreateFolder(temp);
    Files::Copy(original, *copy);
    a_selectedMediaFilePath.front() = *copy;
    Log::Debug("__파일 이름 변경 oriPath:" + original + " renamePath:" + *copy);
  } catch (const FileError& error) {
    Log::Warning(std::string("::Exception fileCopy :") + error.what());
  }
}

void UIMakeVideo_popupImportMedia::Reset() {
  btn_exit->SetInteractable(true);
  btn_next->SetInteractable(false);
  f_videoDuration = 0;
  v2_videoSize = {};
  a_providerData.clear();
  snapShotList->RemoveDataAry();
  snapShotList->Object()->SetActive(false);
  snapShotList->cb_isPossibleDrag = {this, [this] { return !divideRect->IsDragging(); }};
  SetAudioSource(false);
}

// ---- playing and extracting ----

// A player that knows nothing of the file leaves the duration at 0, so the clip counts as too short.
void UIMakeVideo_popupImportMedia::OnVideoStart() {
  if (b_startExtractImportMediaFile) return;
  if (uiVideoPlayer->HasPicture()) {
    f_videoDuration = uiVideoPlayer->GetVideoDurationMS() / 1000;
    v2_videoSize = uiVideoPlayer->GetVideoSizeInfo();
  } else {
    Log::Warning("::Exception UIMakeVideo_popupImportMedia>OnVideoStart info is null");
  }
  EnableButtons(false);
  if (f_videoDuration < ImportTrim::kShortestVideo) {
    ShowMessageBox(kTooShortMessage);
    EnableButtons(true);
    OnClickExit();
    return;
  }
  uiVideoPlayer->PauseVideo(true);
  StartExtract();
}

void UIMakeVideo_popupImportMedia::StartExtract() {
  b_startExtractImportMediaFile = true;
  b_completeExtractImportMediaFile = false;
  DispatchEvent(S_START_EXTRACT_MEDIA_FILE);
  const Vector2 frame =
      ImportTrim::FrameSize(UIMakeVideo_recordVideo::i_makeVideoW(), UIMakeVideo_recordVideo::i_makeVideoH());
  i_extractThumbW = static_cast<int>(frame.x);
  i_extractThumbH = static_cast<int>(frame.y);
  FileUtil::DeleteFolder(UIMakeVideo_recordVideo::GetExtractImgFolder());
  const auto queue = FFmpegCommandWrapper::instance();
  // Without a job queue no answer would ever come and the buttons would stay disabled.
  if (!queue) {
    OnCompleteExtract(false, "There is no FFmpeg queue in the scene");
    return;
  }
  queue->StartExtractMyalbum({.s_targetPath = GetRecordVideoPath(),
                              .s_extractImgFolderPath = UIMakeVideo_recordVideo::GetExtractImgFolder(),
                              .i_thumbW = i_extractThumbW,
                              .i_thumbH = i_extractThumbH},
                             {this, &UIMakeVideo_popupImportMedia::OnCompleteExtract},
                             {this, &UIMakeVideo_popupImportMedia::PlaceExtractIndicator});
}

// The job's loading mark stands just above the trim bar, clear of the video. Over the bar's middle rather than at its
// position: the bar is placed by its left end, where the mark would hang half off the bar.
void UIMakeVideo_popupImportMedia::PlaceExtractIndicator() {
  const auto queue = FFmpegCommandWrapper::instance();
  const auto loading = queue ? queue->GetProgressLoading() : nullptr;
  if (!loading) return;
  const auto bar = divideRect->GetComponent<RectTransform>();
  loading->SetContentPosition(divideRect->Object()->LocalToWorld({bar->Size().x / 2, bar->Size().y, 0}));
}

void UIMakeVideo_popupImportMedia::OnCompleteExtract(bool b_success, const std::string& s_errMsg) {
  if (!b_success) {
    Log::Warning("The frames of the imported video could not be made: " + s_errMsg);
    btn_exit->SetInteractable(true);
    ShowMessageAndClose(kExtractFailedMessage);
    return;
  }
  b_completeExtractImportMediaFile = true;
  FillStrip();
  divideRect->LaunchPanel();
  DispatchEvent(S_COMPLETE_EXTRACT_MEDIA_FILE);
  EnableButtons(true);
  if (uiVideoPlayer->IsVideoOpended()) uiVideoPlayer->PauseVideo(false);
  StartBGSnd();
}

void UIMakeVideo_popupImportMedia::FillStrip() {
  a_providerData.clear();
  // By the frames' numbers: a folder's listing comes in no particular order.
  const auto frames = FFmpegCommandWrapper::AlbumFrames(UIMakeVideo_recordVideo::GetExtractImgFolder());
  for (size_t i = 0; i < frames.size(); ++i) {
    a_providerData.push_back(
        std::make_shared<UIMakeVideo_popupImportMediaListItemData>(static_cast<int>(i), frames[i]));
  }
  if (a_providerData.empty()) {
    ShowMessageBox(kNoFramesMessage);
    return;
  }
  snapShotList->Object()->SetActive(true);
  snapShotList->Active(true);
  snapShotList->DataProvider(a_providerData, kListName, -1);
  // The frames of a video shorter than the strip's view spread over the whole of it, as the trim bar does.
  const int frameCount = static_cast<int>(a_providerData.size());
  if (frameCount < snapShotList->i_wNum) {
    snapShotList->SetItemLength(snapShotList->GetComponent<RectTransform>()->Size().x / static_cast<float>(frameCount));
  }
  snapShotList->StartInitSlideMotion();
}

void UIMakeVideo_popupImportMedia::EnableButtons(bool b_enabled) {
  btn_next->SetInteractable(b_enabled);
  btn_exit->SetInteractable(b_enabled);
}

void UIMakeVideo_popupImportMedia::ShowMessageAndClose(const std::string& s_msg) {
  ShowMessageBox(s_msg, {.a_callbacks = {{this, &UIMakeVideo_popupImportMedia::OnClickExit}}});
}

// ---- leaving ----

void UIMakeVideo_popupImportMedia::OnClickNext() {
  UIMakeVideo::ChangeMakeVideoType(UIMakeVideo::MAKE_VIDEO_TYPE::IMPORT_MEDIA);
  btn_next->SetInteractable(false);
  PauseForDrag(true);
  CloseLaunchPanel();
  if (const auto maker = UIMakeVideo::Existing()) maker->GotoForwardPanel();
  PlayClick();
}

void UIMakeVideo_popupImportMedia::OnClickExit() {
  // A message box answered after the back key closed the popup would close it again and tell its listeners twice.
  if (!b_showFlag) return;
  UIMakeVideo::ChangeMakeVideoType(UIMakeVideo::MAKE_VIDEO_TYPE::SCREEN_CAPTURE);
  CloseLaunchPanel();
  if (const auto maker = UIMakeVideo::Existing()) maker->UpdateARCameraObj();
  PlayClick();
}

void UIMakeVideo_popupImportMedia::CloseLaunchPanel() {
  GetVideoTrimInfo(f_startTrimTime, f_endTrimTime);
  UIMakeVideo_popupBase::CloseLaunchPanel();
  DispatchEvent(S_CLOSE_PANEL_EVENT);
}

// ---- what others read ----

std::string UIMakeVideo_popupImportMedia::GetRecordVideoPath() const {
  if (a_selectedMediaFilePath.empty()) return {};
  std::string path = a_selectedMediaFilePath.front();
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

bool UIMakeVideo_popupImportMedia::IsPlayingVideo() const { return uiVideoPlayer && uiVideoPlayer->IsPlaying(); }

bool UIMakeVideo_popupImportMedia::IsReadySnapshotList() const {
  const auto motion = snapShotList->listInitMotion;
  return motion && motion->_slideState() == QuarnoViewListInitMotionUGUI::SLIDE_STATE::STAY;
}

float UIMakeVideo_popupImportMedia::GetCurrentVideoTime() const {
  return uiVideoPlayer ? uiVideoPlayer->GetCurrentTimeMs() / 1000 : 0;
}

// 0 before the length is known, where the division would give no number.
float UIMakeVideo_popupImportMedia::GetCurrentVideoPlayHeaderPosRatio() const {
  return f_videoDuration > 0 ? GetCurrentVideoTime() / f_videoDuration : 0;
}

ImportTrim::Strip UIMakeVideo_popupImportMedia::StripState() const {
  return {.rows = snapShotList->RowCount(),
          // The frames in view: all of them when they are spread over the strip.
          .itemsPerLine = std::min(snapShotList->i_wNum, snapShotList->RowCount()),
          .cuePoint = snapShotList->GetMoveCuePoint(),
          .firstItemRatio = snapShotList->RowCount() > 0 ? snapShotList->GetFirstItemHeaderRatio() : 0};
}

void UIMakeVideo_popupImportMedia::GetVideoTrimInfo(float& f_startTime, float& f_endTime) {
  float left = 0;
  float right = 1;
  divideRect->GetVideoTrimInfo(left, right);
  const ImportTrim::Window window =
      ImportTrim::TrimWindow(f_videoDuration, left, right, StripState(), UIMakeVideo_recordVideo::f_recordingDuration);
  f_trimLeftTime = window.start;
  f_trimRightTime = window.end;
  f_startTime = window.start;
  f_endTime = window.end;
}

float UIMakeVideo_popupImportMedia::SetVideoPlayerHeader(float f_headerPosRatio, float f_minTimeMS, float f_maxTimeMS) {
  const ImportTrim::Strip strip = StripState();
  if (strip.rows <= 0) return 0;
  const float ms = ImportTrim::HeaderSeekMs(f_videoDuration, f_headerPosRatio, strip, f_minTimeMS, f_maxTimeMS);
  uiVideoPlayer->SeekVideoMS(ms);
  return ms;
}

float UIMakeVideo_popupImportMedia::GetVideoPlayerHeaderRatio() const {
  return ImportTrim::HeaderRatio(f_videoDuration, GetCurrentVideoTime(), StripState());
}

// Frame-accurate: the loop starts again at the window's first frame, not at a key frame before it.
void UIMakeVideo_popupImportMedia::SetVideoSeekMS(float f_seekMS) { uiVideoPlayer->SeekVideoAccuracy(f_seekMS); }

// ---- drags ----

void UIMakeVideo_popupImportMedia::PauseForDrag(bool pause) {
  if (uiVideoPlayer && uiVideoPlayer->IsVideoOpended()) uiVideoPlayer->PauseVideo(pause);
}

void UIMakeVideo_popupImportMedia::OnStripDragStart() { PauseForDrag(true); }

void UIMakeVideo_popupImportMedia::OnStripDragging() { OnSnapshotDragging(); }

void UIMakeVideo_popupImportMedia::OnStripDragStop() {
  PauseForDrag(false);
  OnSnapshotStopDrag();
}

void UIMakeVideo_popupImportMedia::OnTrimBarDragStart() { PauseForDrag(true); }

void UIMakeVideo_popupImportMedia::OnTrimBarDragStop() { PauseForDrag(false); }

// ---- background sound ----

// The volumes are the volume popup's, chosen sound or not.
ImportBackgroundSound UIMakeVideo_popupImportMedia::ChosenSound() {
  ImportBackgroundSound sound{.trackVolume = UIMakeVideo_popupVolumeControl::f_trackVolume(),
                              .originalVolume = UIMakeVideo_popupVolumeControl::f_originalVolume()};
  const auto maker = UIMakeVideo::Existing();
  MakerSoundChoice* choice = maker ? maker->FindLink<MakerSoundChoice>() : nullptr;
  if (!choice || !choice->IsSelectedBGSnd()) return sound;
  const Bytes& bytes = choice->ChosenSoundBytes();
  if (!chosenSoundClip || bytes != chosenSoundBytes) {
    chosenSoundBytes = bytes;
    chosenSoundClip = AudioClip::Decode(chosenSoundBytes, "bgAudio");
    // A download that is no sound plays nothing and says so in the log.
    if (!chosenSoundClip) Log::Warning("The chosen background sound cannot be played");
  }
  sound.clip = chosenSoundClip;
  return sound;
}

void UIMakeVideo_popupImportMedia::SetAudioSource(bool b_forceSelectBG) {
  const ImportBackgroundSound sound = ChosenSound();
  if (b_forceSelectBG || sound.clip) {
    audio_sourceBG->SetClip(sound.clip);
    audio_sourceBG->SetLoop(false);
    audio_sourceBG->SetVolume(sound.trackVolume);
    audio_sourceBG->SetEnabled(true);
    uiVideoPlayer->MuteAudio(true);
  } else {
    audio_sourceBG->SetVolume(0);
    audio_sourceBG->SetEnabled(false);
    uiVideoPlayer->MuteAudio(false);
    uiVideoPlayer->SetVolume(sound.originalVolume);
  }
}

void UIMakeVideo_popupImportMedia::StartBGSnd() {
  bgFollower.Stop();
  bgFollower = StartRoutine(FollowBGSnd());
}

Routine UIMakeVideo_popupImportMedia::FollowBGSnd() {
  audio_sourceBG->Stop();
  const ImportBackgroundSound sound = ChosenSound();
  if (!sound.clip) {
    audio_sourceBG->SetVolume(0);
    uiVideoPlayer->MuteAudio(false);
    uiVideoPlayer->SetVolume(sound.originalVolume);
    co_return;
  }
  audio_sourceBG->SetClip(sound.clip);
  audio_sourceBG->SetVolume(sound.trackVolume);
  audio_sourceBG->SetLoop(true);
  audio_sourceBG->Play();
  uiVideoPlayer->MuteAudio(true);
  float last = uiVideoPlayer->GetCurrentTimeMs();
  while (true) {
    co_await NextFrame();
    const float now = uiVideoPlayer->GetCurrentTimeMs();
    // The looping video started over: so does its sound. A player reports a position a few ms back as it pauses
    // or seeks, which is no new loop, and a paused video is left paused with it.
    const float loopDrop = std::min(500.0f, f_videoDuration * 500);
    if (last - now > loopDrop && uiVideoPlayer->IsPlaying()) {
      audio_sourceBG->Stop();
      audio_sourceBG->Play();
    }
    last = now;
  }
}

void UIMakeVideo_popupImportMedia::OnVideoPause(bool paused) {
  if (!ChosenSound().clip) return;
  if (paused) {
    audio_sourceBG->Pause();
  } else {
    audio_sourceBG->Resume();
  }
}

}  // namespace Trovi
