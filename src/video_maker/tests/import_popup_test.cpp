#include <algorithm>
#include <cmath>

#include <gmock/gmock.h>

#include "core/overlay/progress_loading.h"
#include "core/view_list/quarno_view_list.h"
#include "core/view_list/quarno_view_list_item.h"
#include "engine/base/format.h"
#include "engine/scene/time.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "feed/tests/real_time.h"
#include "feed/widget/ui_video_player.h"
#include "platform/files.h"
#include "platform/process.h"
#include "support/app/app_test.h"
#include "support/test_clips.h"
#include "video_maker/ffmpeg/ffmpeg_command_wrapper.h"
#include "video_maker/import/register.h"
#include "video_maker/import/ui_divide_rect.h"
#include "video_maker/import/ui_make_video_popup_import_media.h"
#include "video_maker/record/ui_make_video_record_video.h"
#include "video_maker/shell/maker_camera_picture.h"
#include "video_maker/shell/ui_make_video.h"
#include "video_maker/sound/ui_make_video_popup_volume_control.h"
#include "video_maker/tests/maker_needs.h"

namespace Trovi {
namespace {

struct ImportClips : TestClips {
  ImportClips() {
    // A number burnt into every second, so that a frame tells the moment it was taken at.
    Make("long.mp4",
         "-f lavfi -i testsrc2=size=180x320:rate=30:duration=40 -f lavfi -i sine=frequency=440:duration=40 "
         "-c:v libx264 -preset ultrafast -pix_fmt yuv420p -c:a aac -shortest");
    // A key frame every half second, so that a plain seek lands within half a second of its aim.
    Make("keyed.mp4",
         "-f lavfi -i testsrc2=size=180x320:rate=30:duration=40 -c:v libx264 -preset ultrafast -g 15 -pix_fmt yuv420p");
    Make("short.mp4",
         "-f lavfi -i testsrc2=size=180x320:rate=30:duration=10 -c:v libx264 -preset ultrafast -pix_fmt yuv420p");
    Make("tiny.mp4", "-f lavfi -i testsrc2=size=180x320:rate=30:duration=0.3 -c:v libx264 -pix_fmt yuv420p");
    Make("subsecond.mp4", "-f lavfi -i testsrc2=size=180x320:rate=30:duration=0.7 -c:v libx264 -pix_fmt yuv420p");
    Make("voice.mp4", "-f lavfi -i sine=frequency=440:duration=3 -c:a aac");
  }
};

const ImportClips& SharedImportClips() {
  static const ImportClips clips;
  return clips;
}

double ProbedSeconds(const std::string& path) {
  const auto length =
      RunProgram({"ffprobe", "-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0", path});
  return length ? std::stod(*length) : -1;
}

using MakeType = UIMakeVideo::MAKE_VIDEO_TYPE;

class ImportPopup : public AppTest {
 protected:
  ImportPopup() {
    VideoPlayer::SetOptions({.audioOutputs = "null"});
    popup = ShowImportStage();
    app->Step();
  }

  // The clip in a gallery folder whose name holds a blank and an apostrophe.
  std::string InGallery(const std::string& clip, const std::string& name) {
    const std::string folder = Files::Combine(Use<DataFolders>().persistent, "My clips/it's today");
    Files::CreateFolder(folder);
    const std::string path = Files::Combine(folder, name);
    Files::Copy(clips / clip, path);
    return path;
  }
  void Pick(const std::string& path) {
    phone.gallery->choice = path;
    popup->SelectLocalMedia();
  }
  bool WaitForFrames() {
    return PlayUntil(
        *app, [this] { return popup->IsCompleteExtractImportMediaFile(); }, 60);
  }
  // The long clip picked, its frames out and come to rest under the trim bar.
  void ReadyLongClip() {
    Pick(InGallery("long.mp4", "walk.mp4"));
    ASSERT_TRUE(WaitForFrames());
    app->WaitUntil([&] { return popup->IsReadySnapshotList(); }, 5);
  }
  float BarX(const char* image) const { return popup->TrimBar()->Child<RectTransform>(image)->AnchoredPosition().x; }

  const ImportClips& clips = SharedImportClips();
  Ref<UIMakeVideo_popupImportMedia> popup;
};

TEST_F(ImportPopup, AVideoInAFolderWithABlankAndAnApostropheGivesItsFramesInOrderAndA30SecondWindow) {
  const std::string picked = InGallery("long.mp4", "walk_01.mp4");
  Pick(picked);
  app->WaitUntil([&] { return popup->Object()->ActiveInHierarchy(); });
  EXPECT_FALSE(popup->IsReadySnapshotList()) << "no strip has slid in yet";
  ASSERT_TRUE(WaitForFrames());
  EXPECT_FALSE(popup->IsReadySnapshotList()) << "the strip is sliding in";
  EXPECT_EQ(popup->GetRecordVideoPath(), picked) << "a clean name is used where it lies";
  EXPECT_NEAR(popup->GetVideoTotalDuration(), 40, 0.1);
  const auto& rows = popup->Strip()->GetDataAry();
  ASSERT_EQ(rows->size(), 20u) << "one frame every 2 seconds";
  for (size_t i = 0; i < rows->size(); ++i) {
    const auto& row = dynamic_cast<const ViewListItemData&>(*rows->at(i));
    EXPECT_EQ(Files::NameOf(row.s_content), Format("image{0:D3}.jpg", i + 1)) << "in playback order";
  }
  EXPECT_EQ(UIMakeVideo_popupImportMedia::i_extractThumbW, 85);
  EXPECT_EQ(UIMakeVideo_popupImportMedia::i_extractThumbH, 150);
  EXPECT_TRUE(app->CanTap("btn_next"));
  app->WaitUntil([&] { return popup->IsReadySnapshotList(); }, 5);  // the strip slides in
  // The time, the length, the share played and the window, under the bar.
  const auto timeLabel = popup->Object()->Find("label_videoTimeInfo");
  app->WaitUntil(
      [&] {
        const std::string shown = timeLabel->GetComponent<engine::Text>()->Value();
        return shown.find(" / 00:40  R:") != std::string::npos && shown.ends_with("  [00:00]-[00:30]");
      },
      5);
  EXPECT_TRUE(timeLabel->ActiveInHierarchy());
  app->Shot("import-ready");

  float start = -1;
  float end = -1;
  popup->GetVideoTrimInfo(start, end);
  EXPECT_NEAR(start, 0, 1e-3);
  EXPECT_NEAR(end, 30, 1e-3) << "the bar spans 30 seconds of a long video";

  const auto cells = popup->Strip()->Object()->GetComponentsInChildren<UIMakeVideo_popupImportMediaListitem>();
  const auto thumbOf = [](const Ref<UIMakeVideo_popupImportMediaListitem>& cell) {
    return cell->Object()->Find("img_thumb")->GetComponent<RawImage>()->GetTexture() != nullptr;
  };
  ASSERT_FALSE(cells.empty());
  EXPECT_TRUE(std::ranges::any_of(cells, thumbOf)) << "the cells in view show their frames";

  app->Tap("btn_next");
  EXPECT_EQ(UIMakeVideo::makeVideoType(), MakeType::IMPORT_MEDIA);
  EXPECT_NEAR(UIMakeVideo_popupImportMedia::f_startTrimTime, 0, 1e-3);
  EXPECT_NEAR(UIMakeVideo_popupImportMedia::f_endTrimTime, 30, 1e-3);
  EXPECT_FALSE(popup->Object()->ActiveSelf());
  EXPECT_TRUE(std::ranges::none_of(cells, thumbOf)) << "a cell switched off lets go of its frame";
}

// The queue's frame-by-frame extraction waits the open popup's extraction interval between two frames.
TEST_F(ImportPopup, FrameByFrameExtractionWaitsThePopupsIntervalBetweenFrames) {
  popup->f_ffmpegExtractInterval = 1.5f;
  const std::string folder = Files::Combine(Use<DataFolders>().persistent, "Frames");
  Files::CreateFolder(folder);
  std::vector<double> starts;
  std::vector<double> ends;
  FFmpegCommandWrapper::instance()->ImsiExstractTest({clips / "short.mp4", folder, 32, 56}, 2,
                                                     {this, [&](bool, std::string) { ends.push_back(Time::Now()); }},
                                                     {this, [&] { starts.push_back(Time::Now()); }});
  ASSERT_TRUE(PlayUntil(
      *app, [&] { return ends.size() == 2; }, 60));
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_GE(starts[1] - starts[0], 1.4) << "first frame took " << ends[0] - starts[0];
  EXPECT_TRUE(Files::Exists(Files::Combine(folder, "image1.jpg")));
}

// A video shorter than the strip holds spreads its frames over the whole strip, and the trim bar spans all of them.
TEST_F(ImportPopup, AShortVideosFramesAndTrimBarReachTheStripsEnd) {
  Pick(InGallery("short.mp4", "short.mp4"));
  ASSERT_TRUE(WaitForFrames());
  app->WaitUntil([&] { return popup->IsReadySnapshotList(); }, 5);
  ASSERT_EQ(popup->Strip()->GetDataAry()->size(), 5u);
  const Rect strip = popup->Strip()->GetComponent<RectTransform>()->ScreenRect();
  const auto framesEnd = [&] {
    float end = 0;
    for (const auto& frame : popup->Strip()->Object()->GetComponentsInChildren<QuarnoViewListItemUGUI>(false)) {
      end = std::max(end, frame->GetComponent<RectTransform>()->ScreenRect().Max().x);
    }
    return end;
  };
  // Once the strip has slid in.
  app->WaitUntil([&] { return std::abs(framesEnd() - strip.Max().x) < 1; }, 5);
  const Ref<RectTransform> bar = popup->TrimBar()->GetComponent<RectTransform>();
  EXPECT_NEAR(popup->TrimBar()->Child<RectTransform>("img_right")->AnchoredPosition().x, bar->Size().x, 0.5);
  app->Shot("import-short");

  float start = -1;
  float end = -1;
  popup->GetVideoTrimInfo(start, end);
  EXPECT_NEAR(start, 0, 1e-3);
  EXPECT_NEAR(end, 10, 0.1) << "the whole video";
}

TEST_F(ImportPopup, TheTrimmedEncodeForTheUploadIsTheWindowsLength) {
  Pick(InGallery("long.mp4", "walk.mp4"));
  ASSERT_TRUE(WaitForFrames());
  // Scroll the strip on by five frames (10 s) and pull the right handle in.
  popup->Strip()->SetMoveCuePoint(-5);
  app->Drag("img_right", {-200, 0}, 20);
  app->WaitForIdle();
  float start = 0;
  float end = 0;
  popup->GetVideoTrimInfo(start, end);
  EXPECT_NEAR(start, 10, 1e-3);
  EXPECT_LT(end, 40);
  EXPECT_GT(end, start + 1);

  const std::string out = Files::Combine(Use<DataFolders>().cache, "upload.mp4");
  bool done = false;
  bool succeeded = false;
  FFmpegCommandWrapper::instance()->EncodeVideo({.s_targetPath = popup->GetRecordVideoPath(),
                                                 .f_trimLeftTime = start,
                                                 .f_trimRightTime = end,
                                                 .i_sizeW = 180,
                                                 .i_sizeH = 320,
                                                 .s_tempOutputPath = out + ".part.mp4",
                                                 .s_outputPath = out},
                                                {this, [&](bool success, const std::string&) {
                                                   done = true;
                                                   succeeded = success;
                                                 }});
  ASSERT_TRUE(PlayUntil(
      *app, [&] { return done; }, 60));
  ASSERT_TRUE(succeeded);
  // The command gives FFmpeg whole seconds: the window's length with its fraction dropped.
  EXPECT_NEAR(ProbedSeconds(out), std::floor(end - start), 0.1);
}

TEST_F(ImportPopup, TheTrimBarsHandlesKeepTheirGapStayInsideTheBarAndHoldThePlayHeaderBetweenThem) {
  Pick(InGallery("long.mp4", "walk.mp4"));
  ASSERT_TRUE(WaitForFrames());
  app->WaitUntil([&] { return popup->IsReadySnapshotList(); }, 5);
  const auto bar = popup->TrimBar();
  const auto x = [&](const char* image) { return bar->Child<RectTransform>(image)->AnchoredPosition().x; };
  const float home = x("img_right");
  ASSERT_GT(home, 100);
  EXPECT_EQ(x("img_left"), 0);

  app->Drag("img_left", {2000, 0}, 20);
  app->Wait(0.5);
  EXPECT_FLOAT_EQ(x("img_left"), home - UIDivideRect::kHandleGap) << "never closer than the gap";
  float start = 0;
  float end = 0;
  popup->GetVideoTrimInfo(start, end);
  EXPECT_NEAR(start, 30 * (home - UIDivideRect::kHandleGap) / home, 1e-3);
  EXPECT_NEAR(end, 30, 1e-3);
  EXPECT_GE(x("img_playerHeader"), x("img_left")) << "the header stays between the handles";

  app->Drag("img_right", {-2000, 0}, 20);
  app->Wait(0.5);
  EXPECT_FLOAT_EQ(x("img_right"), home) << "the right handle cannot pass the left one";

  app->Drag("img_left", {-4000, 0}, 20);
  EXPECT_LT(x("img_left"), 0) << "pulled past its home";
  EXPECT_GE(x("img_left"), -UIDivideRect::kSpringMargin) << "but no further than the margin";
  app->Wait(0.35);
  EXPECT_FLOAT_EQ(x("img_left"), 0) << "and back home in 0.3 s";
  popup->GetVideoTrimInfo(start, end);
  EXPECT_NEAR(start, 0, 1e-3);

  // The other handle caught while this one springs back leaves it to come home, inside the bar.
  app->Drag("img_left", {-4000, 0}, 20);
  ASSERT_LT(x("img_left"), 0);
  app->Drag("img_right", {-30, 0}, 5);
  app->WaitUntil([&] { return x("img_left") == 0; }, 1);
}

// A handle let go inside the bar leaves the window where it stands, not where it stood one move before.
TEST_F(ImportPopup, TheTrimWindowStartsAndEndsWhereTheHandlesAreLetGo) {
  ReadyLongClip();
  const float home = BarX("img_right");
  app->Drag("img_left", {120, 0}, 4);
  app->Drag("img_right", {-120, 0}, 4);
  ASSERT_GT(BarX("img_left"), 0);
  ASSERT_LT(BarX("img_right"), home);
  float start = 0;
  float end = 0;
  popup->GetVideoTrimInfo(start, end);
  EXPECT_NEAR(start, 30 * BarX("img_left") / home, 1e-3);
  EXPECT_NEAR(end, 30 * BarX("img_right") / home, 1e-3);
}

// The homes are measured once, yet a window made smaller afterwards still springs a handle back to the bar's end.
TEST_F(ImportPopup, AHandleSpringsBackToTheBarsEndAfterTheWindowIsResized) {
  Pick(InGallery("long.mp4", "walk.mp4"));
  ASSERT_TRUE(WaitForFrames());
  app->WaitUntil([&] { return popup->IsReadySnapshotList(); }, 5);
  const auto bar = popup->TrimBar()->GetComponent<RectTransform>();
  const auto left = popup->TrimBar()->Child<RectTransform>("img_left");
  const float before = bar->ScreenRect().width;
  app->Resize({360, 720});
  ASSERT_LT(bar->ScreenRect().width, before * 0.9f);

  app->Drag("img_left", {-400, 0}, 10);
  ASSERT_LT(left->AnchoredPosition().x, 0);
  app->WaitUntil([&] { return left->AnchoredPosition().x == 0; }, 1);
  EXPECT_FLOAT_EQ(left->ScreenRect().Max().x, bar->ScreenRect().x) << "its inner edge at the bar's start";
  float start = -1;
  float end = 0;
  popup->GetVideoTrimInfo(start, end);
  EXPECT_NEAR(start, 0, 1e-3);
}

// Until the frames are out the bar has no homes to hold a handle to: a touch only sounds a warning.
TEST_F(ImportPopup, TheTrimBarTouchedBeforeTheFramesExistMovesNothing) {
  Pick(InGallery("long.mp4", "walk.mp4"));
  app->WaitUntil([&] { return popup->IsLaunched(); }, 5);
  ASSERT_FALSE(popup->IsCompleteExtractImportMediaFile());
  const auto bar = popup->TrimBar();
  const auto left = bar->Child<RectTransform>("img_left");
  const float before = left->AnchoredPosition().x;
  const Vector2 at = left->ScreenRect().Center();
  bar->OnPointerDown({.position = at, .pressPosition = at, .hit = left->Object()});
  bar->OnDrag({.position = at - Vector2(100, 0), .pressPosition = at, .hit = left->Object()});
  EXPECT_FALSE(bar->IsDragging());
  EXPECT_EQ(left->AnchoredPosition().x, before);
  bar->OnPointerUp({.position = at, .pressPosition = at, .hit = left->Object()});
}

TEST_F(ImportPopup, DraggingThePlayHeaderSeeksTheVideoWithinTheHandles) {
  Pick(InGallery("long.mp4", "walk.mp4"));
  ASSERT_TRUE(WaitForFrames());
  app->WaitUntil([&] { return popup->IsReadySnapshotList(); }, 5);
  const auto header = popup->TrimBar()->Child<RectTransform>("img_playerHeader");
  const float home = popup->TrimBar()->Child<RectTransform>("img_right")->AnchoredPosition().x;
  app->Drag("img_playerHeader", {-2000, 0}, 10);  // to the start first: the follower may have moved it
  app->Drag("img_playerHeader", {2000, 0}, 20);
  // Once let go the header follows the video, which may already have looped back from the window's end.
  EXPECT_LE(header->AnchoredPosition().x, home) << "no further than the right handle";
  ASSERT_TRUE(PlayUntil(
      *app, [&] { return popup->GetCurrentVideoTime() > 25; }, 10))
      << "sought to the window's end";
}

// A header let go after a short drag rests where the video was sought, and the release is heard while the drag still
// counts, before the bar lets the header go.
TEST_F(ImportPopup, AReleasedHeaderIsHeardStillHeldAndLeavesTheVideoWhereItRests) {
  Pick(InGallery("keyed.mp4", "walk.mp4"));
  ASSERT_TRUE(WaitForFrames());
  app->WaitUntil([&] { return popup->IsReadySnapshotList(); }, 5);
  const auto bar = popup->TrimBar();
  std::vector<bool> heldWhenStopped;
  const auto listener = bar->Object()->AddComponent<Component>();
  bar->AddEventListener(UIDivideRect::S_STOP_DRAG_EVENT, listener,
                        [&] { heldWhenStopped.push_back(bar->IsDragging()); });
  app->Drag("img_playerHeader", {-2000, 0}, 10);

  app->Drag("img_playerHeader", {bar->GetComponent<RectTransform>()->ScreenRect().width / 2, 0}, 2);
  const float rest = bar->GetPlayerHeaderPositionRatio();
  ASSERT_GT(rest, 0.3);
  EXPECT_FALSE(bar->IsDragging());
  EXPECT_THAT(heldWhenStopped, testing::ElementsAre(true, true));
  EXPECT_TRUE(PlayUntil(
      *app, [&] { return std::abs(popup->GetVideoPlayerHeaderRatio() - rest) < 0.05; }, 5))
      << "the video stands at the header, not where the header was before its last move";
}

// The follower loops the video back to the window's first frame, not to a key frame before it, where the header
// would wait at the start while the video played what lies outside the window. The clip's key frames are 8.3 s apart.
TEST_F(ImportPopup, ThePlayHeaderLoopsBackToTheWindowsFirstFrame) {
  Pick(InGallery("long.mp4", "walk.mp4"));
  ASSERT_TRUE(WaitForFrames());
  app->WaitUntil([&] { return popup->IsReadySnapshotList(); }, 5);
  const auto bar = popup->TrimBar();
  ASSERT_TRUE(PlayUntil(
      *app, [&] { return popup->GetCurrentVideoTime() > 1 && bar->GetPlayerHeaderPositionRatio() > 0; }, 15));

  // Five frames on, the window starts at 10 s, past the video: the follower sends it there.
  popup->Strip()->SlideCuePoint(-5, 0);
  ASSERT_TRUE(PlayUntil(
      *app, [&] { return bar->GetPlayerHeaderPositionRatio() == 0; }, 5));
  ASSERT_TRUE(PlayUntil(
      *app, [&] { return popup->GetCurrentVideoTime() > 5; }, 5));
  EXPECT_GE(popup->GetCurrentVideoTime(), 9.9);
  EXPECT_TRUE(PlayUntil(
      *app, [&] { return bar->GetPlayerHeaderPositionRatio() > 0; }, 1));
}

TEST_F(ImportPopup, AKoreanOrDottedNameIsCopiedToTheMakersFolderUnderACleanName) {
  Pick(InGallery("long.mp4", "한강 산책.v2.mp4"));
  ASSERT_TRUE(WaitForFrames());
  EXPECT_EQ(popup->GetRecordVideoPath(), Files::Combine(UIMakeVideo_recordVideo::GetTempFileFolder(), "v2.mp4"));
  EXPECT_TRUE(Files::Exists(popup->GetRecordVideoPath()));
}

TEST_F(ImportPopup, ANameOfKoreanLettersAloneIsCopiedUnderItsExtensionAloneAndImported) {
  Pick(InGallery("short.mp4", "한강 산책.mp4"));
  ASSERT_TRUE(WaitForFrames());
  EXPECT_EQ(popup->GetRecordVideoPath(), Files::Combine(UIMakeVideo_recordVideo::GetTempFileFolder(), ".mp4"));
  EXPECT_EQ(popup->Strip()->GetDataAry()->size(), 5u);
}

// The frame job's loading mark stands over the middle of the trim bar, above it, clear of the video.
TEST_F(ImportPopup, TheFrameJobsLoadingMarkStandsJustAboveTheTrimBar) {
  Pick(InGallery("long.mp4", "walk_01.mp4"));
  const auto queue = FFmpegCommandWrapper::instance();
  Ref<SceneObject> content;
  ASSERT_TRUE(PlayUntil(
      *app,
      [&] {
        const auto loading = queue->GetProgressLoading();
        if (loading && loading->Object()->ActiveInHierarchy()) content = loading->Object()->Find("obj_content");
        return content != nullptr;
      },
      30));
  const auto bar = popup->TrimBar();
  const Rect rect = bar->GetComponent<RectTransform>()->LocalRect();
  const Vector3 middle = bar->Object()->LocalToWorld({rect.Center().x, rect.Max().y, 0});
  EXPECT_NEAR(content->Position().x, middle.x, 1e-3);
  EXPECT_GT(content->Position().y, middle.y) << "above the bar's top";
}

TEST_F(ImportPopup, WhatCannotBeImportedIsToldAndLeavesForTheCamera) {
  struct Case {
    std::string picked;
    std::string message;
    // A clip too short leaves at once; a missing file waits for the message box's button.
    bool closesAtOnce;
    std::string logged = {};
  };
  const Case cases[] = {
      {InGallery("tiny.mp4", "tiny.mp4"), UIMakeVideo_popupImportMedia::kTooShortMessage, true},
      // The player reads nothing of a file without a picture.
      {InGallery("voice.mp4", "voice.mp4"), UIMakeVideo_popupImportMedia::kTooShortMessage, true},
      {Files::Combine(Use<DataFolders>().persistent, "gone.mp4"), UIMakeVideo_popupImportMedia::kNoFileMessage, false},
      // Its name asks for a clean copy, which fails.
      {Files::Combine(Use<DataFolders>().persistent, "gone (1).mp4"), UIMakeVideo_popupImportMedia::kNoFileMessage,
       false, "::Exception fileCopy :"},
  };
  for (const Case& c : cases) {
    UIMakeVideo::ChangeMakeVideoType(MakeType::IMPORT_MEDIA);
    Pick(c.picked);
    const std::string shown = c.message.substr(0, c.message.find(' '));
    ASSERT_TRUE(PlayUntil(
        *app, [&] { return app->SeesText(shown); }, 30))
        << c.picked;
    ASSERT_TRUE(PlayUntil(
        *app, [&] { return app->CanTap("btn_ok"); }, 10))
        << c.picked;
    if (c.closesAtOnce) {
      EXPECT_TRUE(PlayUntil(
          *app, [&] { return !popup->IsLaunched(); }, 5))
          << c.picked;
    } else {
      EXPECT_TRUE(popup->IsLaunched()) << c.picked;
    }
    app->Tap("btn_ok");
    app->WaitUntilGone("btn_ok");
    EXPECT_EQ(UIMakeVideo::makeVideoType(), MakeType::SCREEN_CAPTURE) << c.picked;
    EXPECT_FALSE(popup->Object()->ActiveSelf()) << c.picked;
    if (!c.logged.empty()) {
      EXPECT_TRUE(app->Logged(c.logged)) << c.picked;
    }
  }
}

// FFmpeg takes no frame of a clip under a second: the strip stays empty, the popup stays, and the window is the clip.
TEST_F(ImportPopup, AClipThatGivesNoFrameIsToldAndStillImported) {
  Pick(InGallery("subsecond.mp4", "subsecond.mp4"));
  ASSERT_TRUE(WaitForFrames());
  ASSERT_TRUE(PlayUntil(
      *app, [&] { return app->SeesText("영상에서 추출된 이미지가 없습니다 !"); }, 10));
  const auto content = SceneObject::FindAnywhere("QuarnoMessageSingletonObj")->Find("ContentObjs");
  ASSERT_TRUE(PlayUntil(
      *app, [&] { return content->Opacity() == 1; }, 10));
  app->Shot("import-no-frames");
  app->Tap("btn_ok");
  app->WaitUntilGone("btn_ok");
  EXPECT_TRUE(popup->IsLaunched());
  EXPECT_TRUE(popup->Strip()->GetDataAry()->empty());
  float start = -1;
  float end = -1;
  popup->GetVideoTrimInfo(start, end);
  EXPECT_EQ(start, 0);
  EXPECT_NEAR(end, 0.7, 0.05);
  ASSERT_TRUE(PlayUntil(
      *app, [&] { return app->CanTap("btn_next"); }, 5));
}

// A start that tells nothing of the picture, here that of a file of sound alone, leaves the duration at 0: too short.
TEST_F(ImportPopup, AStartWithoutTheVideosInformationCountsAsTooShort) {
  Pick(InGallery("voice.mp4", "voice.mp4"));
  ASSERT_TRUE(PlayUntil(
      *app, [&] { return app->Logged("::Exception UIMakeVideo_popupImportMedia>OnVideoStart info is null"); }, 30));
  EXPECT_EQ(popup->GetVideoTotalDuration(), 0);
  EXPECT_TRUE(PlayUntil(
      *app, [&] { return app->SeesText("영상길이가"); }, 10));
}

TEST_F(ImportPopup, ACancelledPickShowsNothing) {
  Pick("");
  app->Step(3);
  EXPECT_TRUE(app->Logged("Path is empty or null."));
  EXPECT_FALSE(popup->IsLaunched());
}

}  // namespace
}  // namespace Trovi

namespace Trovi {
namespace {

class ImportInMaker : public AppTest {
 protected:
  ImportInMaker() {
    VideoPlayer::SetOptions({.audioOutputs = "null"});
    maker = UIMakeVideo::GetInstance();
    maker->LaunchPanel(true);
    app->Step(2);
    const std::string folder = Files::Combine(Use<DataFolders>().persistent, "Gallery/it's a day");
    Files::CreateFolder(folder);
    phone.gallery->choice = Files::Combine(folder, "walk.mp4");
    Files::Copy(SharedImportClips() / "long.mp4", phone.gallery->choice);
  }
  Ref<UIMakeVideo_popupImportMedia> Import() {
    app->Tap("btn_myAlbum");
    const auto popup = maker->Object()->Child<UIMakeVideo_popupImportMedia>("popup_importMedia");
    EXPECT_TRUE(PlayUntil(
        *app, [&] { return popup->IsCompleteExtractImportMediaFile(); }, 60));
    return popup;
  }

  Ref<UIMakeVideo> maker;
};

TEST_F(ImportInMaker, TheAlbumButtonImportsAndTheBackKeyBringsTheCameraBack) {
  const auto popup = Import();
  EXPECT_FALSE(maker->arCameraCTL->IsVisible()) << "hidden behind the popup";
  app->WaitUntil([&] { return popup->IsReadySnapshotList(); }, 5);
  app->Shot("import-in-maker");
  app->Back();
  app->WaitForIdle();
  EXPECT_FALSE(popup->IsLaunched());
  EXPECT_TRUE(maker->arCameraCTL->IsVisible());
  EXPECT_EQ(UIMakeVideo::makeVideoType(), MakeType::SCREEN_CAPTURE);
  EXPECT_EQ(maker->currentState(), UIMakeVideo::SCENE_STATE::RECORD_VIDEO);
}

TEST_F(ImportInMaker, AChosenSoundPlaysInsteadOfTheVideosOwn) {
  platform::TestClips music;
  music.Make("track.mp3", "-f lavfi -i sine=frequency=660:duration=4 -c:a libmp3lame");
  maker->Object()->AddComponent<ChosenTrack>()->bytes = Files::Read(music / "track.mp3");
  const auto popup = Import();
  const auto sound = popup->GetComponent<AudioSource>();
  ASSERT_TRUE(sound->Clip());
  EXPECT_NEAR(sound->Clip()->Length(), 4, 0.1);
  EXPECT_TRUE(sound->IsPlaying());
  EXPECT_TRUE(sound->Loop());
  EXPECT_TRUE(popup->Player()->Player()->IsMuted()) << "the video's own sound is off";

  ASSERT_TRUE(PlayUntil(*app, [&] { return popup->IsPlayingVideo(); }));  // resumed after the extraction
  app->Tap(popup->Player()->Object());
  ASSERT_TRUE(PlayUntil(
      *app, [&] { return !popup->IsPlayingVideo(); }, 3));
  EXPECT_FALSE(sound->IsPlaying()) << "a video paused by a tap pauses its sound";
  app->Wait(1.1);  // a second tap at once would count as a double tap
  app->Tap(popup->Player()->Object());
  ASSERT_TRUE(PlayUntil(
      *app, [&] { return popup->IsPlayingVideo(); }, 3));
  EXPECT_TRUE(sound->IsPlaying());
}

// The preview plays at the volume popup's volumes: the video at its own, or the chosen track at the track's.
class ImportVolumes : public ImportInMaker {
 protected:
  ImportVolumes() {
    const auto volumes = maker->popup_volumeControl->GetComponent<UIMakeVideo_popupVolumeControl>();
    volumes->ChangeOriginalSndVolume(0.3F);
    volumes->ChangeSndTrackVolume(0.6F);
  }
};

TEST_F(ImportVolumes, TheVideoPlaysAtTheOriginalVolume) {
  const auto popup = Import();
  EXPECT_FALSE(popup->Player()->Player()->IsMuted());
  EXPECT_NEAR(popup->Player()->Player()->Volume(), 0.3, 1e-6);
}

TEST_F(ImportVolumes, TheChosenTrackPlaysAtTheTrackVolume) {
  platform::TestClips music;
  music.Make("track.mp3", "-f lavfi -i sine=frequency=660:duration=4 -c:a libmp3lame");
  maker->Object()->AddComponent<ChosenTrack>()->bytes = Files::Read(music / "track.mp3");
  const auto sound = Import()->GetComponent<AudioSource>();
  EXPECT_TRUE(sound->IsPlaying());
  EXPECT_NEAR(sound->Volume(), 0.6, 1e-6);
}

TEST_F(ImportInMaker, TheSoundStartsOverWithTheLoopingVideo) {
  platform::TestClips media;
  media.Make("track.mp3", "-f lavfi -i sine=frequency=660:duration=10 -c:a libmp3lame");
  media.Make("loop.mp4", "-f lavfi -i testsrc2=size=180x320:rate=30:duration=3 -c:v libx264 -pix_fmt yuv420p");
  maker->Object()->AddComponent<ChosenTrack>()->bytes = Files::Read(media / "track.mp3");
  Files::Copy(media / "loop.mp4", phone.gallery->choice);
  const auto popup = Import();
  const auto sound = popup->GetComponent<AudioSource>();
  float last = popup->GetCurrentVideoTime();
  double playheadAtLoop = -1;
  ASSERT_TRUE(app->WaitInRealTime(
      [&] {
        const float now = popup->GetCurrentVideoTime();
        if (now + 1 < last) playheadAtLoop = sound->Playhead();
        last = now;
        return playheadAtLoop >= 0;
      },
      10));
  EXPECT_LT(playheadAtLoop, 0.1) << "from its beginning, in the frame the video starts over";
}

TEST_F(ImportInMaker, NextGoesOnToThePreviewAsAnImport) {
  Import();
  app->Tap("btn_next");
  app->WaitForIdle();
  EXPECT_EQ(UIMakeVideo::makeVideoType(), MakeType::IMPORT_MEDIA);
  EXPECT_EQ(maker->currentState(), UIMakeVideo::SCENE_STATE::VIEW_RECORD_VIDEO);
  EXPECT_NEAR(UIMakeVideo_popupImportMedia::f_endTrimTime, 30, 1e-3);
  EXPECT_EQ(UIMakeVideoUtil::GetExtractThumbnailTargetPath(), phone.gallery->choice) << "the clip is made from it";
}

}  // namespace
}  // namespace Trovi
