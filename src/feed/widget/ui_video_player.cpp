/*
 * Turns a media player's events into the state, picture and callbacks of a video widget. Awake
 * finds the parts and subscribes to the player; OpenVideoFile hides the display, shows the loading
 * indicator and hands the path over, and the rest follows from events through OnMediaPlayerEvent.
 * Metadata or readiness leads to OnVideoStart, which reveals the picture and reports ready, and
 * the first frame leads to OnVideoReadyMeasure, which fits the display. b_openedVideo keeps one
 * load from reporting ready twice, while s_videoURL recognises a repeated request. Taps and
 * snapshots run beside this path on the same player.
 */
#include "feed/widget/ui_video_player.h"

#include <cmath>
#include <utility>

#include "core/popup/ui_notice_popup.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/enum_name.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/background.h"
#include "engine/scene/resources.h"
#include "engine/scene/time.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "platform/files.h"

namespace Trovi {
namespace {

using SizeOption = ImageUtil::IMAGE_SIZE_OPTION;

// Names must match exactly, capitals included. Unknown or empty ones give OUTSIDE, the same as a
// template that leaves the setting out.
SizeOption ReadSizeOption(const std::string& name) {
  static const std::pair<const char*, SizeOption> kNames[] = {{"BASE_WIDTH", SizeOption::BASE_WIDTH},
                                                              {"BASE_HEIGHT", SizeOption::BASE_HEIGHT},
                                                              {"FIT", SizeOption::FIT},
                                                              {"INSIDE", SizeOption::INSIDE},
                                                              {"OUTSIDE", SizeOption::OUTSIDE},
                                                              {"SIZEUP_INSIDE", SizeOption::SIZEUP_INSIDE},
                                                              {"SIZEUP_OUTSIDE", SizeOption::SIZEUP_OUTSIDE}};
  for (const auto& [known, option] : kNames) {
    if (name == known) return option;
  }
  return SizeOption::OUTSIDE;
}

// In degrees. The opposite quarter turn, 270, is deliberately a different value to
// DisplayedVideoSize, which compares with this one alone.
constexpr int kPortraitRotation = 90;

}  // namespace

// The template must supply a MediaPlayer and a child named Display, which are used unchecked from
// here on; Progress and PlayIcon may be absent. A colour that cannot be parsed becomes black.
// SetInit and AddEvent need the references found above them, so they come last.
void UIVideoPlayer::Awake() {
  b_togglePause = Object()->Get("b_togglePause").AsBool(false);
  c_initVideoColor = Color::Parse(Object()->Get("c_initVideoColor").AsString()).value_or(Color::Black());
  sizeOption = ReadSizeOption(Object()->Get("sizeOption").AsString("OUTSIDE"));
  mediaPlayer = GetComponent<MediaPlayer>();
  mediaDispUGUI = Object()->Child<MediaDisplay>("Display");
  displayImage = mediaDispUGUI->GetComponent<RawImage>();
  img_videoProgressBar = Child("Progress");
  img_playIcon = Object()->Find("PlayIcon");
  SetInit();
  // Heard from creation rather than from the first frame: a row opens its video as the list binds it, which can be
  // before that frame, and the player's ready event would go unheard.
  AddEvent();
}

void UIVideoPlayer::SetInit() {
  StopProgressiveBar();
  mediaDispUGUI->SetPlayer(mediaPlayer);
  // The display takes the pointer only when taps are meant to pause.
  mediaDispUGUI->GetComponent<RectTransform>()->SetBlocksPointer(b_togglePause);
  if (img_playIcon) img_playIcon->SetActive(false);
}

// At once rather than at the first frame: an owner may open a video in the frame the widget wakes. No event-trigger
// component is added for the taps: in this engine the widget's own press handler hears them.
void UIVideoPlayer::AddEvent() { mediaPlayer->Events.Add(this, &UIVideoPlayer::OnMediaPlayerEvent); }

// Covers whatever picture the surface holds with the empty tint. Playback is not resumed here;
// Play or OnVideoStart brings the white tint back.
void UIVideoPlayer::OnEnable() {
  EventDispatcher::OnEnable();
  displayImage->SetColor(c_initVideoColor);
}

void UIVideoPlayer::OnDisable() {
  if (mediaPlayer) mediaPlayer->Control().Pause();
}

// Once a frame, not once a widget: the release sweeps the whole script heap, and a page that lets its rows go takes
// all their widgets down in one frame, which would sweep it once for each.
void UIVideoPlayer::ReleaseUnusedAssetsOncePerFrame() {
  static int64_t lastFrame = -1;
  // lastFrame is shared by all widgets. If three are destroyed in frame 120, the first gets an
  // older number back from the exchange and unloads; the other two get 120 back and skip it.
  if (std::exchange(lastFrame, Time::FrameCount()) != Time::FrameCount()) Resources::UnloadUnusedAssets();
}

void UIVideoPlayer::OnDestroy() {
  if (mediaPlayer) mediaPlayer->Control().Close();
  if (img_videoProgressBar) img_videoProgressBar->SetActive(false);
  ReleaseUnusedAssetsOncePerFrame();
  // These four share one signature, so pointers to them fit in one list; the events below have
  // other types and are cleared one by one.
  for (auto* event : {&cb_videoReady, &cb_firstFrameReady, &cb_onVideoStart, &onErrorVideo}) event->Clear();
  onMediaPlayerEvent.Clear();
  cb_videoReadyMeasure.Clear();
  onMetadata.Clear();
  onVideoEndPlay.Clear();
  onVideoPause.Clear();
  onDoubleclickVideo.Clear();
}

void UIVideoPlayer::OpenVideoFile(const std::string& path, SOURCE_PATH_TYPE type,
                                  const MediaPlayerManager::MEDIAPLAYER_PROP* settings) {
  // Checked before anything changes, so a missing file leaves the current video, its address and
  // its playback as they were. Addresses are not checked here; their failures come back as Error
  // events.
  if (type == SOURCE_PATH_TYPE::LOCAL_FILE && !Files::Exists(path)) {
    ShowPopup<UINoticePopUp>({.Message = Format("플레이 할 영상이 존재하지 않습니다 !:\n{0}", path),
                              .NoticeType = UINoticePopUp::NoticeType::QUARNO});
    return;
  }
  // s_videoURL is the path last asked for, whether or not it has finished loading. A repeated
  // request is not loaded again and its settings are not read; to load the same path afresh, call
  // CloseVideo first.
  if (path == s_videoURL) {
    Log::Info("동일 영상 로딩 요청 !");
    // The desktop player counts a video open from the moment it is asked for it; the picture's size, read as the
    // file opens, tells that the open is no longer pending.
    if (IsVideoOpended() && HasPicture()) OnVideoStart();
    return;
  }
  // Must be false before the player opens the path, because MetaDataReady and ReadyToPlay call
  // OnVideoStart only while it is.
  b_openedVideo = false;
  ShowProgressiveBar();
  // Hides the previous video's picture during loading; OnVideoStart shows the display again.
  mediaDispUGUI->Object()->SetActive(false);
  // Without settings the video plays by itself, and the player keeps the autoStart and looping it
  // already had.
  const bool autoPlay = settings ? settings->b_autoPlay : true;
  if (settings) {
    mediaPlayer->autoStart = settings->b_autoPlay;
    mediaPlayer->SetLooping(settings->b_loop);
  }
  s_videoURL = path;
  mediaPlayer->OpenMedia(path, autoPlay);
}

bool UIVideoPlayer::IsVideoOpended() const { return mediaPlayer && mediaPlayer->Control().IsOpen(); }

// Forgetting the path matters as much as closing: otherwise opening the same file next would count
// as a repeated request and load nothing.
void UIVideoPlayer::CloseVideo() {
  mediaPlayer->Control().Close();
  s_videoURL.clear();
}

// Also reveals the display and lifts the empty tint, which PauseVideo(false) does not do.
void UIVideoPlayer::Play() {
  mediaDispUGUI->Object()->SetActive(true);
  displayImage->SetColor(Color::White());
  mediaPlayer->Control().Play();
}

void UIVideoPlayer::PauseVideo(bool pause) {
  if (pause) {
    mediaPlayer->Control().Pause();
  } else {
    mediaPlayer->Control().Play();
  }
}

void UIVideoPlayer::Stop() { mediaPlayer->Control().Stop(); }
void UIVideoPlayer::Rewind() { mediaPlayer->Control().Seek(0); }
void UIVideoPlayer::SetLoop(bool loop) { mediaPlayer->SetLooping(loop); }
void UIVideoPlayer::MuteAudio(bool mute) { mediaPlayer->SetMuted(mute); }
void UIVideoPlayer::SetVolume(float volume) { mediaPlayer->SetVolume(volume); }
void UIVideoPlayer::SetPlaySpeed(float rate) { mediaPlayer->Control().SetRate(rate); }
float UIVideoPlayer::GetPlaySpeed() const {
  return mediaPlayer ? static_cast<float>(mediaPlayer->Control().Rate()) : 1;
}

// The player counts in seconds and this widget in milliseconds, so lengths and positions are
// multiplied by 1000 here and seeks divided by it: SeekVideoMS(1500) seeks to 1.5.
float UIVideoPlayer::GetVideoDurationMS() const {
  return mediaPlayer ? static_cast<float>(mediaPlayer->Control().Duration() * 1000) : 0;
}

float UIVideoPlayer::GetCurrentTimeMs() const {
  return mediaPlayer ? static_cast<float>(mediaPlayer->Control().Position() * 1000) : 0;
}

// The last argument chooses between a quick seek and an exact one.
void UIVideoPlayer::SeekVideoMS(float ms) { mediaPlayer->Control().Seek(ms / 1000, false); }
void UIVideoPlayer::SeekVideoAccuracy(float ms) { mediaPlayer->Control().Seek(ms / 1000, true); }

// The player raises no buffering events of their own: a stall stands for the start of buffering.
bool UIVideoPlayer::CanMovieSeek() const {
  // Goes by the last event alone, so any event of another kind allows seeks again, not just the
  // one that ends the seek or the stall.
  return lastPlayerEvent != EventType::StartedSeeking && lastPlayerEvent != EventType::Stalled;
}

// The player's own source rather than s_videoURL.
std::string UIVideoPlayer::GetVideoURL() const { return mediaPlayer ? mediaPlayer->Control().Source() : ""; }
bool UIVideoPlayer::IsPlaying() const { return mediaPlayer && mediaPlayer->Control().IsPlaying(); }
bool UIVideoPlayer::IsHasAudio() const { return mediaPlayer && mediaPlayer->Control().HasAudio(); }

void UIVideoPlayer::ShowProgressiveBar() {
  if (img_videoProgressBar) img_videoProgressBar->SetActive(true);
}

void UIVideoPlayer::StopProgressiveBar() {
  if (img_videoProgressBar) img_videoProgressBar->SetActive(false);
}

void UIVideoPlayer::ExtractSnapshot(float seconds, int width, int height, Callback<void(TexturePtr)> done) {
  GrabSnapshot(seconds, width, height, std::move(done), kSnapshotGrab);
}

void UIVideoPlayer::ExtractSnapshotAccuracy(float seconds, int width, int height, Callback<void(TexturePtr)> done) {
  GrabSnapshot(seconds, width, height, std::move(done), {.exact = true});
}

void UIVideoPlayer::GrabSnapshot(float seconds, int width, int height, Callback<void(TexturePtr)> done,
                                 VideoPlayer::GrabOptions options) {
  try {
    // Counted before the request, so that an answer arriving within the call itself brings the
    // count back to zero and KeepGrabbing ends at its first turn.
    ++_grabsOut;
    mediaPlayer->Control().GrabFrame(seconds, width, height,
                                     {this,
                                      [this, done](TexturePtr frame) {
                                        --_grabsOut;
                                        // Stored before the frame is moved on to the caller. A
                                        // failed grab keeps the previous snapshot here but still
                                        // passes null to done.
                                        if (frame) texture_captureSnapshot = frame;
                                        if (done) done(std::move(frame));
                                      }},
                                     options);
    KeepGrabbing();
  } catch (const std::exception& error) {
    Log::Error(std::string("::Exception UIVideoPlayer>ExtractSnapshot  :") + error.what());
    // The owner hears of the failure too, rather than waiting for ever for a frame that never comes.
    if (done) done(nullptr);
  }
}

// A grab is followed by the player's Update, which stops while the widget is hidden, as the preview is once the
// upload panel asks it for its thumbnail; meanwhile the frames go on following it here.
void UIVideoPlayer::KeepGrabbing() {
  CallNextFrame({this, [this] {
                   // The chain ends once no grab is outstanding or the player is gone. Update is
                   // called only while the player's object is inactive, since an active one is
                   // updated by the engine and would otherwise advance twice in a frame.
                   if (_grabsOut <= 0 || !mediaPlayer) return;
                   if (!mediaPlayer->Object()->ActiveInHierarchy()) mediaPlayer->Control().Update();
                   KeepGrabbing();
                 }});
}

// The size is unknown until the file's metadata has been read, so this also tells a finished open
// from a pending one.
bool UIVideoPlayer::HasPicture() const {
  return mediaPlayer && mediaPlayer->Control().Width() > 0 && mediaPlayer->Control().Height() > 0;
}

void UIVideoPlayer::OnMediaPlayerEvent(Ref<MediaPlayer> player, EventType type, ErrorCode error) {
  // Set before any callback runs, so a listener that asks CanMovieSeek gets the answer for this
  // event.
  lastPlayerEvent = type;
  switch (type) {
    case EventType::MetaDataReady:
      OnMetaData();
      break;
    case EventType::ReadyToPlay:
      // Usually OnMetaData has already started the video; this catches one whose metadata came
      // without a picture size.
      if (!b_openedVideo) OnVideoStart();
      break;
    case EventType::Started:
      if (img_playIcon) img_playIcon->SetActive(false);
      cb_onVideoStart(player);
      break;
    case EventType::FirstFrameReady:
      // The display is fitted before the owner hears of the first frame, so the owner finds the
      // final size.
      OnVideoReadyMeasure();
      cb_firstFrameReady(player);
      break;
    case EventType::FinishedPlaying:
      onVideoEndPlay();
      break;
    case EventType::Error:
      Log::Error("::Exception UIVideoPlayer.Error :" + EnumName(error));
      StopProgressiveBar();
      onErrorVideo(player);
      break;
    case EventType::Stalled:
      ShowProgressiveBar();
      break;
    case EventType::Unstalled:
      // While the video is still opening, the end of a stall must not take the loading indicator
      // away; OnVideoStart does that.
      if (b_openedVideo) StopProgressiveBar();
      break;
    default:
      break;
  }
  // Comes last, so listeners to the raw events find the widget's own state already brought up to
  // date.
  onMediaPlayerEvent(player, type, error);
}

void UIVideoPlayer::OnMetaData() {
  // b_openedVideo stays false here, which leaves it to ReadyToPlay to report the video ready.
  if (!HasPicture()) return Log::Warning("<color=red>영상 정보가 없습니다 !</color>");
  onMetadata(mediaPlayer, mediaPlayer->Control());
  if (!b_openedVideo) OnVideoStart();
}

// The flag, display and indicator are settled before cb_videoReady, so a listener sees an opened
// video. A repeated request for an open video comes through here too, and reports ready once more.
void UIVideoPlayer::OnVideoStart() {
  b_openedVideo = true;
  mediaDispUGUI->Object()->SetActive(true);
  displayImage->SetColor(Color::White());
  if (img_playIcon) img_playIcon->SetActive(false);
  StopProgressiveBar();
  cb_videoReady(mediaPlayer);
}

void UIVideoPlayer::OnVideoReadyMeasure() {
  // Measured on the widget, not on the display, whose size is overwritten below and would feed
  // back into the next fit.
  const Vector2 box = GetComponent<RectTransform>()->Size();
  i_initTextureW = static_cast<int>(box.x);
  i_initTextureH = static_cast<int>(box.y);
  const VideoPlayer& video = mediaPlayer->Control();
  if (HasPicture()) {
    const Vector2 size = DisplayedVideoSize(video.Width(), video.Height(), video.Rotation());
    i_videoW = static_cast<int>(size.x);
    i_videoH = static_cast<int>(size.y);
  } else {
    Log::Warning(
        Format("   ::UIVideoPlayer>OnVideoStart exception mediaPlayer.Info is null or width or height is zero !!! "
               "Info:{0} mediaPlayer:{1} GetWidth:{2},{3}",
               video.IsOpen(), video.Source(), video.Width(), video.Height()));
    // With no picture size the box stands in for the video, so listeners still get a usable size.
    i_videoW = i_initTextureW;
    i_videoH = i_initTextureH;
  }
  const Vector2 fitted = ImageUtil::AdjustImgSize(i_initTextureW, i_initTextureH, GetVideoSizeInfo(), sizeOption);
  mediaDispUGUI->GetComponent<RectTransform>()->SetSize(fitted);
  cb_videoReadyMeasure(mediaPlayer, GetVideoSizeInfo());
}

// Swaps the sides for a rotation of 90: 1920 by 1080 shows as 1080 by 1920, while at 0, 180 or 270
// it stays 1920 by 1080.
Vector2 UIVideoPlayer::DisplayedVideoSize(int width, int height, int rotation) {
  const bool portrait = rotation == kPortraitRotation;
  return {static_cast<float>(portrait ? height : width), static_cast<float>(portrait ? width : height)};
}

void UIVideoPlayer::OnPointerClick(const PointerEvent& event) {
  if (!b_togglePause) return;
  // Each tap toggles at once, without waiting to see whether a second follows. A press that moved
  // 10 pixels or more toggles nothing but still counts below.
  if ((event.position - event.pressPosition).Length() < kTapTravel) TogglePause();
  DetectDoubleTouch(event);
}

// Taps at 0, 0.4 and 0.6 seconds: the second is too late to pair, so it becomes the new first; the
// third follows it by 0.2 and makes a double tap. The count then drops to 0, so a quick fourth tap
// starts a new pair instead of reporting again.
void UIVideoPlayer::DetectDoubleTouch(const PointerEvent& event) {
  i_clickCnt += 1;
  const double now = Time::Now();
  if (now - f_clickedTime > kCountResetSeconds) {
    i_clickCnt = 1;
  } else if (i_clickCnt >= 2) {
    if (now - f_clickedTime < f_doubleClickChkTime) {
      onDoubleclickVideo(mediaPlayer, event.hit, Vector3{event.position.x, event.position.y, 0});
      i_clickCnt = 0;
    } else {
      i_clickCnt = 1;
    }
  }
  // Updated on every tap, so a gap is always measured from the tap just before.
  f_clickedTime = now;
}

void UIVideoPlayer::TogglePause() {
  if (!mediaPlayer || !mediaPlayer->Control().IsOpen() || !HasPicture()) return;
  // Read before the change: a playing video is about to be paused, so listeners get true for a
  // pause and false for a resume.
  const bool paused = IsPlaying();
  PauseVideo(paused);
  onVideoPause(paused);
  ShowPlayIcon(paused);
}

void UIVideoPlayer::ShowPlayIcon(bool paused) {
  if (!img_playIcon) return;
  img_playIcon->SetActive(paused);
  img_playIcon->SetOpacity(0);
  // A fade left over from an earlier pause would otherwise go on changing the icon. Since the new
  // fade waits 0.2 before it begins, a quicker second tap removes the icon before it has been
  // seen.
  playIconFade.Stop();
  if (!paused) return;
  const Ref<SceneObject> icon = img_playIcon;
  playIconFade = Tween::Fade(icon, 1, 0.5).SetDelay(0.2).SetEase(Ease::OutBack);
}

}  // namespace Trovi
