#include <gmock/gmock.h>

#include "engine/media/media_player.h"
#include "engine/media/video_player.h"
#include "engine/scene/screen.h"
#include "engine/ui/raw_image.h"
#include "feed/spread/registration.h"
#include "feed/spread/ui_spread_page.h"
#include "feed/tests/real_time.h"
#include "feed/widget/ui_video_player.h"
#include "support/app/app_test.h"
#include "support/probe_file.h"
#include "video_maker/camera/camera_as_background_expand.h"
#include "video_maker/duet/ui_make_video_duet.h"
#include "video_maker/record/record_controls.h"
#include "video_maker/record/ui_make_video_record_video.h"
#include "video_maker/shell/ui_make_video.h"
#include "video_maker/tutorial/ui_make_video_tutorial.h"

namespace Trovi {
namespace {

using testing::ElementsAre;
using State = UIMakeVideo::SCENE_STATE;

class VideoMakerCamera : public AppTest {
 protected:
  VideoMakerCamera() { VideoPlayer::SetOptions({.audioOutputs = "null"}); }
};

// A duet from the feed: the member's video plays beside the camera while a segment records, and after the join its
// sound lies under the picture. In a duet the microphone is not recorded, so whatever sound the clip has is the
// partner's.
TEST_F(VideoMakerCamera, ADuetLaysThePartnersSoundUnderTheRecording) {
  SignIn();
  OpenSpreadPage();
  app->WaitForIdle();
  app->Tap("btn_makeDuet");
  app->WaitFor("btn_startCapture");
  const Ref<UIMakeVideo> maker = UIMakeVideo::Existing();
  ASSERT_TRUE(maker);
  EXPECT_TRUE(maker->IsDuetMode());
  const Ref<UIMakeVideo_duet> duet = maker->Object()->GetComponentInChildren<UIMakeVideo_duet>();
  const auto camera = maker->Object()->GetComponentInChildren<CameraAsBackgroundExpand>();
  // The partner stands on the right half of the composed picture once both have faded in.
  const auto partnerAlpha = [&] {
    const auto& partner = camera->Picture()->Partner();
    return partner ? partner->alpha : -1.f;
  };
  ASSERT_TRUE(PlayUntil(
      *app, [&] { return partnerAlpha() >= 1 && camera->Placement().alpha >= 1; }, 60))
      << "the partner's alpha " << partnerAlpha()
      << " (-1: not shown; its video opened: " << duet->videoPlayer->IsVideoOpended()
      << ", a frame: " << bool(duet->videoPlayer->Player()->Control().Frame())
      << ", laid out beside the camera: " << duet->dispUGUI->Object()->ActiveSelf() << "), the camera's "
      << camera->Placement().alpha;
  app->Shot("video_maker-duet");

  app->Tap("btn_startCapture");
  ASSERT_TRUE(PlayUntil(*app, [&] { return duet->videoPlayer->IsPlaying(); }));
  app->Wait(3.5);
  app->Tap("btn_startCapture");
  app->WaitUntil([&] { return !duet->videoPlayer->IsPlaying(); }, 10);  // the player pauses off the main thread
  // The segment itself has no sound: a duet does not record the microphone.
  const auto panel = UIMakeVideo_recordVideo::instance();
  app->WaitUntil([&] { return panel->PendingFiles() == 0 && !panel->GetRecordSegmentFileInfo().empty(); });
  EXPECT_THAT(ProbeFile(panel->GetRecordSegmentFileInfo().front().s_filePath).streams, ElementsAre("video"));

  // A second segment taken back: the partner goes back with the clip's end.
  app->Tap("btn_startCapture");
  ASSERT_TRUE(PlayUntil(*app, [&] { return duet->videoPlayer->IsPlaying(); }));
  app->Wait(1);
  app->Tap("btn_startCapture");
  app->WaitUntil([&] { return panel->PendingFiles() == 0 && panel->GetRecordSegmentFileInfo().size() == 2; });
  app->Tap("btn_deletePrevSegment");
  app->Tap("Yes_Btn");
  app->WaitUntil([&] { return panel->GetRecordSegmentFileInfo().size() == 1; });
  const float clipEnd =
      panel->Object()->Child<UIMakeVideo_recordTimeControl>("recordTimeControl")->f_curRecordTimeWithTimeScale;
  EXPECT_NEAR(clipEnd, 3.5, 0.4);
  // The player seeks on its own thread, at its own pace.
  ASSERT_TRUE(
      app->WaitInRealTime([&] { return std::abs(duet->videoPlayer->GetCurrentTimeMs() / 1000 - clipEnd) < 0.1; }, 10))
      << "the partner stands at " << duet->videoPlayer->GetCurrentTimeMs() / 1000 << " s";
  EXPECT_FALSE(duet->videoPlayer->IsPlaying());

  app->Tap("btn_minimumRecordTimeIcon");
  app->WaitUntil([&] { return maker->currentState() == State::VIEW_RECORD_VIDEO; }, 60);

  const Probe clip = ProbeFile(UIMakeVideo_recordVideo::GetRecordVideoFilePath());
  EXPECT_THAT(clip.streams, ElementsAre("video", "audio"));
  EXPECT_NEAR(clip.videoSeconds, 3.5, 0.4);
  EXPECT_GT(LoudestSound(UIMakeVideo_recordVideo::GetRecordVideoFilePath()), -40);
  app->Wait(1);
  app->Shot("video_maker-duet_preview");
}

// The camera picture's looks for the tour: a filter chosen by swiping, the challenge's badges, the tutorial's first and
// last pages, and a duet opened from the feed.
TEST(Tour, VideoMakerCamera) {
  AppRig rig;
  Driver& app = *rig.app;
  VideoPlayer::SetOptions({.audioOutputs = "null"});
  rig.SignIn();
  UIMakeVideo::GetInstance()->LaunchPanel(true);
  app.WaitFor("btn_startCapture");
  app.Wait(1);
  const Vector2 screen = Screen::Size();
  for (int swipe = 0; swipe < 2; ++swipe) {
    app.Drag({screen.x - 4, screen.y * 0.6f}, {4, screen.y * 0.6f}, 8);
    app.Wait(0.3);
  }
  app.Shot("video_maker-filter");
  UIMakeVideo::Existing()->LaunchPanel(false);
  app.Wait(0.5);

  UIMakeVideo::GetInstance()->LetsParticipateHashtag("피보챌린지");
  app.WaitFor("btn_startCapture");
  app.Wait(2);
  app.Shot("video_maker-challenge");
  UIMakeVideo::Existing()->LaunchPanel(false);
  app.Wait(0.5);

  UIMakeVideo_tutorial::GetInstance()->LaunchPanel(true);
  app.Wait(2);
  app.Shot("video_maker-tutorial");
  for (int page = 1; page < UIMakeVideo_tutorial::kPages; ++page) {
    app.Tap("descList");
    app.Wait(0.5);
  }
  app.Wait(1.5);
  app.Shot("video_maker-tutorial-last");
  app.Tap("시작하기");
  app.Wait(0.5);
  EXPECT_FALSE(UIMakeVideo_tutorial::Existing());

  OpenSpreadPage();
  app.WaitForIdle();
  app.Tap("btn_makeDuet");
  app.WaitFor("btn_startCapture");
  const auto camera = UIMakeVideo::Existing()->Object()->GetComponentInChildren<CameraAsBackgroundExpand>();
  EXPECT_TRUE(PlayUntil(
      app,
      [&] {
        const auto& partner = camera->Picture()->Partner();
        return partner && partner->alpha >= 1;
      },
      60))
      << "the partner's video is fetched, opened and faded in";
  app.Shot("video_maker-duet-beside");
}

}  // namespace
}  // namespace Trovi
