#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/util/image_util.h"
#include "engine/base/bytes.h"
#include "engine/media/recorder.h"
#include "video_maker/record/record_prop.h"
#include "video_maker/record/record_state.h"
#include "video_maker/shell/make_video_events.h"
#include "video_maker/shell/panel_base.h"

namespace engine {
class SoundSource;
class Text;
}  // namespace engine

namespace Trovi {

class MakerSoundChoice;
class MakerDuetPartner;
class UIMakeVideo_recoredControlUI;
class UIMakeVideo_recordTimeControl;
class UIMakeVideo_recordSpeedUI;
class UIMakeVideo_recordCombineRecordFile;
class SegmentRecording;

// The record panel: records the camera picture, and outside a duet the microphone, into one MP4 file per segment,
// each tagged with its speed, then hands the segments to the combine and moves on to the preview. It owns the maker's
// working folder, whose paths the other parts read here.
class UIMakeVideo_recordVideo final : public UIMakeVideo_PanelBase {
 public:
  using RECORD_STATE = MakeVideoRecordState;
  using RECORD_PROP = RecordProp;

  static constexpr const char* S_CHANGE_RECORD_STATE = ChangeRecordStateEvent::S_CHANGE_RECORD_STATE;
  static constexpr const char* S_SETINIT_STAGE = ChangeRecordStateEvent::S_SET_INIT_STAGE;
  static constexpr float f_recordingDuration = 30;
  static constexpr int i_recordBitrate = 2'000'000;
  static constexpr int i_targetMakeVideoW = 540;
  static constexpr int i_targetMakeVideoH = 946;

  // The live panel, or null.
  static Ref<UIMakeVideo_recordVideo> instance();
  // The recording size, fitted into 540 x 946 and made even; set when a panel is made.
  static int i_makeVideoW();
  static int i_makeVideoH();
  static std::pair<int, int> FitRecordingSize(int screenWidth, int screenHeight);

  // The working files, under the app's own folder.
  static std::string GetRecordVideoFileDirectoryPath();
  static std::string GetRecordVideoFilePath();
  static std::string GetVideoPlayerMovieFile() { return GetRecordVideoFilePath(); }
  static std::string GetRecordSegmentVideoDirectoryPath();
  static std::string GetExtractImgFolder();
  static std::string GetTempFileFolder();
  static std::string GetSaveWavFileDirectoryPath();
  static std::string GetThumbnailFilePath();
  static std::string GetRecordCombineVideoFilePath();
  static std::string GetBGAudioFilePath();

  RECORD_STATE curRecordState() const { return _curRecordState; }
  RECORD_STATE prevRecordState() const { return _prevRecordState; }
  std::vector<RECORD_PROP>& GetRecordSegmentFileInfo() { return a_recordSegmentFileInfo; }
  std::vector<std::string> GetRecordSegmentFilePath() const;
  bool IsVoiceRecordSegment() const;
  float GetCurrentSegmentRecordSpeed() const;
  float GetRecordTimeUntilNow() const;
  std::string GetRecordVideoBitrate() const;
  std::string GetVideoSizeInfo() const;
  // Writes the chosen background sound to bgAudio.mp3 and gives its path, or no path when none is chosen.
  void MakeBGAudioFile(Callback<void(bool, std::string)> cb_func);
  bool IsBackgroundChosen() const;
  // Shows a filter's name for a moment.
  void ChangePostprocessMode(std::string s_title);
  // Combines the segments and goes on to the preview.
  void GotoNexPanel();
  // Segments started whose files have not arrived yet.
  int PendingFiles() const;
  // The select-sound button, which the preview borrows while it shows.
  Ref<Button> SelectSndButton() const { return btn_selectSnd; }
  // How the recorder kept up with each segment finished, in recording order; a reset empties it.
  const std::vector<engine::VideoRecorder::Figures>& SegmentFigures() const { return _segmentFigures; }

  UIMakeVideo_recordVideo();
  ~UIMakeVideo_recordVideo() override;

  void SetInit() override;
  void SetStage() override;
  void RequestStoragePermissions();
  void LaunchPanel(bool showFlag, bool forward) override;
  void Reset() override;
  void AddEvent() override;
  bool IsPlayingMedia() const override { return _curRecordState == RECORD_STATE::RECORDING; }

  // Told after the last segment was removed, with the clip's speed-scaled length after it.
  Event<void(float)> OnRemovePreSegment;
  bool b_recordMicrophone = true;
  int i_videoW = 0;
  int i_videoH = 0;

  // The duet's partner video, in a duet only.
  MakerDuetPartner* DuetPartner() const;

 private:
  void OnDestroy() override;
  void OnDisable() override;
  void Update() override;

  void InitSaveDirectory();
  void ResetVolumes();
  void ChangeRecordState(RECORD_STATE state);
  void UpdateDispBtns();
  void StartRecord();
  void PauseRecord();
  void OnReplay(int id, std::string path, float speed, bool selectedTrackBG);
  void RemovePrevSegment();
  void RemoveLastSegment();
  Routine StopRecord();
  void CompleteStop();
  void CompleteCombine(bool success, std::string message);
  void CompleteDuetMerge(bool success, std::string message);
  void CombineFailed(const char* notice, const std::string& message);
  void ClickClose();
  void ClickMyAlbum();
  void AskGalleryPermission(size_t from);
  void OpenPicker();
  void OpenPhoneSettings();
  void CloseMaker();
  void PlayBackgroundTrack();
  void StopBackgroundTrack();
  void PauseTrackOnPopupClose();
  MakerSoundChoice* SoundChoice() const;
  bool RecordsMicrophone() const;
  static std::shared_ptr<const engine::SoundSource> Microphone();
  static void StartMicrophone();

  Ref<Button> btn_close;
  Ref<Button> btn_selectSnd;
  Ref<Button> btn_switchCamera;
  Ref<Button> btn_cameraEffect;
  Ref<Button> btn_sticker;
  Ref<Button> btn_myAlbum;
  Ref<Text> label_postprocessModeTitle;
  Ref<SceneObject> obj_topRightBtns;
  Ref<UIMakeVideo_recoredControlUI> recoredControlUI;
  Ref<UIMakeVideo_recordTimeControl> recordTimeControl;
  Ref<UIMakeVideo_recordSpeedUI> recordSpeedUI;
  Ref<UIMakeVideo_recordCombineRecordFile> recordCombineFile;

  RECORD_STATE _curRecordState = RECORD_STATE::INIT;
  RECORD_STATE _prevRecordState = RECORD_STATE::INIT;
  std::vector<RECORD_PROP> a_recordSegmentFileInfo;
  // The running segment, and those finishing their files.
  struct Segment {
    int id = 0;
    std::unique_ptr<SegmentRecording> recording;
    bool arrived = false;
  };
  std::vector<Segment> _segments;  // the last one records while the state is RECORDING
  int _segmentsMade = 0;
  std::vector<engine::VideoRecorder::Figures> _segmentFigures;
  // A start or deletions asked for while a file was still being finished: they run once it is in.
  bool _startWaiting = false;
  int _removalsWaiting = 0;
  RoutineHandle _stopRoutine;
  ChangeRecordStateEvent _stateEvent;
  Tween _titleFade;
  // The buttons that fade back in after a pause, with their own opacities as the panel was made: taken at a pause, they
  // would be whatever an earlier fade had reached, and the buttons would stay that faint.
  std::vector<std::pair<Ref<SceneObject>, std::vector<ImageUtil::UGUIGraphicAlphaInfo>>> _fadedButtons;
};

}  // namespace Trovi
