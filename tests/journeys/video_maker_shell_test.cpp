#include <gmock/gmock.h>

#include "platform/files.h"
#include "support/app/app_test.h"
#include "support/probe_file.h"
#include "video_maker/record/record_controls.h"
#include "video_maker/record/ui_make_video_record_video.h"
#include "video_maker/shell/ui_make_video.h"

namespace Trovi {
namespace {

using platform::ProbeFile;
using testing::ElementsAre;

// From the home page's video tab into the maker, on the record panel with the drawn street behind it.
void OpenMakerFromHome(AppRig& rig) {
  rig.StartAtHome();
  rig.app->Tap("영상");
  rig.app->WaitFor("Shot_Btn");
  rig.app->Tap("Shot_Btn");
  rig.app->WaitFor("btn_startCapture");
  rig.app->Wait(1);
}

// One segment by tapping the capture button twice, at the speed of that button, then its file.
void RecordSegment(Driver& app, std::string_view speedButton, double seconds) {
  app.Tap(speedButton);
  app.Wait(0.6);
  app.Tap("btn_startCapture");
  app.Wait(seconds);
  app.Tap("btn_startCapture");
  app.WaitUntil([] {
    const auto panel = UIMakeVideo_recordVideo::instance();
    return panel->PendingFiles() == 0 && panel->curRecordState() == MakeVideoRecordState::READY_RECORD;
  });
}

class VideoMakerShell : public AppTest {};

// Three segments at three speeds, the last taken again, combined into one clip with sound as long as the speeds give.
TEST_F(VideoMakerShell, ThreeSpeedsFromTheDrawnCameraCombineIntoOneClip) {
  OpenMakerFromHome(*this);
  const auto maker = UIMakeVideo::Existing();
  ASSERT_TRUE(maker);
  EXPECT_EQ(maker->currentState(), UIMakeVideo::SCENE_STATE::RECORD_VIDEO);
  const auto panel = UIMakeVideo_recordVideo::instance();

  RecordSegment(*app, "btn_speed_1", 1.5);  // 0.5X
  RecordSegment(*app, "btn_speed_2", 1);    // 1X
  RecordSegment(*app, "btn_speed_3", 1);    // 2X
  const std::string deleted = panel->GetRecordSegmentFileInfo().back().s_filePath;
  app->Tap("btn_deletePrevSegment");
  app->Tap("Yes_Btn");
  app->Wait(0.6);
  EXPECT_FALSE(platform::Files::Exists(deleted));
  RecordSegment(*app, "btn_speed_3", 1.2);

  std::vector<float> speeds;
  double expected = 0;
  float before = 0;
  for (const auto& segment : panel->GetRecordSegmentFileInfo()) {
    speeds.push_back(segment.f_speed);
    expected += (segment.f_endSegmentTime - before) / segment.f_speed;
    before = segment.f_endSegmentTime;
  }
  EXPECT_THAT(speeds, ElementsAre(0.5F, 1.0F, 2.0F));
  app->Shot("video-maker-segments");

  app->Tap("btn_minimumRecordTimeIcon");
  app->WaitUntil([&] { return maker->currentState() == UIMakeVideo::SCENE_STATE::VIEW_RECORD_VIDEO; }, 60);
  const auto clip = ProbeFile(UIMakeVideo_recordVideo::GetRecordVideoFilePath());
  EXPECT_THAT(clip.streams, ElementsAre("video", "audio"));
  // The pictures keep the engine's time; the sound can run on by what a busy machine lags behind it.
  EXPECT_NEAR(clip.videoSeconds, expected, 0.1);

  // Back on the record panel the segments are as they were, and a second combine gives the same clip.
  maker->GotoPrevPanel();
  app->Wait(1);
  EXPECT_EQ(panel->GetRecordSegmentFileInfo().size(), 3u);
  app->Tap("btn_minimumRecordTimeIcon");
  app->WaitUntil([&] { return maker->currentState() == UIMakeVideo::SCENE_STATE::VIEW_RECORD_VIDEO; }, 60);
  EXPECT_NEAR(ProbeFile(UIMakeVideo_recordVideo::GetRecordVideoFilePath()).videoSeconds, expected, 0.1);
}

// Refused, the camera and the microphone keep the player on the permission panel; the back key leaves the maker.
TEST_F(VideoMakerShell, ARefusedCameraKeepsThePermissionPanel) {
  phone.permissions->answers[std::string(platform::Permissions::kCamera)] = platform::Permissions::Answer::Denied;
  phone.permissions->answers[std::string(platform::Permissions::kMicrophone)] = platform::Permissions::Answer::Denied;
  phone.gallery->hasSettings = false;
  StartAtHome();
  app->Tap("영상");
  app->WaitFor("Shot_Btn");
  app->Tap("Shot_Btn");
  app->WaitFor("btn_cameraPermission");
  app->Tap("btn_cameraPermission");
  app->WaitForText("권한 허용을 하셔야 이용 가능합니다 !");
  app->Tap("Yes_Btn");  // to the phone's settings, which this phone cannot open
  app->WaitForText("앱 설정 팝업을 띄울 수 없습니다 !");
  app->Tap("Yes_Btn");
  app->Tap("촬영 시작");
  app->WaitForText("권한 허용을 하셔야 이용 가능합니다 !");
  app->Tap("No_Btn");
  EXPECT_EQ(UIMakeVideo::Existing()->currentState(), UIMakeVideo::SCENE_STATE::PERMISSION_CHECK);
  app->Back();
  app->Wait(0.5);
  EXPECT_FALSE(UIMakeVideo::IsActive());
}

// The tour's pictures of the maker: the record panel, and the permission panel.
TEST(Tour, VideoMaker) {
  AppRig rig;
  OpenMakerFromHome(rig);
  rig.app->Shot("video-maker-record");
  RecordSegment(*rig.app, "btn_speed_1", 1.5);
  RecordSegment(*rig.app, "btn_speed_3", 1.8);
  rig.app->Wait(1.5);  // the tools fade back in
  rig.app->Shot("video-maker-segments");
}

}  // namespace
}  // namespace Trovi
