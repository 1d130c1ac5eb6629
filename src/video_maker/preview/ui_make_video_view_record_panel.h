#pragma once

#include <string>

#include "engine/base/subscription.h"
#include "video_maker/shell/panel_base.h"

namespace engine {
class Button;
class MediaPlayer;
class Text;
}  // namespace engine

namespace Trovi {

class MakerImportedClip;
class UIVideoPlayer;

// The preview: the combined recording, or the imported video within its trim window, plays in a loop. With a
// background sound chosen the video's own sound is muted and the sound plays beside it, starting over with the video.
class UIMakeVideo_viewRecordPanel final : public UIMakeVideo_PanelBase {
 public:
  static constexpr const char* kNothingToPlay = "플레이 할 영상이 없습니다 ! path:";
  static constexpr const char* kNotOffered = "준비중입니다 !";

  static Ref<UIMakeVideo_viewRecordPanel> instance();

  void SetInit() override;
  void LaunchPanel(bool b_showFlag, bool b_forward) override;
  void AddEvent() override;
  bool IsPlayingMedia() const override { return IsPlayingVideo(); }

  void SetInitStage();
  void OpenVideoFile();
  void SetAudioSource(bool b_forceSelectBG);
  void StartBGSnd();
  void RewindBGSnd(float f_rewindTime);
  void StartPlayImportMediaType();
  void NextForwardPanel();
  bool IsPlayingVideo() const;
  // Width and height measured at the first frame.
  Vector2 GetVideoSizeInfo() const { return v2_videoSizeInfo; }
  float GetVideoDuration() const { return f_videoDuration; }
  const std::string& PlayingVideoPath() const { return s_playVideoURL; }
  Ref<UIVideoPlayer> VideoPlayer() const { return uiVideoPlayer; }

 private:
  void OnEnable() override;
  void OnDisable() override;

  void OnVideoReady(Ref<MediaPlayer> player);
  void OnVideoStart();
  void OnVideoReadyMeasure(Ref<MediaPlayer> player, Vector2 size);
  void OnChangeSelectSnd();
  void OnChangeOriginalVolume(float f_volume);
  void OnVideoPause(bool b_pause);
  void OnDoubleClickVideo(Ref<MediaPlayer> player, Ref<SceneObject> object, Vector3 position);
  void ClickPrev();
  void ClickNext();
  void OpenVolumePopup();
  Routine FollowVideoLoop();
  Routine KeepInsideTrimWindow();
  MakerImportedClip* ImportedClip() const;
  bool IsImport() const;
  bool HasChosenSound() const;

  Ref<Button> btn_sticker;
  Ref<Button> btn_cameraEffect;
  Ref<Button> btn_selectCover;
  Ref<Button> btn_adjestVolume;
  Ref<Button> btn_selectSnd;  // the record panel's
  Ref<Text> label_playInfo;
  Ref<UIVideoPlayer> uiVideoPlayer;
  Ref<SceneObject> ani_challengeMark;
  float f_videoDuration = 0;
  std::string s_playVideoURL;
  Vector2 v2_videoSizeInfo;
  RoutineHandle _bgSound;
  RoutineHandle _trimWindow;
  Subscription _whileActive;
};

}  // namespace Trovi
