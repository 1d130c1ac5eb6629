#pragma once

#include <string>
#include <vector>

#include "core/view_list/quarno_view_list_item.h"
#include "core/view_list/view_list_events.h"
#include "engine/scene/audio.h"
#include "engine/scene/routine.h"
#include "engine/scene/texture.h"
#include "video_maker/import/import_trim.h"
#include "video_maker/preview/imported_clip.h"
#include "video_maker/shell/maker_links.h"
#include "video_maker/shell/popup_base.h"

namespace engine {
class Button;
class RawImage;
}  // namespace engine

namespace Trovi {

class QuarnoViewListUGUI;
class UIDivideRect;
class UIVideoPlayer;

// One frame of the import popup's strip.
struct UIMakeVideo_popupImportMediaListItemData : ViewListItemData {
  using ViewListItemData::ViewListItemData;
  TexturePtr texture;  // none when the frame is read from its file
};

// A cell of the frame strip: the frame's picture, read from its file when the cell shows the row.
class UIMakeVideo_popupImportMediaListitem final : public QuarnoViewListItemUGUI {
 public:
  bool Init() override;
  bool LoadImg(int i_loadIndex, bool b_refreshFlag) override;
  bool ItemClickHandler(bool b_isPressed) override;

 private:
  void OnDisable() override;

  Ref<RawImage> img_thumb;
  Ref<SceneObject> img_loadProgressIcon;
};

// The chosen background sound; no clip when none is chosen.
struct ImportBackgroundSound {
  AudioClipPtr clip;
  float trackVolume = 1;
  float originalVolume = 1;
};

// Takes a video from the phone's gallery instead of recording one: plays it in a loop, shows a strip of its frames
// under the trim bar, and hands the chosen window of at most 30 seconds on to the preview and the upload.
class UIMakeVideo_popupImportMedia final : public UIMakeVideo_popupBase,
                                           public MakerMediaImport,
                                           public MakerImportedClip {
 public:
  static constexpr const char* S_CLOSE_PANEL_EVENT = "closePanelEvent";
  static constexpr const char* S_START_EXTRACT_MEDIA_FILE = "startExtractMediaFileEvent";
  static constexpr const char* S_COMPLETE_EXTRACT_MEDIA_FILE = "completeExtractMediaFileEvent";
  static constexpr const char* kNoFileMessage =
      "해당 파일이 존재 하지 않습니다 ! \n파일명에 .이 포함되어 있는지 확인해 주세요";
  static constexpr const char* kNoGalleryMessage = "파일을 사용 하시려면 권한을 허용 하셔야 합니다 !";
  static constexpr const char* kTooShortMessage = "영상길이가 너무 짧습니다 다른 영상을 선택해 주세요!";
  static constexpr const char* kNoFramesMessage = "영상에서 추출된 이미지가 없습니다 !";
  static constexpr const char* kExtractFailedMessage = "이미지 추출에 실패 했습니다 ! 다시 시도해 주세요 !";

  static inline bool B_USE_EXTRACT_FFMPEG = false;
  static inline float f_startTrimTime = 0;
  static inline float f_endTrimTime = 0;
  static inline int i_extractThumbW = 0;
  static inline int i_extractThumbH = 0;

  // Opens the gallery's video picker; a picked file opens the popup.
  void SelectLocalMedia() override;
  // The picked file and the window fixed when the popup closed, which the preview and the upload make the clip from.
  std::string ImportedFile() const override { return GetRecordVideoPath(); }
  std::string ImportedVideoPath() const override { return GetRecordVideoPath(); }
  float TrimStartSeconds() const override { return f_startTrimTime; }
  float TrimEndSeconds() const override { return f_endTrimTime; }
  float TotalDurationSeconds() const override { return f_videoDuration; }
  Vector2 VideoSizeInfo() const override { return v2_videoSize; }
  void OnCompleteSelectLocalMedia(const std::string& s_filePath);

  void LaunchPanel() override;
  void SetStage() override;
  void Reset() override;
  void CloseLaunchPanel() override;
  void AddEvent() override;
  bool IsPlayingMedia() const override { return IsPlayingVideo(); }

  std::string GetRecordVideoPath() const;
  float GetVideoTotalDuration() const { return f_videoDuration; }
  bool IsPlayingVideo() const;
  float _f_trimLeftTime() const { return f_trimLeftTime; }
  float _f_trimRightTime() const { return f_trimRightTime; }
  bool IsCompleteExtractImportMediaFile() const { return b_completeExtractImportMediaFile; }
  bool IsReadySnapshotList() const;
  float GetCurrentVideoTime() const;
  float GetCurrentVideoPlayHeaderPosRatio() const;

  // For the trim bar.
  void GetVideoTrimInfo(float& f_startTime, float& f_endTime);
  float SetVideoPlayerHeader(float f_headerPosRatio, float f_minTimeMS, float f_maxTimeMS);
  float GetVideoPlayerHeaderRatio() const;
  void SetVideoSeekMS(float f_seekMS);
  // Pauses or resumes an open video.
  void PauseForDrag(bool pause);
  Ref<UIVideoPlayer> Player() const { return uiVideoPlayer; }
  Ref<UIDivideRect> TrimBar() const { return divideRect; }
  Ref<QuarnoViewListUGUI> Strip() const { return snapShotList; }

  Event<void()> OnSnapshotDragging;
  Event<void()> OnSnapshotStopDrag;
  static constexpr float kFFmpegExtractInterval = 0.1f;
  float f_ffmpegExtractInterval = kFFmpegExtractInterval;

 private:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

  void EnsurePlayer();
  ImportTrim::Strip StripState() const;
  void UseCleanCopy();
  void OnVideoStart();
  void OnVideoPause(bool paused);
  void StartExtract();
  void PlaceExtractIndicator();
  void OnCompleteExtract(bool b_success, const std::string& s_errMsg);
  void FillStrip();
  void EnableButtons(bool b_enabled);
  void ShowMessageAndClose(const std::string& s_msg);
  void OnClickNext();
  void OnClickExit();
  void SetAudioSource(bool b_forceSelectBG);
  // The sound chosen in the maker's sound popup, decoded once for each new choice.
  ImportBackgroundSound ChosenSound();
  void StartBGSnd();
  Routine FollowBGSnd();
  void OnStripDragStart();
  void OnStripDragging();
  void OnStripDragStop();
  void OnTrimBarDragStart();
  void OnTrimBarDragStop();

  Ref<engine::Button> btn_next;
  Ref<AudioSource> audio_sourceBG;
  Ref<QuarnoViewListUGUI> snapShotList;
  Ref<UIVideoPlayer> uiVideoPlayer;
  Ref<UIDivideRect> divideRect;
  RoutineHandle bgFollower;

  float f_videoDuration = 0;
  Vector2 v2_videoSize;
  bool b_startExtractImportMediaFile = false;
  bool b_completeExtractImportMediaFile = false;
  float f_trimLeftTime = 0;
  float f_trimRightTime = 0;
  std::vector<std::string> a_selectedMediaFilePath;
  ViewListRows a_providerData;
  Bytes chosenSoundBytes;
  AudioClipPtr chosenSoundClip;
};

}  // namespace Trovi
