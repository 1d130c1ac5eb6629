#include <cmath>

#include <gmock/gmock.h>

#include "core/view_list/quarno_view_list.h"
#include "engine/media/video_player.h"
#include "feed/widget/ui_video_player.h"
#include "platform/files.h"
#include "support/app/app_test.h"
#include "support/probe_file.h"
#include "support/test_clips.h"
#include "video_maker/ffmpeg/ffmpeg_command_wrapper.h"
#include "video_maker/import/ui_divide_rect.h"
#include "video_maker/import/ui_make_video_popup_import_media.h"
#include "video_maker/shell/ui_make_video.h"

namespace Trovi {
namespace {

class VideoMakerImport : public AppTest {
 protected:
  VideoMakerImport() { VideoPlayer::SetOptions({.audioOutputs = "null"}); }

  // A minute of video with sound, in a gallery folder whose name holds a blank and an apostrophe.
  std::string PutInGallery() {
    clips.Make("minute.mp4",
               "-f lavfi -i testsrc2=size=180x320:rate=30:duration=60 -f lavfi -i sine=frequency=440:duration=60 "
               "-c:v libx264 -preset ultrafast -pix_fmt yuv420p -c:a aac -shortest");
    const std::string folder = Files::Combine(Use<DataFolders>().persistent, "Movies/Jimin's trip 2026");
    Files::CreateFolder(folder);
    const std::string path = Files::Combine(folder, "day_1.mp4");
    Files::Copy(clips / "minute.mp4", path);
    return path;
  }

  platform::TestClips clips;
};

TEST_F(VideoMakerImport, AVideoFromTheGalleryIsTrimmedToAThirtySecondWindowOnTheFrameStrip) {
  phone.gallery->choice = PutInGallery();
  StartAtHome();
  app->Tap("영상");
  app->Tap("Shot_Btn");
  app->Tap("btn_myAlbum");
  const auto popup = SceneObject::FindAnywhere<UIMakeVideo_popupImportMedia>();
  ASSERT_TRUE(popup);
  ASSERT_TRUE(app->WaitInRealTime([&] { return popup->IsCompleteExtractImportMediaFile(); }, 60));
  EXPECT_EQ(popup->GetRecordVideoPath(), phone.gallery->choice);
  app->WaitUntil([&] { return popup->IsReadySnapshotList(); }, 5);
  ASSERT_EQ(popup->Strip()->RowCount(), 30);

  // Scroll the strip on: it snaps to whole frames, two seconds each.
  app->Drag("snapShotList", {-200, 0}, 20);
  const auto strip = popup->Strip();
  // Until it comes to rest.
  for (float before = 1; before != strip->GetMoveCuePoint();) {
    before = strip->GetMoveCuePoint();
    app->Wait(0.5);
  }
  const float scrolled = -strip->GetMoveCuePoint();
  ASSERT_GE(scrolled, 1);
  // The play header follows the looping video inside the window, once the player has done seeking.
  ASSERT_TRUE(app->WaitInRealTime([&] { return popup->Player()->CanMovieSeek() && popup->IsPlayingVideo(); }, 10));
  app->WaitInRealTime([] { return false; }, 0.5);
  const float played = (popup->GetCurrentVideoTime() - 2 * scrolled) / 30;
  EXPECT_NEAR(popup->TrimBar()->GetPlayerHeaderPositionRatio(), played, 0.05);
  app->Shot("video-maker-import");

  app->Tap("btn_next");
  app->WaitForIdle();
  EXPECT_EQ(UIMakeVideo::makeVideoType(), UIMakeVideo::MAKE_VIDEO_TYPE::IMPORT_MEDIA);
  EXPECT_EQ(UIMakeVideo::Existing()->currentState(), UIMakeVideo::SCENE_STATE::VIEW_RECORD_VIDEO);
  const float start = UIMakeVideo_popupImportMedia::f_startTrimTime;
  const float end = UIMakeVideo_popupImportMedia::f_endTrimTime;
  EXPECT_FLOAT_EQ(start, 2 * scrolled);
  EXPECT_FLOAT_EQ(end - start, 30);

  // What the upload sends: the window, encoded by FFmpeg.
  const std::string upload = Files::Combine(Use<DataFolders>().cache, "upload.mp4");
  bool done = false;
  bool succeeded = false;
  FFmpegCommandWrapper::Instance()->EncodeVideo({.s_targetPath = popup->GetRecordVideoPath(),
                                                 .f_trimLeftTime = start,
                                                 .f_trimRightTime = end,
                                                 .i_sizeW = 180,
                                                 .i_sizeH = 320,
                                                 .s_tempOutputPath = upload + ".part.mp4",
                                                 .s_outputPath = upload},
                                                {}, {this, [&](bool success, const std::string&) {
                                                       done = true;
                                                       succeeded = success;
                                                     }});
  ASSERT_TRUE(app->WaitInRealTime([&] { return done; }, 60));
  ASSERT_TRUE(succeeded);
  const platform::Probe probe = platform::ProbeFile(upload);
  EXPECT_THAT(probe.streams, testing::ElementsAre("video", "audio"));
  EXPECT_NEAR(probe.seconds, 30, 0.1);
}

}  // namespace
}  // namespace Trovi
