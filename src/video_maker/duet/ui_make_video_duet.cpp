#include "video_maker/duet/ui_make_video_duet.h"

#include "core/overlay/message_box.h"
#include "core/util/image_util.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/media/frame_renderer.h"
#include "engine/media/media_player.h"
#include "engine/scene/resources.h"
#include "engine/scene/tween.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "feed/widget/ui_video_player.h"
#include "platform/files.h"
#include "video_maker/camera/camera_as_background_expand.h"
#include "video_maker/record/ui_make_video_record_video.h"
#include "video_maker/shell/ui_make_video.h"

namespace Trovi {
namespace {

constexpr double kDownloadDelay = 0.1;
// A partner clip larger than this is refused rather than filling the disk.
constexpr size_t kLargestPartnerBytes = 200u << 20;

// An MP4 opens with its "ftyp" box. Anything else, a playlist above all, would have FFmpeg open what it names.
bool IsMp4(const Bytes& bytes) {
  return bytes.size() >= 8 && std::string(bytes.begin() + 4, bytes.begin() + 8) == "ftyp";
}

std::string SizeText(Vector2 size) { return Format("({0}, {1})", size.x, size.y); }

struct DuetAddress {
  std::string url;
};

// The partner's frames are drawn into the composed picture, so its player draws them in memory even in a window that
// keeps other videos on the graphics card.
class FramesInMemory {
 public:
  FramesInMemory() : _window(CurrentFrameRendererMaker()) { SetFrameRendererMaker(nullptr); }
  ~FramesInMemory() { SetFrameRendererMaker(std::move(_window)); }
  FramesInMemory(const FramesInMemory&) = delete;
  FramesInMemory& operator=(const FramesInMemory&) = delete;

 private:
  FrameRendererMaker _window;
};

}  // namespace

std::string& UIMakeVideo_duet::s_duetVideoURL() { return PerRun<DuetAddress>().url; }

void UIMakeVideo_duet::Awake() {
  videoPlayer = Child<UIVideoPlayer>("DuetVideoPlayer");
  dispUGUI = videoPlayer->Child("Display")->Require<RawImage>();
}

void UIMakeVideo_duet::TakeMakersParts() {
  const Ref<UIMakeVideo> maker = UIMakeVideo::Existing();
  if (!maker) return;
  SetCamera(maker->arCameraCTL
                ? Ref<CameraAsBackgroundExpand>(dynamic_cast<CameraAsBackgroundExpand*>(maker->arCameraCTL.Get()))
                : nullptr);
  SetRecordFolder(UIMakeVideo_recordVideo::GetRecordVideoFileDirectoryPath());
  SetDownloadRunner(maker);
}

std::string UIMakeVideo_duet::PartnerVideoFile() const {
  return b_successDownloadRemoveVideo ? s_downloadedLocalVideoURL : std::string();
}

void UIMakeVideo_duet::SetCamera(Ref<CameraAsBackgroundExpand> camera) {
  _camera = std::move(camera);
  if (_subscribed) Subscribe();
}

void UIMakeVideo_duet::OnEnable() {
  _subscribed = true;
  Subscribe();
  ListenToRecordPanel();
}

void UIMakeVideo_duet::ListenToRecordPanel() {
  const Ref<UIMakeVideo_recordVideo> panel = UIMakeVideo_recordVideo::instance();
  if (!panel || _recordPanel == panel) return;
  _recordPanelEvents.End();
  _recordPanel = panel;
  if (!panel->HasEventListener(UIMakeVideo_recordVideo::S_CHANGE_RECORD_STATE, this,
                               &UIMakeVideo_duet::OnChangeRecordStateDuet)) {
    panel->AddEventListener(UIMakeVideo_recordVideo::S_CHANGE_RECORD_STATE, this,
                            &UIMakeVideo_duet::OnChangeRecordStateDuet, {.i_priority = 0, .b_isOnce = false});
  }
  _recordPanelEvents.Add(panel->OnRemovePreSegment, this, &UIMakeVideo_duet::OnRemovePreSegment);
}

void UIMakeVideo_duet::Subscribe() {
  _whileEnabled.End();
  _whileEnabled.Add(videoPlayer->cb_videoReady, this, &UIMakeVideo_duet::PauseUnlessRecording);
  _whileEnabled.Add(videoPlayer->cb_firstFrameReady, this, &UIMakeVideo_duet::PauseUnlessRecording);
  _whileEnabled.Add(videoPlayer->cb_videoReadyMeasure, this, &UIMakeVideo_duet::OnPartnerSize);
  if (_camera) _whileEnabled.Add(_camera->OnWebcamSize, this, &UIMakeVideo_duet::OnWebcamSize);
}

void UIMakeVideo_duet::OnDisable() {
  _subscribed = false;
  _whileEnabled.End();
  _recordPanelEvents.End();
  if (_recordPanel) {
    _recordPanel->RemoveEventListener(UIMakeVideo_recordVideo::S_CHANGE_RECORD_STATE, this,
                                      &UIMakeVideo_duet::OnChangeRecordStateDuet);
  }
  _recordPanel = nullptr;
  if (videoPlayer && videoPlayer->IsVideoOpended()) videoPlayer->PauseVideo(true);
  // Hidden, the duet composes no more frames: the recorded picture would keep the last one on its right half.
  if (_camera) _camera->Picture()->SetPartner(std::nullopt);
}

void UIMakeVideo_duet::OnDestroy() {
  Log::Info("UIMakeVideo_duet>OnDestroy");
  if (videoPlayer && videoPlayer->IsVideoOpended()) videoPlayer->CloseVideo();
}

void UIMakeVideo_duet::LaunchPanel(bool b_showFlag) {
  if (!Object() || Object()->IsDoomed()) return;
  if (b_showFlag) TakeMakersParts();
  Object()->SetActive(b_showFlag);
  if (!b_showFlag) {
    if (videoPlayer && videoPlayer->IsVideoOpended()) videoPlayer->PauseVideo(true);
    return;
  }
  ListenToRecordPanel();
  SetInitStage();
}

void UIMakeVideo_duet::SetInitStage() {
  const bool open = videoPlayer->IsVideoOpended();
  Log::Info(Format("UIMakeVideo_duet>SetInitStage opened:{0}", open));
  if (open) return;
  dispUGUI->Object()->SetActive(false);
  const std::string url = s_duetVideoURL();
  auto settings = MediaPlayerManager::MEDIAPLAYER_PROP::CreatePlayerProp().SetLoop(true).SetAutoPlay(true);
  {
    const FramesInMemory inMemory;
    videoPlayer->OpenVideoFile(url, UIVideoPlayer::SOURCE_PATH_TYPE::REMOTE_URL, &settings);
  }
  // A duet standing without a maker has no object to run the download on: starting it would dereference nothing.
  if (!_downloadRunner) return Log::Warning("UIMakeVideo_duet>SetInitStage: no object to run the download on");
  _downloadRunner->StartRoutine(LoadRemoteVideo(url, {this, &UIMakeVideo_duet::OnCompleteDownloadRemoveVideo}));
}

Routine UIMakeVideo_duet::LoadRemoteVideo(std::string url, MergeReady completion) {
  co_await Seconds(kDownloadDelay);
  s_downloadedLocalVideoURL = _recordFolder + "/" + kLocalVideoName;
  // Shared with the reply's callback, which may come after this routine was stopped.
  const auto answer = std::make_shared<std::optional<HttpResponse>>();
  // A partner video still arriving after two minutes counts as failed: else the merge would wait for it for good.
  Http::Client().Send({.url = url, .timeOut = 120, .maxBytes = kLargestPartnerBytes},
                      {this, [answer](const HttpResponse& response) { *answer = response; }});
  co_await Until([&answer] { return answer->has_value(); });
  const std::optional<HttpResponse>& reply = *answer;
  std::string failure = reply->error;
  if (failure.empty() && !IsMp4(reply->body)) failure = "the partner's video is not an MP4 file";
  if (failure.empty()) {
    try {
      // Replaced in one step, so that a failed write leaves no partial copy to merge.
      Files::Write(s_downloadedLocalVideoURL, reply->body);
    } catch (const FileError& error) {
      failure = error.what();
    }
  }
  if (!failure.empty()) {
    ShowMessageBox(kDownloadFailed);
    Log::Warning(
        Format("LoadRemoteVideo fail isNetworkError:{0} isHttpError:{1} s_remotVideoURL:{2} "
               "s_downloadedLocalVideoURL:{3}",
               !reply->connected, reply->status >= 400, url, s_downloadedLocalVideoURL));
    completion(false, failure);
    co_return;
  }
  completion(true, s_downloadedLocalVideoURL);
  Resources::UnloadUnusedAssets();
}

void UIMakeVideo_duet::OnCompleteDownloadRemoveVideo(bool b_success, std::string path) {
  Log::Info(Format("OnCompleteDownloadRemoveVideo b_success:{0} s_downloadedLocalVideoPath:{1}", b_success, path));
  _downloadEnded = true;
  b_successDownloadRemoveVideo = b_success;
  videoPlayer->StopProgressiveBar();
  if (!cb_readyDuetMergeAudio) return;
  MergeReady waiting = std::move(cb_readyDuetMergeAudio);
  cb_readyDuetMergeAudio = {};
  waiting(b_success, s_downloadedLocalVideoURL);
}

void UIMakeVideo_duet::ChkRemoveDownloadVideo(MergeReady cb_func) {
  if (_downloadEnded) return cb_func(b_successDownloadRemoveVideo, s_downloadedLocalVideoURL);
  cb_readyDuetMergeAudio = std::move(cb_func);
}

bool UIMakeVideo_duet::IsHasAudio() const { return videoPlayer && videoPlayer->IsHasAudio(); }

void UIMakeVideo_duet::PauseUnlessRecording(Ref<MediaPlayer>) {
  const Ref<UIMakeVideo_recordVideo> panel = UIMakeVideo_recordVideo::instance();
  if (!panel || panel->curRecordState() != MakeVideoRecordState::RECORDING) videoPlayer->PauseVideo(true);
}

void UIMakeVideo_duet::OnChangeRecordStateDuet(const ChangeRecordStateEvent& event) {
  switch (event.recordState) {
    case MakeVideoRecordState::PAUSE_RECORD:
      videoPlayer->PauseVideo(true);
      break;
    case MakeVideoRecordState::RECORDING:
      if (videoPlayer->IsVideoOpended()) videoPlayer->PauseVideo(false);
      break;
    default:
      break;
  }
}

void UIMakeVideo_duet::OnRemovePreSegment(float f_currentRecordTime) {
  videoPlayer->SeekAcuracyVideoMS(f_currentRecordTime * 1000);
}

void UIMakeVideo_duet::OnWebcamSize(Ref<RawImage>, Vector2 size) {
  v2_webcamSize = size;
  if (_camera) _camera->FadeIn(f_imgTweenTime);
  UpdateVideoResize();
}

void UIMakeVideo_duet::OnPartnerSize(Ref<MediaPlayer>, Vector2 size) {
  v2_loadVideoSize = size;
  UpdateVideoResize();
}

void UIMakeVideo_duet::UpdateVideoResize() {
  if (v2_webcamSize.x <= 0 || v2_webcamSize.y <= 0 || v2_loadVideoSize.x <= 0 || v2_loadVideoSize.y <= 0) {
    Log::Info(
        Format("<color=magenta>UIMakeVideo_duet>UpdateVideoResize Exception ! v2_webcamSize:{0} or "
               "v2_loadVideoSize:{1} is zero !</color>",
               SizeText(v2_webcamSize), SizeText(v2_loadVideoSize)));
    dispUGUI->Object()->SetActive(false);
    return;
  }
  const Vector2 box = PartnerBox();
  const Vector2 fitted = ImageUtil::AdjustImgSize(static_cast<int>(box.x), static_cast<int>(box.y), v2_loadVideoSize,
                                                  ImageUtil::IMAGE_SIZE_OPTION::SIZEUP_OUTSIDE);
  dispUGUI->Object()->SetActive(true);
  dispUGUI->Object()->Require<RectTransform>()->SetSize(fitted);
  Tween::StopAll(this);
  _partnerAlpha = 0;
  Tween::Value(this, 0.f, 1.f, f_imgTweenTime, [this](float alpha) { _partnerAlpha = alpha; }).SetEase(Ease::InOutSine);
}

// The box is the half the partner covers rather than the camera's own picture, which overflows the other half: covering
// that, the partner would be enlarged past its half and show only a sliver of itself.
Vector2 UIMakeVideo_duet::PartnerBox() const {
  return _camera ? DuetHalf(_camera->Picture()->CanvasSize()) : Vector2();
}

// The partner covers the right half, beside the camera picture, cut to that half.
void UIMakeVideo_duet::LateUpdate() {
  if (!_camera) return;
  const bool shown = dispUGUI->Object()->ActiveSelf() && v2_webcamSize.x > 0;
  TexturePtr frame = shown ? videoPlayer->Player()->Control().Frame() : nullptr;
  if (!frame) return _camera->Picture()->SetPartner(std::nullopt);
  const Vector2 box = PartnerBox();
  _camera->Picture()->SetPartner(MakerPicture::Layer{
      .texture = std::move(frame),
      .centre = {box.x / 2, 0},
      .size = dispUGUI->Object()->Require<RectTransform>()->Size(),
      .alpha = _partnerAlpha,
      .clip = Rect{0, -box.y / 2, box.x, box.y},
  });
}

}  // namespace Trovi
