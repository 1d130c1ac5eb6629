#pragma once

#include <string>

#include "engine/base/subscription.h"
#include "engine/scene/component.h"
#include "platform/http.h"
#include "platform/prelude.h"
#include "video_maker/shell/make_video_events.h"
#include "video_maker/shell/maker_links.h"

namespace engine {
class MediaPlayer;
class RawImage;
}  // namespace engine

namespace Trovi {

class CameraAsBackgroundExpand;
class UIVideoPlayer;
class UIMakeVideo_recordVideo;

// The duet: the partner's video streams beside the camera and plays only while a segment records, a copy of it is
// downloaded for the sound merge, and its picture covers the right half of the maker's composed picture.
class UIMakeVideo_duet final : public Component, public MakerDuetPartner {
 public:
  using MergeReady = Callback<void(bool success, std::string path)>;

  static constexpr float kImgTweenTime = 1.5f;
  static constexpr char kLocalVideoName[] = "makeVideo_duet.mp4";
  static constexpr char kDownloadFailed[] = "영상 다운로드에 실패 했습니다, 다시 시도해 주세요 !";

  // The partner video's address, set by UIMakeVideo::MakeDuet and by the feed's duet menu.
  static std::string& s_duetVideoURL();

  Ref<UIVideoPlayer> videoPlayer;
  Ref<RawImage> dispUGUI;
  float f_imgTweenTime = kImgTweenTime;

  // The record panel is shown or hidden.
  void LaunchPanel(bool b_showFlag) override;
  bool IsHasAudio() const;
  const std::string& _s_downloadedLocalVideoURL() const { return s_downloadedLocalVideoURL; }
  // Answered at once once the download has ended, else when it ends; a later call replaces a waiting one.
  void ChkRemoveDownloadVideo(MergeReady cb_func) override;

  // Playback in step with the record panel's state.
  void OnChangeRecordStateDuet(const ChangeRecordStateEvent& event);
  // After the last segment was removed: the partner goes back to the recording time that remains.
  void OnRemovePreSegment(float f_currentRecordTime);
  // The copy, once it has come whole.
  std::string PartnerVideoFile() const override;
  bool PartnerHasSound() const override { return IsHasAudio(); }

  // The camera picture whose size and composition the partner follows, and the folder the copy goes to.
  void SetCamera(Ref<CameraAsBackgroundExpand> camera);
  void SetRecordFolder(std::string folder) { _recordFolder = std::move(folder); }
  // The object that runs the download: the maker's, so that hiding the panel does not stop it.
  void SetDownloadRunner(Ref<Component> runner) { _downloadRunner = std::move(runner); }

  bool IsDownloadDone() const { return _downloadEnded; }
  bool IsDownloadSucceeded() const { return b_successDownloadRemoveVideo; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void SetInitStage();
  Routine LoadRemoteVideo(std::string url, MergeReady completion);
  void OnCompleteDownloadRemoveVideo(bool b_success, std::string path);
  void PauseUnlessRecording(Ref<MediaPlayer> player);
  void OnWebcamSize(Ref<RawImage> image, Vector2 size);
  void OnPartnerSize(Ref<MediaPlayer> player, Vector2 size);
  void UpdateVideoResize();
  // The right half of the maker's canvas, which the partner fills.
  Vector2 PartnerBox() const;
  void Subscribe();
  // The record panel may wake after this object, so each set-up asks again; its listeners are added once.
  void ListenToRecordPanel();
  // In a maker, the camera, the record folder and the download's runner are the maker's own.
  void TakeMakersParts();

  Vector2 v2_webcamSize;
  Vector2 v2_loadVideoSize;
  bool b_successDownloadRemoveVideo = false;
  bool _downloadEnded = false;
  bool _subscribed = false;
  float _partnerAlpha = 0;
  std::string s_downloadedLocalVideoURL;
  std::string _recordFolder;
  MergeReady cb_readyDuetMergeAudio;
  Ref<CameraAsBackgroundExpand> _camera;
  Ref<Component> _downloadRunner;
  Ref<UIMakeVideo_recordVideo> _recordPanel;
  Subscription _whileEnabled;
  Subscription _recordPanelEvents;
};

}  // namespace Trovi
