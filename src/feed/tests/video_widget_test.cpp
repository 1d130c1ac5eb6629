/*
 * Plays clips through a live UIVideoPlayer in a test app and checks what its holder would notice:
 * events, callbacks, sizes, tints and answers to taps. The fixture instantiates the widget on a
 * canvas and attaches counters to its events; a test then opens a clip and uses PlayUntil to wait
 * for the state it needs before checking it. gtest builds a new fixture for each test, so ready,
 * events and doubleTaps start empty, but within one test they add up until the test resets them.
 */
#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "core/popup/ui_notice_popup.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "feed/tests/clips.h"
#include "feed/tests/real_time.h"
#include "feed/widget/ui_video_player.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

using EventType = MediaPlayer::EventType;
using Source = UIVideoPlayer::SOURCE_PATH_TYPE;

class VideoWidget : public AppTest {
 protected:
  // The widget as a screen's template sets it up: the shipped one, or one that changes its editor values.
  explicit VideoWidget(std::string_view settings = "") {
    VideoPlayer::SetOptions({.audioOutputs = "null"});
    const Ref<SceneObject> canvas =
        app->Show("Canvas { Item { objectName: 'Host'; anchors.centerIn: parent; width: 400; height: 400 } }");
    // The tap tests count on the shipped prefab switching b_togglePause on, since
    // UIVideoPlayer::Awake takes a missing value as false. Given settings make a template of their
    // own instead.
    const std::string path = settings.empty() ? "ui/prefab/video/UIVideoPlayer"
                                              : app->Template("UIVideoPlayer { " + std::string(settings) + " }",
                                                              "ui/prefab/video/SetUpVideoPlayer");
    widget = SceneObject::Instantiate(path, canvas->Child("Host"))->GetComponent<UIVideoPlayer>();
    // The widget fits the picture to its own box, so the sizes expected below follow from this 400
    // by 400.
    widget->GetComponent<RectTransform>()->SetSize({400, 400});
    // The listeners are added before any test opens a video, so the counts and the event list
    // cover the whole of each load.
    widget->cb_videoReady.Add(this, [this](Ref<MediaPlayer>) { ++ready; });
    widget->onMediaPlayerEvent.Add(this, [this](Ref<MediaPlayer>, EventType type, auto) { events.push_back(type); });
    widget->onDoubleclickVideo.Add(this, [this](Ref<MediaPlayer>, Ref<SceneObject>, Vector3) { ++doubleTaps; });
    app->Step();
  }

  bool Saw(EventType type) const { return std::find(events.begin(), events.end(), type) != events.end(); }

  // Returns void because gtest's ASSERT macros need that. The wait looks through the whole event
  // list, so a second call in one test must clear events first, or the earlier FirstFrameReady
  // would end it at once.
  void OpenAndWaitForFrame(const std::string& path) {
    widget->OpenVideoFile(path, Source::LOCAL_FILE, &playing);
    ASSERT_TRUE(PlayUntil(*app, [this] { return Saw(EventType::FirstFrameReady); }));
  }

  const TestClips& clips = SharedTestClips();
  // Looping keeps a clip from running out while a test waits or taps.
  MediaPlayerManager::MEDIAPLAYER_PROP playing = MediaPlayerManager::MEDIAPLAYER_PROP().SetLoop(true);
  Ref<UIVideoPlayer> widget;
  std::vector<EventType> events;
  int ready = 0;
  int doubleTaps = 0;
};

// Covers three ways to ask for a path again: while its first open is pending, once it is open, and
// after CloseVideo.
TEST_F(VideoWidget, OpeningTheSameVideoAgainWaitsWhileItLoadsAndReportsReadyAgainOnceOpen) {
  widget->OpenVideoFile(clips / "clip.mp4", Source::LOCAL_FILE, &playing);
  // The path already matches the remembered one, but the picture has no size yet, so this call
  // logs and returns without reporting ready.
  widget->OpenVideoFile(clips / "clip.mp4", Source::LOCAL_FILE, &playing);
  EXPECT_TRUE(app->Logged("동일 영상 로딩 요청 !"));
  EXPECT_EQ(ready, 0) << "the second open waits for the first";
  EXPECT_FALSE(widget->IsOpenedVideo());
  ASSERT_TRUE(PlayUntil(*app, [this] { return ready > 0; }));
  EXPECT_EQ(ready, 1);
  EXPECT_FALSE(app->Sees("Progress"));
  events.clear();
  // Now the picture's size is known, so ready is reported inside this very call; that is why the
  // count is checked without waiting.
  widget->OpenVideoFile(clips / "clip.mp4", Source::LOCAL_FILE, &playing);
  EXPECT_EQ(ready, 2);
  app->Wait(0.3);
  EXPECT_FALSE(Saw(EventType::MetaDataReady)) << "nothing is loaded again";

  // Closing forgets the remembered path, so the next open loads the file afresh and reports ready
  // only later.
  widget->CloseVideo();
  widget->OpenVideoFile(clips / "clip.mp4", Source::LOCAL_FILE, &playing);
  ASSERT_TRUE(PlayUntil(*app, [this] { return ready == 3; }));
}

TEST_F(VideoWidget, AHolderCanDriveItThroughItsInterface) {
  IUIVideoPlayer& video = *widget.Get();
  EXPECT_EQ(video.GetVideoComponent<MediaPlayer>(), widget->Player());
  EXPECT_EQ(video.GetVideoComponentInChildren<MediaDisplay>(), app->Find("Display")->GetComponent<MediaDisplay>());
  int kept = 0;
  int dropped = 0;
  Vector2 measured;
  // Held in a variable because removal needs the same listener that was added; the one that stays
  // can be passed in directly.
  const IUIVideoPlayer::ReadyListener drop{this, [&](Ref<MediaPlayer>) { ++dropped; }};
  video.AddVideoReady({this, [&](Ref<MediaPlayer>) { ++kept; }});
  video.AddVideoReady(drop);
  video.RemoveVideoReady(drop);
  video.AddVideoReadyMeasure({this, [&](Ref<MediaPlayer>, Vector2 size) { measured = size; }});
  video.OpenVideoFile(clips / "clip.mp4", Source::LOCAL_FILE, &playing);
  // The measured size arrives with the first frame, after the ready event, so by then both ready
  // listeners have had their chance to run.
  ASSERT_TRUE(PlayUntil(*app, [&] { return measured != Vector2(); }));
  EXPECT_EQ(kept, 1);
  EXPECT_EQ(dropped, 0);
  EXPECT_EQ(measured, Vector2(180, 320));
}

TEST_F(VideoWidget, AMissingFileIsToldAndLeavesThePlayingVideoAlone) {
  OpenAndWaitForFrame(clips / "clip.mp4");
  ASSERT_TRUE(PlayUntil(*app, [this] { return widget->IsPlaying(); }));
  // The file check comes before the widget changes any state, so the old address and the running
  // playback must both survive this call.
  widget->OpenVideoFile(clips / "nowhere.mp4", Source::LOCAL_FILE, &playing);
  app->WaitForText("플레이 할 영상이 존재하지 않습니다 !");
  EXPECT_EQ(widget->GetVideoURL(), clips / "clip.mp4");
  EXPECT_TRUE(widget->IsPlaying());

  // Drawn where the video screens' notices are, above the screens that hold the widget.
  const auto notice = SceneObject::FindAnywhere<UINoticePopUp>();
  // Read before the second notice is shown, so that the widget's own notice can be compared with
  // one shown from outside with the same type.
  const int order = notice->SortOrder();
  ShowPopup<UINoticePopUp>({.Message = "참고", .NoticeType = UINoticePopUp::NoticeType::QUARNO});
  app->WaitForText("참고");
  EXPECT_EQ(order, notice->SortOrder());
}

TEST_F(VideoWidget, OnlyAPortraitTurnSwapsTheDisplayedSize) {
  EXPECT_EQ(UIVideoPlayer::DisplayedVideoSize(160, 90, 90), Vector2(90, 160));
  // 270 is a quarter turn as well, yet it keeps width and height as they are.
  for (int rotation : {0, 180, 270}) EXPECT_EQ(UIVideoPlayer::DisplayedVideoSize(160, 90, rotation), Vector2(160, 90));

  OpenAndWaitForFrame(clips / "clip.mp4");
  EXPECT_EQ(widget->GetVideoSizeInfo(), Vector2(180, 320));
  // OUTSIDE covers the box: 180 by 320 is widened to 400, a factor of 2.22, which makes the height
  // 711 and lets it overflow the 400 high box.
  EXPECT_EQ(app->Find("Display")->GetComponent<RectTransform>()->Size(), Vector2(400, 711));
}

TEST_F(VideoWidget, TapsPauseAndResumeAndTwoQuickOnesAreADoubleTap) {
  OpenAndWaitForFrame(clips / "clip.mp4");
  ASSERT_TRUE(PlayUntil(*app, [this] { return widget->IsPlaying(); }));
  const Vector2 middle = widget->GetComponent<RectTransform>()->ScreenRect().Center();
  app->TapAt(middle);
  EXPECT_TRUE(PlayUntil(*app, [this] { return !widget->IsPlaying(); }));
  EXPECT_TRUE(app->Find("PlayIcon"));
  // Longer than kCountResetSeconds, so the pausing tap and the resuming one are not taken for a
  // pair.
  app->Wait(2);
  app->TapAt(middle);
  EXPECT_TRUE(PlayUntil(*app, [this] { return widget->IsPlaying(); }));
  EXPECT_FALSE(app->Find("PlayIcon"));
  EXPECT_EQ(doubleTaps, 0);

  // Seconds between taps, and the double taps they make.
  const struct {
    std::vector<double> gaps;
    int doubleTaps;
  } cases[] = {{{0.2}, 1}, {{0.4}, 0}, {{0.4, 0.2}, 1}, {{1.2, 0.2}, 1}, {{0.1, 0.1}, 1}, {{0.1, 0.1, 0.1}, 2}};
  // A pair needs a gap under 0.3 seconds and uses up both taps. With gaps 0.4 and 0.2 the second
  // tap starts a new count and the third completes it: one. With 0.1 and 0.1 the third tap is left
  // over: one. With three gaps of 0.1 the four taps make two pairs.
  for (const auto& c : cases) {
    // Lets the tap count lapse, so that the last tap of one case cannot pair with the first of the
    // next.
    app->Wait(1.5);
    doubleTaps = 0;
    app->TapAt(middle);
    for (double gap : c.gaps) {
      app->Wait(gap - 1.0 / 60);
      app->TapAt(middle);
    }
    EXPECT_EQ(doubleTaps, c.doubleTaps) << c.gaps.size() << " gaps, the first " << c.gaps[0];
  }

  // A drag does not pause, but counts towards a double tap.
  app->Wait(1.5);
  doubleTaps = 0;
  // 40 pixels is beyond kTapTravel, so this press does not toggle the pause, but it still enters
  // the tap count that the next tap completes.
  app->Drag(middle, middle + Vector2(0, 40), 3);
  app->TapAt(middle);
  EXPECT_EQ(doubleTaps, 1);
}

// Only a press released over the widget is a tap: one that slips off its edge neither pauses nor counts.
TEST_F(VideoWidget, APressReleasedOffTheWidgetNeitherPausesNorCounts) {
  OpenAndWaitForFrame(clips / "clip.mp4");
  int pauses = 0;
  widget->onVideoPause.Add(this, [&](bool) { ++pauses; });
  const Rect box = widget->GetComponent<RectTransform>()->ScreenRect();
  const Vector2 nearEdge{box.Center().x, box.Min().y + 3};
  // Starts 3 pixels inside the edge and ends 4 outside. The travel of 7 is below kTapTravel, so
  // distance alone would have let it pause; it is the release off the widget that rules it out.
  app->Drag(nearEdge, nearEdge - Vector2(0, 7), 3);
  EXPECT_EQ(pauses, 0);
  app->TapAt(nearEdge);
  EXPECT_EQ(pauses, 1);
  // Had the slipped press been counted, this tap could have completed a pair with it.
  EXPECT_EQ(doubleTaps, 0);
}

class VideoWidgetWithoutTogglePause : public VideoWidget {
 protected:
  VideoWidgetWithoutTogglePause() : VideoWidget("b_togglePause: false") {}
};

TEST_F(VideoWidgetWithoutTogglePause, TapsNeitherPauseNorCount) {
  OpenAndWaitForFrame(clips / "clip.mp4");
  ASSERT_TRUE(PlayUntil(*app, [this] { return widget->IsPlaying(); }));
  const Vector2 middle = widget->GetComponent<RectTransform>()->ScreenRect().Center();
  app->TapAt(middle);
  // Well within the double-tap time, so the pair would be reported if these taps were counted at
  // all.
  app->Wait(0.1);
  app->TapAt(middle);
  EXPECT_TRUE(widget->IsPlaying());
  EXPECT_EQ(doubleTaps, 0);
}

TEST_F(VideoWidget, SeekingOrStallingHoldsSeeksUntilTheNextEventOfAnotherKind) {
  OpenAndWaitForFrame(clips / "clip.mp4");
  EXPECT_TRUE(widget->CanMovieSeek());
  // 500 milliseconds, sought exactly. The test waits for StartedSeeking rather than checking at
  // once, because CanMovieSeek goes by the last event heard, not by the call.
  widget->SeekVideoAccuracy(500);
  ASSERT_TRUE(PlayUntil(*app, [this] { return widget->GetLastPlayerEvent() == EventType::StartedSeeking; }));
  EXPECT_FALSE(widget->CanMovieSeek());
  ASSERT_TRUE(PlayUntil(*app, [this] { return widget->GetLastPlayerEvent() != EventType::StartedSeeking; }));
  EXPECT_TRUE(widget->CanMovieSeek());
}

TEST_F(VideoWidget, DisablingPausesAndEnablingShowsTheEmptyTintWithoutPlaying) {
  OpenAndWaitForFrame(clips / "clip.mp4");
  widget->Play();
  ASSERT_TRUE(PlayUntil(*app, [this] { return widget->IsPlaying(); }));
  const Ref<RawImage> surface = app->Find("Display")->GetComponent<RawImage>();
  EXPECT_EQ(surface->GetColor(), Color::White());
  widget->Object()->SetActive(false);
  const double position = widget->GetCurrentTimeMs();
  // Real time passes while the widget is hidden. A player that kept running would move on by about
  // 300 milliseconds, well past the 100 allowed below.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  widget->Object()->SetActive(true);
  EXPECT_TRUE(PlayUntil(*app, [this] { return !widget->IsPlaying(); }));
  EXPECT_NEAR(widget->GetCurrentTimeMs(), position, 100);
  // OnEnable puts the empty tint back and starts nothing; the white one returns with Play or with
  // the next ready video.
  EXPECT_NE(surface->GetColor(), Color::White());
}

TEST_F(VideoWidget, ASnapshotComesAtTheAskedSizeWhilePlayingGoesOn) {
  OpenAndWaitForFrame(clips / "clip.mp4");
  TexturePtr still;
  widget->ExtractSnapshot(1, 90, 160, {this, [&](TexturePtr picture) { still = std::move(picture); }});
  ASSERT_TRUE(PlayUntil(*app, [&] { return still != nullptr; }));
  EXPECT_EQ(still->Width(), 90);
  EXPECT_EQ(still->Height(), 160);
  EXPECT_TRUE(widget->IsVideoOpended());

  // Asked and then hidden, as the preview is under the upload panel, it still comes; a grab that fails says so.
  still = nullptr;
  // A failed grab also answers, with null, so the picture alone cannot tell a failure from an
  // answer still to come.
  bool answered = false;
  widget->ExtractSnapshot(1.5f, 90, 160, {this, [&](TexturePtr picture) {
                                            answered = true;
                                            still = std::move(picture);
                                          }});
  // Hiding stops the player's own updates; the widget's KeepGrabbing has to carry the grab to its
  // end.
  widget->Object()->SetActive(false);
  ASSERT_TRUE(PlayUntil(*app, [&] { return answered; }));
  EXPECT_TRUE(still);
  widget->Object()->SetActive(true);
  answered = false;
  // A size of zero by zero makes the grab fail, and the callback must still run.
  widget->ExtractSnapshot(1, 0, 0, {this, [&](TexturePtr picture) {
                                      answered = true;
                                      still = std::move(picture);
                                    }});
  EXPECT_TRUE(PlayUntil(*app, [&] { return answered; }));
  EXPECT_FALSE(still);
}

// A snapshot seeks quickly, to the key frame before its moment: in this clip the red first frame, not the blue second.
TEST_F(VideoWidget, ASnapshotTakesTheKeyFrameBeforeItsMoment) {
  OpenAndWaitForFrame(clips / "red_then_blue.mp4");
  TexturePtr still;
  widget->ExtractSnapshot(1.5f, 32, 32, {this, [&](TexturePtr picture) { still = std::move(picture); }});
  ASSERT_TRUE(PlayUntil(*app, [&] { return still != nullptr; }));
  // The moment asked for lies in the blue part, so a red centre pixel shows that the key frame was
  // taken. The wide limits leave room for colours shifted by compression.
  EXPECT_GT(still->GetPixel(16, 16).r, 0.8f);
  EXPECT_LT(still->GetPixel(16, 16).b, 0.2f);
}

TEST_F(VideoWidget, ABrokenClipOrAnAddressThatIsNotWebEndsInTheErrorEvent) {
  int errors = 0;
  widget->onErrorVideo.Add(this, [&](Ref<MediaPlayer>) { ++errors; });
  for (const std::string& source : {clips / "broken.mp4", std::string("ftp://127.0.0.1/clip.mp4")}) {
    // Each source starts from a closed player with no remembered path.
    widget->CloseVideo();
    const int before = errors;
    // REMOTE_URL skips the check that the file exists, so both sources reach the player and fail
    // there, through its Error event.
    widget->OpenVideoFile(source, Source::REMOTE_URL, &playing);
    ASSERT_TRUE(PlayUntil(*app, [&] { return errors > before; })) << source;
    EXPECT_FALSE(app->Sees("Progress"));
  }
}

}  // namespace
}  // namespace Trovi
