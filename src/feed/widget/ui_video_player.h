#pragma once

#include <string>

#include "core/events/event_dispatcher.h"
#include "core/util/image_util.h"
#include "engine/base/color.h"
#include "engine/media/media_player.h"
#include "engine/scene/tween.h"
#include "engine/ui/pointer_events.h"
#include "feed/player/media_player_pool.h"
#include "feed/widget/video_widget_interface.h"

namespace engine {
class RawImage;
}

namespace Trovi {

// The video widget of the video screens: its own player and display surface, a loading indicator and a paused icon.
// It opens a file or an address, tells its owner what the player does, fits the picture to the video, pauses on a
// tap and reports double taps.
//
//   Item { objectName: "Video"; property string script: "MediaPlayer UIVideoPlayer"
//          property bool b_togglePause: true; property color c_initVideoColor: "black"
//          property string sizeOption: "OUTSIDE"
//          Picture { objectName: "Display"; script: "MediaDisplay" }
//          Spinner { objectName: "Progress" }  Icon { objectName: "PlayIcon" } }
class UIVideoPlayer final : public EventDispatcher, public IUIVideoPlayer, public PressHandler {
 public:
  using EventType = MediaPlayer::EventType;
  using ErrorCode = MediaPlayer::ErrorCode;
  using OnMediaPlayerDelegate = void(Ref<MediaPlayer>, EventType, ErrorCode);

  static constexpr float kTapTravel = 10;          // screen pixels between press and release
  static constexpr double kCountResetSeconds = 1;  // a longer gap starts the tap count again
  // A snapshot takes the key frame nearest before its moment, within a second.
  static constexpr VideoPlayer::GrabOptions kSnapshotGrab{.exact = false, .timeOut = 1, .timeThreshold = 0.1};

  Event<OnMediaPlayerDelegate> onMediaPlayerEvent;
  Event<void(Ref<MediaPlayer>)> cb_videoReady;
  Event<void(Ref<MediaPlayer>)> cb_firstFrameReady;
  Event<void(Ref<MediaPlayer>)> cb_onVideoStart;
  Event<void(Ref<MediaPlayer>, Vector2)> cb_videoReadyMeasure;
  Event<void(Ref<MediaPlayer>)> onErrorVideo;
  Event<void(Ref<MediaPlayer>, const VideoPlayer&)> onMetadata;
  Event<void()> onVideoEndPlay;
  Event<void(bool)> onVideoPause;
  Event<void(Ref<MediaPlayer>, Ref<SceneObject>, Vector3)> onDoubleclickVideo;

  void AddVideoReady(ReadyListener listener) override { cb_videoReady.Add(std::move(listener)); }
  void RemoveVideoReady(const ReadyListener& listener) override { cb_videoReady.Remove(listener); }
  void AddVideoReadyMeasure(MeasureListener listener) override { cb_videoReadyMeasure.Add(std::move(listener)); }
  void RemoveVideoReadyMeasure(const MeasureListener& listener) override { cb_videoReadyMeasure.Remove(listener); }
  void AddVideoEndPlay(EndListener listener) override { onVideoEndPlay.Add(std::move(listener)); }
  void RemoveVideoEndPlay(const EndListener& listener) override { onVideoEndPlay.Remove(listener); }
  void OpenVideoFile(const std::string& path, SOURCE_PATH_TYPE type,
                     const MediaPlayerManager::MEDIAPLAYER_PROP* settings = nullptr) override;
  bool IsVideoOpended() const;
  void CloseVideo() override;
  void Play() override;
  void PauseVideo(bool pause) override;
  void Stop();
  void Rewind();
  void TogglePause();
  void SetLoop(bool loop);
  void MuteAudio(bool mute) override;
  void SetVolume(float volume) override;
  void SetPlaySpeed(float rate) override;
  float GetPlaySpeed() const override;
  float GetVideoDurationMS() const;
  float GetVideoDuration() const override { return GetVideoDurationMS() / 1000; }
  float GetCurrentTimeMs() const override;
  void SeekVideoMS(float ms) override;
  void SeekVideoAccuracy(float ms);
  void SeekAcuracyVideoMS(float ms) { SeekVideoAccuracy(ms); }
  EventType GetLastPlayerEvent() const { return lastPlayerEvent; }
  bool CanMovieSeek() const override;
  Vector2 GetVideoSizeInfo() const override { return {static_cast<float>(i_videoW), static_cast<float>(i_videoH)}; }
  std::string GetVideoURL() const override;
  void SetVisibleGameObject(bool visible) override { SetActive(visible); }
  bool IsPlaying() const override;
  bool IsHasAudio() const;
  void ShowProgressiveBar();
  void StopProgressiveBar();
  // The frame at that second, or null when it could not be had; it comes even if the widget is hidden meanwhile.
  void ExtractSnapshot(float seconds, int width, int height, Callback<void(TexturePtr)> done);
  // As ExtractSnapshot, but the very frame of that moment: an upload's thumbnail at an import's trim start would
  // otherwise show the key frame before it, which the upload leaves out.
  void ExtractSnapshotAccuracy(float seconds, int width, int height, Callback<void(TexturePtr)> done);
  void SetInit();
  void SetStage() {}

  // The size a video shows at: only a quarter turn clockwise counts as portrait.
  static Vector2 DisplayedVideoSize(int width, int height, int rotation);

  Ref<MediaPlayer> Player() const { return mediaPlayer; }
  bool IsOpenedVideo() const { return b_openedVideo; }
  // Whether the player knows the size of the video's picture.
  bool HasPicture() const;

  void OnPointerClick(const PointerEvent& event) override;
  // Lets the backend drop the pictures and script objects nobody holds any more, at most once a frame.
  static void ReleaseUnusedAssetsOncePerFrame();

 private:
  Ref<SceneObject> WidgetObject() const override { return Object(); }
  void Awake() override;
  void AddEvent();
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void OnMediaPlayerEvent(Ref<MediaPlayer> player, EventType type, ErrorCode error);
  void OnMetaData();
  void OnVideoStart();
  void OnVideoReadyMeasure();
  void DetectDoubleTouch(const PointerEvent& event);
  void GrabSnapshot(float seconds, int width, int height, Callback<void(TexturePtr)> done,
                    VideoPlayer::GrabOptions options);
  void ShowPlayIcon(bool paused);

  Ref<SceneObject> img_videoProgressBar;
  Ref<SceneObject> img_playIcon;
  Ref<MediaPlayer> mediaPlayer;
  Ref<MediaDisplay> mediaDispUGUI;
  Ref<RawImage> displayImage;
  bool b_togglePause = false;
  Color c_initVideoColor = Color::Black();
  ImageUtil::IMAGE_SIZE_OPTION sizeOption = ImageUtil::IMAGE_SIZE_OPTION::OUTSIDE;
  bool b_openedVideo = false;
  int i_videoW = 0;
  int i_videoH = 0;
  int i_initTextureW = 0;
  int i_initTextureH = 0;
  std::string s_videoURL;
  TexturePtr texture_captureSnapshot;
  int _grabsOut = 0;
  void KeepGrabbing();
  EventType lastPlayerEvent = EventType::Closing;
  int i_clickCnt = 0;
  double f_clickedTime = 0;
  double f_doubleClickChkTime = 0.3;
  Tween playIconFade;
};

}  // namespace Trovi
