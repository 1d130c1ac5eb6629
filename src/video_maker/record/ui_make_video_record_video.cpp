#include "video_maker/record/ui_make_video_record_video.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/overlay/progress_loading.h"
#include "core/util/file_util.h"
#include "core/util/image_util.h"
#include "core/util/string_util.h"
#include "engine/base/format.h"
#include "engine/base/per_run.h"
#include "engine/scene/mixer.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "net/data_module/data_module.h"
#include "platform/files.h"
#include "platform/microphone.h"
#include "platform/permissions.h"
#include "video_maker/combine/record_combine.h"
#include "video_maker/ffmpeg/ffmpeg_command_wrapper.h"
#include "video_maker/record/record_controls.h"
#include "video_maker/record/segment_recording.h"
#include "video_maker/shell/maker_camera_picture.h"
#include "video_maker/shell/maker_links.h"
#include "video_maker/shell/maker_notice.h"
#include "video_maker/shell/popup_base.h"
#include "video_maker/shell/ui_make_video.h"
#include "video_maker/sound/ui_make_video_popup_select_snd.h"
#include "video_maker/sound/ui_make_video_popup_volume_control.h"

namespace Trovi {
namespace {

struct RecordPanelSlot {
  Ref<UIMakeVideo_recordVideo> panel;
  int width = UIMakeVideo_recordVideo::i_targetMakeVideoW;
  int height = UIMakeVideo_recordVideo::i_targetMakeVideoH;
};

RecordPanelSlot& PanelSlot() { return PerRun<RecordPanelSlot>(); }

constexpr int kMicrophoneRate = engine::Mixer::kRate;  // the output's, which the recording takes
constexpr double kStopTimeoutSeconds = 30;
constexpr double kStopCheckSeconds = 0.1;
constexpr float kButtonFadeSeconds = 1.3f;
constexpr double kTitleFadeSeconds = 0.5;
constexpr double kTitleShownSeconds = 2.0;
constexpr const char* kCloseQuestion = "녹화를 종료 하시겠습니까?";
constexpr const char* kNotReady = "준비 중 입니다 ";
constexpr const char* kNoSettings = "앱 설정 팝업을 띄울 수 없습니다 !";
// The album reads the phone's videos, and a failed upload writes one back.
constexpr std::array<std::string_view, 2> kStoragePermissions{platform::Permissions::kReadStorage,
                                                              platform::Permissions::kWriteStorage};
constexpr const char* kStopTimeout = "영상 파일 생성에 실패했습니다! 다시 시도해 주세요 ";
constexpr const char* kCombineFailed = "영상을 준비중에 오류가 있습니다. 다시 시도해 주세요 !";
constexpr const char* kDuetMergeFailed = "인코딩 오류가 있습니다. 다시 시도해주세요";

std::string MakerFolder(std::string_view name = {}) {
  const std::string root = Files::Combine(Use<DataFolders>().persistent, "MakeVideo");
  return StringUtil::GetValidFilePath(name.empty() ? root : Files::Combine(root, name));
}

int Even(int value) { return value % 2 == 0 ? value : value + 1; }

}  // namespace

UIMakeVideo_recordVideo::UIMakeVideo_recordVideo() = default;
UIMakeVideo_recordVideo::~UIMakeVideo_recordVideo() = default;

Ref<UIMakeVideo_recordVideo> UIMakeVideo_recordVideo::instance() { return PanelSlot().panel; }
int UIMakeVideo_recordVideo::i_makeVideoW() { return PanelSlot().width; }
int UIMakeVideo_recordVideo::i_makeVideoH() { return PanelSlot().height; }

std::pair<int, int> UIMakeVideo_recordVideo::FitRecordingSize(int screenWidth, int screenHeight) {
  const double w = screenWidth;
  const double h = screenHeight;
  int width = screenWidth;
  int height = screenHeight;
  if (screenWidth >= i_targetMakeVideoW || screenHeight >= i_targetMakeVideoH) {
    if (w / h > static_cast<double>(i_targetMakeVideoW) / i_targetMakeVideoH) {
      width = i_targetMakeVideoW;
      height = static_cast<int>(std::trunc(i_targetMakeVideoW * h / w));
    } else {
      width = static_cast<int>(std::trunc(i_targetMakeVideoH * w / h));
      height = i_targetMakeVideoH;
    }
  } else {
    height = static_cast<int>(std::trunc(w * (h / w)));
  }
  return {Even(width), Even(height)};
}

std::string UIMakeVideo_recordVideo::GetRecordVideoFileDirectoryPath() { return MakerFolder(); }
std::string UIMakeVideo_recordVideo::GetRecordVideoFilePath() { return MakerFolder("makeVideo.mp4"); }
std::string UIMakeVideo_recordVideo::GetRecordSegmentVideoDirectoryPath() { return MakerFolder("SegmentVideo"); }
std::string UIMakeVideo_recordVideo::GetExtractImgFolder() { return MakerFolder("AlbumImg"); }
std::string UIMakeVideo_recordVideo::GetTempFileFolder() { return MakerFolder("Temp"); }
std::string UIMakeVideo_recordVideo::GetSaveWavFileDirectoryPath() { return MakerFolder("WavFiles"); }
std::string UIMakeVideo_recordVideo::GetThumbnailFilePath() { return MakerFolder("makeVideo_thumb.png"); }
std::string UIMakeVideo_recordVideo::GetRecordCombineVideoFilePath() { return MakerFolder("finalEncoding.mp4"); }
std::string UIMakeVideo_recordVideo::GetBGAudioFilePath() { return MakerFolder("bgAudio.mp3"); }

void UIMakeVideo_recordVideo::SetInit() {
  UIMakeVideo_PanelBase::SetInit();
  PanelSlot().panel = this;
  const Vector2 screen = Screen::Size();
  const auto [width, height] = FitRecordingSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
  i_videoW = width;
  i_videoH = height;
  PanelSlot().width = width;
  PanelSlot().height = height;
  b_recordMicrophone = Object()->Get("b_recordMicrophone").AsBool(true);
  btn_close = Child<Button>("btn_close");
  btn_selectSnd = Child<Button>("btn_selectSnd");
  btn_switchCamera = Child<Button>("btn_switchCamera");
  btn_cameraEffect = Child<Button>("btn_cameraEffect");
  btn_sticker = Child<Button>("btn_sticker");
  btn_myAlbum = Child<Button>("btn_myAlbum");
  label_postprocessModeTitle = Object()->Find<Text>("label_postprocessModeTitle");
  obj_topRightBtns = Child("obj_topRightBtns");
  recoredControlUI = Child<UIMakeVideo_recoredControlUI>("recoredControlUI");
  recordTimeControl = Child<UIMakeVideo_recordTimeControl>("recordTimeControl");
  recordSpeedUI = Child<UIMakeVideo_recordSpeedUI>("recordSpeedUI");
  recordCombineFile = Object()->GetOrAddComponent<UIMakeVideo_recordCombineRecordFile>();
  for (const auto& button : {obj_topRightBtns, btn_selectSnd->Object(), btn_sticker->Object(), btn_myAlbum->Object()}) {
    _fadedButtons.emplace_back(button, ImageUtil::GetUGUIGraphicAlphainfo(button));
  }
  InitSaveDirectory();
  if (label_postprocessModeTitle) label_postprocessModeTitle->SetPlainText("");
}

void UIMakeVideo_recordVideo::InitSaveDirectory() {
  try {
    FileUtil::CreateDirectory({GetRecordVideoFileDirectoryPath(), GetRecordSegmentVideoDirectoryPath(),
                               GetExtractImgFolder(), GetTempFileFolder()});
  } catch (const std::exception& error) {
    const std::string notice = std::string("UIMakeVideo_recordVideo>InitSaveDirectory ::") + error.what();
    Log::Info(notice);
    ShowMakerNotice(notice);
  }
}

void UIMakeVideo_recordVideo::OnDestroy() {
  if (PanelSlot().panel.Get() == this) PanelSlot().panel = nullptr;
  if (platform::Microphone* microphone = TryUse<platform::Microphone>();
      RecordsMicrophone() && microphone && microphone->IsRecording()) {
    microphone->End();
  }
}

void UIMakeVideo_recordVideo::SetStage() {
  RequestStoragePermissions();
  a_recordSegmentFileInfo.clear();
  Reset();
}

// Asked once the panel first shows, so that the album and the gallery save find them; nothing waits for the answers.
void UIMakeVideo_recordVideo::RequestStoragePermissions() {
  auto& permissions = Use<platform::Permissions>();
  for (const std::string_view permission : kStoragePermissions) {
    if (!permissions.IsGranted(permission))
      permissions.Request(permission, {this, [](platform::Permissions::Answer) {}});
  }
}

void UIMakeVideo_recordVideo::AddEvent() {
  recoredControlUI->AddEventListener(UIMakeVideo_recoredControlUI::S_START_RECORD_VIDEO, this,
                                     &UIMakeVideo_recordVideo::StartRecord);
  recoredControlUI->AddEventListener(UIMakeVideo_recoredControlUI::S_PAUSE_RECORD_VIDEO, this,
                                     &UIMakeVideo_recordVideo::PauseRecord);
  recoredControlUI->AddEventListener(UIMakeVideo_recoredControlUI::S_STOP_RECORD_VIDEO, this, [this] {
    _stopRoutine.Stop();
    _stopRoutine = StartRoutine(StopRecord());
  });
  recordTimeControl->AddEventListener(UIMakeVideo_recordTimeControl::S_REMOVE_PREV_SEGMENT, this,
                                      &UIMakeVideo_recordVideo::RemovePrevSegment);
  if (const auto maker = Maker(); maker && maker->popup_selectSnd) {
    maker->popup_selectSnd->AddEventListener(UIMakeVideo_popupBase::S_CLOSE_MAKEVIDEO_POPUP_PANEL, this,
                                             &UIMakeVideo_recordVideo::PauseTrackOnPopupClose);
  }
  btn_close->OnClick.Add(this, &UIMakeVideo_recordVideo::ClickClose);
  btn_selectSnd->OnClick.Add(this, [this] {
    if (const auto maker = Maker()) maker->LaunchPopup(UIMakeVideo::POPUP_GENRE::SELECT_SND);
    PlayMakerSound();
  });
  btn_switchCamera->OnClick.Add(this, [this] {
    PlayMakerSound();
    if (const auto maker = Maker(); maker && maker->arCameraCTL) maker->arCameraCTL->SwitchCamera();
  });
  for (const auto& button : {btn_cameraEffect, btn_sticker}) {
    button->OnClick.Add(this, [] {
      ShowMakerNotice(kNotReady);
      PlayMakerSound();
    });
  }
  btn_myAlbum->OnClick.Add(this, &UIMakeVideo_recordVideo::ClickMyAlbum);
}

void UIMakeVideo_recordVideo::LaunchPanel(bool showFlag, bool forward) {
  if (!showFlag) return UIMakeVideo_PanelBase::LaunchPanel(false, forward);
  b_showFlag = true;
  _slide.Stop();
  Object()->SetActive(true);
  Object()->SetLocalPosition(v3_initPos);
  // The voice is recorded at full level, not at the original volume: the preview plays the whole clip at that volume,
  // so segments recorded after a change of it would be lowered twice.
  // Only when recorded from: the panel ends the microphone only then, so one started otherwise would capture on after
  // the maker has gone.
  if (RecordsMicrophone()) StartMicrophone();
  // Whatever the preview or the sound list left playing stops; the track plays again with the next segment.
  if (const auto track = UIMakeVideo_popupSelectSnd::BackgroundSource()) {
    track->Stop();
    track->SetVolume(UIMakeVideo_popupVolumeControl::f_trackVolume());
  }
  if (const auto maker = Maker(); maker && maker->arCameraCTL) maker->arCameraCTL->SetPause(false);
  btn_selectSnd->Object()->SetParent(Object());
  if (MakerDuetPartner* partner = DuetPartner()) partner->LaunchPanel(true);
  DispatchEvent(_stateEvent.UpdateStateEvent(S_SETINIT_STAGE, _curRecordState));
}

void UIMakeVideo_recordVideo::OnDisable() {
  if (_curRecordState == RECORD_STATE::RECORDING) PauseRecord();
  if (MakerDuetPartner* partner = DuetPartner()) partner->LaunchPanel(false);
}

void UIMakeVideo_recordVideo::Reset() {
  _curRecordState = RECORD_STATE::READY_RECORD;
  _prevRecordState = RECORD_STATE::READY_RECORD;
  a_recordSegmentFileInfo.clear();
  ResetVolumes();
  if (const auto maker = Maker()) maker->SetVisibleWebcam(true);
  _stopRoutine.Stop();
  // Segments still on their way are dropped: their files, when they come, belong to no clip.
  for (Segment& segment : _segments) {
    if (segment.recording) segment.recording->Finish();
  }
  _segments.clear();
  _segmentFigures.clear();
  _startWaiting = false;
  _removalsWaiting = 0;
  UpdateDispBtns();
  recoredControlUI->Reset();
  recordTimeControl->Reset();
  recordSpeedUI->Reset();
  for (const auto& folder : {GetRecordSegmentVideoDirectoryPath(), GetExtractImgFolder(), GetTempFileFolder()}) {
    try {
      FileUtil::DeleteFolder(folder);
    } catch (const std::exception& error) {
      Log::Info(std::string("UIMakeVideo_recordVideo>Reset ") + error.what());
    }
  }
}

// A fresh recording starts at full volume, both for the voice and for the chosen sound.
void UIMakeVideo_recordVideo::ResetVolumes() {
  if (const auto source = UIMakeVideo_popupSelectSnd::BackgroundSource()) source->SetVolume(1);
  UIMakeVideo_popupVolumeControl::ResetVolumes();
}

void UIMakeVideo_recordVideo::ChangeRecordState(RECORD_STATE state) {
  if (state == _curRecordState) return Log::Debug("UIMakeVideo_recordVideo>ChangeRecordState: same state");
  _prevRecordState = _curRecordState;
  _curRecordState = state;
  DispatchEvent(_stateEvent.UpdateStateEvent(S_CHANGE_RECORD_STATE, state));
}

void UIMakeVideo_recordVideo::UpdateDispBtns() {
  const bool duet = UIMakeVideo::makeVideoType() == UIMakeVideo::MAKE_VIDEO_TYPE::RECORD_DUET;
  switch (_curRecordState) {
    case RECORD_STATE::READY_RECORD:
    case RECORD_STATE::PAUSE_RECORD:
      obj_topRightBtns->SetActive(true);
      btn_sticker->Object()->SetActive(true);
      btn_selectSnd->Object()->SetActive(!duet);
      // A segment still on its way to a file counts: an import now would be mixed with it.
      btn_myAlbum->Object()->SetActive(a_recordSegmentFileInfo.empty() && PendingFiles() == 0);
      if (_curRecordState == RECORD_STATE::PAUSE_RECORD) {
        for (const auto& [button, graphics] : _fadedButtons) {
          ImageUtil::TweenUGUIGraphicAlpha(button, true, graphics, kButtonFadeSeconds);
        }
      }
      break;
    case RECORD_STATE::RECORDING:
      for (const auto& hidden :
           {obj_topRightBtns, btn_selectSnd->Object(), btn_sticker->Object(), btn_myAlbum->Object()}) {
        hidden->SetActive(false);
      }
      break;
    default:
      break;
  }
}

bool UIMakeVideo_recordVideo::RecordsMicrophone() const {
  return b_recordMicrophone && UIMakeVideo::makeVideoType() != UIMakeVideo::MAKE_VIDEO_TYPE::RECORD_DUET;
}

MakerSoundChoice* UIMakeVideo_recordVideo::SoundChoice() const {
  const auto maker = Maker();
  return maker ? maker->FindLink<MakerSoundChoice>() : nullptr;
}

MakerDuetPartner* UIMakeVideo_recordVideo::DuetPartner() const {
  if (UIMakeVideo::makeVideoType() != UIMakeVideo::MAKE_VIDEO_TYPE::RECORD_DUET) return nullptr;
  const auto maker = Maker();
  return maker ? maker->FindLink<MakerDuetPartner>() : nullptr;
}

// The segment's audio input starts at the microphone's write position and takes its samples as they come, in step
// with the frames, so no routine waits for the first sample; the phone's microphone captures once Start returns.
std::shared_ptr<const engine::SoundSource> UIMakeVideo_recordVideo::Microphone() {
  platform::Microphone* microphone = TryUse<platform::Microphone>();
  if (!microphone || !microphone->IsRecording()) return nullptr;
  // The phone's service lasts the run, longer than any segment: nothing here owns it.
  return {std::shared_ptr<const void>(), microphone};
}

void UIMakeVideo_recordVideo::StartMicrophone() {
  platform::Microphone* microphone = TryUse<platform::Microphone>();
  if (!microphone || microphone->IsRecording()) return;
  if (microphone->Devices().empty()) return;
  if (!microphone->Start(kMicrophoneRate)) Log::Info("UIMakeVideo_recordVideo: the microphone did not start");
}

bool UIMakeVideo_recordVideo::IsBackgroundChosen() const {
  const MakerSoundChoice* choice = SoundChoice();
  return choice && choice->IsSelectedBGSnd();
}

int UIMakeVideo_recordVideo::PendingFiles() const {
  return static_cast<int>(std::ranges::count_if(_segments, [](const Segment& each) { return !each.arrived; }));
}

void UIMakeVideo_recordVideo::StartRecord() {
  // The last segment's file is still being finished: this one starts once it is in, so that its arrival cannot end
  // the new recording's state.
  if (PendingFiles() > 0) {
    _startWaiting = true;
    return;
  }
  _startWaiting = false;
  ChangeRecordState(RECORD_STATE::RECORDING);
  // Tagged with the speed and sound of its start: read as its file arrives, a choice made in between would tag it with
  // a speed it was not recorded at, and the combine would convert it wrongly.
  const float speed = GetCurrentSegmentRecordSpeed();
  const bool trackBG = IsBackgroundChosen();
  const auto maker = Maker();
  std::shared_ptr<engine::FrameSource> picture =
      maker && maker->arCameraCTL ? maker->arCameraCTL->RecordedPicture() : nullptr;
  const int id = ++_segmentsMade;
  _segments.push_back(
      {.id = id,
       .recording = std::make_unique<SegmentRecording>(
           SegmentRecording::Options{.width = i_videoW,
                                     .height = i_videoH,
                                     .folder = GetRecordSegmentVideoDirectoryPath(),
                                     .withSound = RecordsMicrophone(),
                                     // Over a chosen background sound the segment carries silence, not the voice.
                                     .muted = trackBG},
           std::move(picture), RecordsMicrophone() ? Microphone() : nullptr,
           // Bound to the panel: a file that comes after the maker closed tells no error, since closing while
           // recording is the player's own choice and nothing failed.
           engine::VideoRecorder::Completion{this, [this, id, speed, trackBG](std::string path) {
                                               OnReplay(id, std::move(path), speed, trackBG);
                                             }})});
  PlayBackgroundTrack();
  UpdateDispBtns();
}

void UIMakeVideo_recordVideo::Update() {
  // Finished recorders go a frame after their file came, outside their own completion.
  std::erase_if(_segments, [](const Segment& each) { return each.arrived; });
  if (_curRecordState == RECORD_STATE::RECORDING && !_segments.empty() && _segments.back().recording) {
    _segments.back().recording->Tick();
  }
}

void UIMakeVideo_recordVideo::PauseRecord() {
  if (_startWaiting) {
    // Paused before the held start could begin: nothing was recorded.
    _startWaiting = false;
    return;
  }
  // Only a recording segment pauses. The capture button's reset asks again for a pause that a deactivation or the
  // panel's own reset already made; paused with no file coming, a stop would wait 30 s and then delete every segment.
  if (_curRecordState != RECORD_STATE::RECORDING) return;
  ChangeRecordState(RECORD_STATE::PAUSE_RECORD);
  if (!_segments.empty() && _segments.back().recording) {
    if (RecordsMicrophone() && !_segments.back().recording->HasAudioInput()) Log::Info("오디오 인풋 생성 실패 !");
    _segments.back().recording->Finish();
    _segmentFigures.push_back(_segments.back().recording->GetFigures());
  }
  StopBackgroundTrack();
  UpdateDispBtns();
}

void UIMakeVideo_recordVideo::OnReplay(int id, std::string path, float speed, bool selectedTrackBG) {
  const auto arriving = std::ranges::find(_segments, id, &Segment::id);
  if (arriving == _segments.end()) {
    if (!path.empty()) Files::Remove(path);
    return;
  }
  arriving->arrived = true;
  try {
    if (path.empty()) throw std::runtime_error("[no playable file]");
    const std::string target = Files::Combine(GetRecordSegmentVideoDirectoryPath(), Files::NameOf(path));
    if (target != path) Files::Move(path, target);
    a_recordSegmentFileInfo.push_back({.s_filePath = target,
                                       .f_speed = speed,
                                       .b_selectedTrackBG = selectedTrackBG,
                                       .f_endSegmentTime = GetRecordTimeUntilNow()});
    Log::Debug(a_recordSegmentFileInfo.back().ToString());
  } catch (const std::exception& error) {
    // Led by what failed: a file system's message alone tells the player nothing of the recording.
    ShowMakerNotice(std::string("레코드 중 오류가 발생했습니다! ") + error.what());
    // A C++ exception carries no stack trace: its message stands in the log for one.
    DataModule::GetInstance()->WriteVideoLog("UIMakeVideo_recordVideo>OnReplay Exception !", "", error.what());
  }
  if (PendingFiles() > 0) return;
  // Ready even after a file that could not be kept: left paused, a stop would wait 30 s and then delete every segment.
  ChangeRecordState(RECORD_STATE::READY_RECORD);
  UpdateDispBtns();
  for (; _removalsWaiting > 0; --_removalsWaiting) RemoveLastSegment();
  if (_startWaiting) StartRecord();
}

void UIMakeVideo_recordVideo::RemovePrevSegment() {
  // The segment the time bar took back may still be on its way to a file: it goes once it is in.
  if (PendingFiles() > 0) {
    ++_removalsWaiting;
    return;
  }
  RemoveLastSegment();
}

void UIMakeVideo_recordVideo::RemoveLastSegment() {
  if (!a_recordSegmentFileInfo.empty()) {
    try {
      Files::Remove(a_recordSegmentFileInfo.back().s_filePath);
    } catch (const std::exception& error) {
      Log::Info(std::string("UIMakeVideo_recordVideo>RemovePrevSegment ") + error.what());
    }
    a_recordSegmentFileInfo.pop_back();
  }
  UpdateDispBtns();
  OnRemovePreSegment(recordTimeControl->f_curRecordTimeWithTimeScale);
}

Routine UIMakeVideo_recordVideo::StopRecord() {
  const double started = Time::Now();
  while (_curRecordState != RECORD_STATE::READY_RECORD || PendingFiles() > 0) {
    // After a failed combine the state stays STOP_RECORD: done again combines again, instead of timing out.
    if (_curRecordState == RECORD_STATE::STOP_RECORD && PendingFiles() == 0) break;
    if (Time::Now() - started > kStopTimeoutSeconds) {
      ShowMakerNotice(kStopTimeout);
      if (const auto loading = ProgressLoading::GetInstance()) loading->HideProgress();
      DataModule::GetInstance()->WriteVideoLog(
          "UIMakeVideo_recordVideo>StopRecord Exception time out !", "",
          Format("{0} segmentCnt:{1}", "time out !", recordTimeControl->GetRecordSegmentInfoCnt()));
      Reset();
      co_return;
    }
    Log::Debug("UIMakeVideo_recordVideo>StopRecord: waiting for the last segment's file");
    co_await Seconds(kStopCheckSeconds);
  }
  CompleteStop();
}

void UIMakeVideo_recordVideo::CompleteStop() {
  ChangeRecordState(RECORD_STATE::STOP_RECORD);
  GotoNexPanel();
}

void UIMakeVideo_recordVideo::GotoNexPanel() {
  const bool duet = UIMakeVideo::makeVideoType() == UIMakeVideo::MAKE_VIDEO_TYPE::RECORD_DUET;
  // The done button with nothing new and a start after the time-out come here with no stop, which is what turns the
  // capture controls off: a segment started during the combine would be missing from its clip.
  recoredControlUI->SetEnabledBtns(false);
  // The picture stands still behind the progress while FFmpeg works, which then has the processor to itself.
  if (const auto maker = Maker(); maker && maker->arCameraCTL) maker->arCameraCTL->SetPause(true);
  recordCombineFile->StartCombine(a_recordSegmentFileInfo, GetRecordVideoFilePath(), !duet,
                                  {this, &UIMakeVideo_recordVideo::CompleteCombine});
}

void UIMakeVideo_recordVideo::CompleteCombine(bool success, std::string message) {
  if (!success) return CombineFailed(kCombineFailed, message);
  if (!DuetPartner()) return CompleteDuetMerge(true, "");
  const auto queue = FFmpegCommandWrapper::instance();
  if (!queue) return CombineFailed(kDuetMergeFailed, "There is no FFmpeg queue in the scene");
  queue->MergeDuetAudio({this, &UIMakeVideo_recordVideo::CompleteDuetMerge});
}

void UIMakeVideo_recordVideo::CompleteDuetMerge(bool success, std::string message) {
  if (!success) return CombineFailed(kDuetMergeFailed, message);
  const auto maker = Maker();
  if (!maker) return;
  if (maker->arCameraCTL) maker->arCameraCTL->SetPause(true);
  maker->GotoForwardPanel();
}

void UIMakeVideo_recordVideo::CombineFailed(const char* notice, const std::string& message) {
  if (const auto maker = Maker(); maker && maker->arCameraCTL) maker->arCameraCTL->SetPause(false);
  ShowMakerNotice(notice);
  Log::Info("UIMakeVideo_recordVideo: the clip could not be made: " + message);
  // A reset rather than only enabling the controls: left completed by the stop, the capture button in hold mode would
  // start nothing more.
  recoredControlUI->Reset();
}

void UIMakeVideo_recordVideo::ClickClose() {
  if (_curRecordState == RECORD_STATE::RECORDING) recoredControlUI->PauseRecord();
  // A segment whose file is still being finished counts as recorded: closing would lose it unasked.
  if (a_recordSegmentFileInfo.empty() && PendingFiles() == 0) return CloseMaker();
  AskMakerYesNo(kCloseQuestion, {this, &UIMakeVideo_recordVideo::CloseMaker});
}

void UIMakeVideo_recordVideo::CloseMaker() {
  if (const auto maker = Maker()) maker->LaunchPanel(false, false);
}

void UIMakeVideo_recordVideo::ClickMyAlbum() {
  PlayMakerSound();
  AskGalleryPermission(0);
}

// Each storage permission still missing is asked in turn; the picker opens once both are allowed.
// The phone tells no asking-first state from a refusal; the panel asked for both as it first showed, so a refusal here
// is always a second one, and the settings are offered.
void UIMakeVideo_recordVideo::AskGalleryPermission(size_t from) {
  auto& permissions = Use<platform::Permissions>();
  for (size_t i = from; i < kStoragePermissions.size(); ++i) {
    if (permissions.IsGranted(kStoragePermissions[i])) continue;
    return permissions.Request(kStoragePermissions[i],
                               {this, [this, i](platform::Permissions::Answer answer) {
                                  if (answer == platform::Permissions::Answer::Granted)
                                    return AskGalleryPermission(i + 1);
                                  AskMakerYesNo(kNotReady, {this, &UIMakeVideo_recordVideo::OpenPhoneSettings});
                                }});
  }
  OpenPicker();
}

void UIMakeVideo_recordVideo::OpenPicker() {
  const auto maker = Maker();
  MakerMediaImport* import = maker ? maker->FindLink<MakerMediaImport>() : nullptr;
  if (!import) return Log::Info("UIMakeVideo_recordVideo: this maker has no media import");
  import->SelectLocalMedia();
}

void UIMakeVideo_recordVideo::OpenPhoneSettings() {
  if (!Use<platform::Permissions>().OpenSettings()) ShowMakerNotice(kNoSettings);
}

void UIMakeVideo_recordVideo::PlayBackgroundTrack() {
  // The chosen sound is heard while recording and merged afterwards; it is never recorded into a segment.
  if (MakerSoundChoice* choice = SoundChoice(); choice && choice->IsSelectedBGSnd()) {
    choice->PlayChosenFrom(GetRecordTimeUntilNow());
  }
}

// The sound last previewed in the popup stops playing over the panel; the next segment plays it again.
// Only while this panel shows: a sound chosen from the preview plays on with the preview's video.
void UIMakeVideo_recordVideo::PauseTrackOnPopupClose() {
  if (!b_showFlag) return;
  if (const auto track = UIMakeVideo_popupSelectSnd::BackgroundSource(); track && track->Clip()) track->Pause();
}

void UIMakeVideo_recordVideo::StopBackgroundTrack() {
  if (MakerSoundChoice* choice = SoundChoice()) choice->StopChosen();
}

std::vector<std::string> UIMakeVideo_recordVideo::GetRecordSegmentFilePath() const {
  std::vector<std::string> paths;
  for (const RECORD_PROP& segment : a_recordSegmentFileInfo) paths.push_back(segment.s_filePath);
  return paths;
}

bool UIMakeVideo_recordVideo::IsVoiceRecordSegment() const {
  return std::ranges::any_of(a_recordSegmentFileInfo, [](const RECORD_PROP& each) { return !each.b_selectedTrackBG; });
}

float UIMakeVideo_recordVideo::GetCurrentSegmentRecordSpeed() const { return recordSpeedUI->GetRecordSpeed(); }

float UIMakeVideo_recordVideo::GetRecordTimeUntilNow() const { return recordTimeControl->f_curRecordTime; }

std::string UIMakeVideo_recordVideo::GetRecordVideoBitrate() const { return Format("{0}k", i_recordBitrate / 1000); }

std::string UIMakeVideo_recordVideo::GetVideoSizeInfo() const { return Format("{0}x{1}", i_videoW, i_videoH); }

void UIMakeVideo_recordVideo::MakeBGAudioFile(Callback<void(bool, std::string)> cb_func) {
  const MakerSoundChoice* choice = SoundChoice();
  if (!choice || !choice->IsSelectedBGSnd()) return cb_func(true, "");
  const std::string path = GetBGAudioFilePath();
  try {
    Files::Write(path, choice->ChosenSoundBytes());
  } catch (const std::exception& error) {
    Log::Info(std::string("UIMakeVideo_recordVideo>MakeBGAudioFile ") + error.what());
    DataModule::GetInstance()->WriteVideoLog("배경음 생성 실패", "",
                                             "s_bgAudioFilePath:" + path + "  stackTrace:" + error.what());
    return cb_func(false, error.what());
  }
  cb_func(true, path);
}

void UIMakeVideo_recordVideo::ChangePostprocessMode(std::string s_title) {
  if (!label_postprocessModeTitle) return;
  label_postprocessModeTitle->SetPlainText(s_title);
  const Ref<SceneObject> label = label_postprocessModeTitle->Object();
  _titleFade.Stop();
  label->SetOpacity(0);
  _titleFade = Tween::Fade(label, 1, kTitleFadeSeconds)
                   .SetEase(Ease::InOutSine)
                   .OnComplete({this, [this, label] {
                                  _titleFade = Tween::Fade(label, 0, kTitleFadeSeconds)
                                                   .SetDelay(kTitleShownSeconds - kTitleFadeSeconds)
                                                   .SetEase(Ease::InOutSine);
                                }});
}

}  // namespace Trovi
