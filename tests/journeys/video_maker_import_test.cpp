#include <array>
#include <cmath>

#include <gmock/gmock.h>

#include "core/view_list/quarno_view_list.h"
#include "engine/media/video_player.h"
#include "feed/widget/ui_video_player.h"
#include "platform/files.h"
#include "platform/process.h"
#include "support/app/app_test.h"
#include "support/probe_file.h"
#include "support/test_clips.h"
#include "video_maker/import/ui_divide_rect.h"
#include "video_maker/import/ui_make_video_popup_import_media.h"
#include "video_maker/shell/ui_make_video.h"
#include "video_maker/upload/ui_make_video_upload.h"

namespace Trovi {
namespace {

class VideoMakerImport : public AppTest {
 protected:
  VideoMakerImport() { VideoPlayer::SetOptions({.audioOutputs = "null"}); }

  // A minute of video with sound, in a gallery folder whose name holds a blank and an apostrophe. Its colour turns
  // through the hues once a minute, so that a frame's colour tells its time.
  std::string PutInGallery() {
    clips.Make("minute.mp4",
               "-f lavfi -i color=c=red:size=180x320:rate=30:duration=60 -f lavfi -i sine=frequency=440:duration=60 "
               "-vf hue=H=2*PI*t/60 -c:v libx264 -preset ultrafast -pix_fmt yuv420p -c:a aac -shortest");
    const std::string folder = Files::Combine(Use<DataFolders>().persistent, "Movies/Jimin's trip 2026");
    Files::CreateFolder(folder);
    const std::string path = Files::Combine(folder, "day_1.mp4");
    Files::Copy(clips / "minute.mp4", path);
    return path;
  }

  // The average colour of a picture or of a video's frame at that second, by the ffmpeg program.
  static std::array<int, 3> Colour(const std::string& file, double seconds = 0) {
    const auto pixel = RunProgram({"ffmpeg", "-v", "error", "-nostdin", "-ss", std::to_string(seconds), "-i", file,
                                   "-frames:v", "1", "-vf", "scale=1:1", "-f", "rawvideo", "-pix_fmt", "rgb24", "-"});
    if (!pixel || pixel->size() != 3) return {-999, -999, -999};
    return {static_cast<uint8_t>((*pixel)[0]), static_cast<uint8_t>((*pixel)[1]), static_cast<uint8_t>((*pixel)[2])};
  }
  static int Distance(const std::array<int, 3>& a, const std::array<int, 3>& b) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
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
  app->WaitUntil([&] { return popup->IsReadySnapshotList(); }, 60);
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
  ASSERT_TRUE(app->WaitInRealTime([&] { return popup->Player()->CanMovieSeek() && popup->IsPlayingVideo(); }, 60));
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

  // Up it goes as its window: thirty seconds, with the thumbnail taken at the window's start.
  app->Tap("panel_viewRecordVideo/btn_next");
  app->WaitFor("input_hashNContent");
  const auto upload = UIMakeVideo::Existing()->panel_uploadVideo.As<UIMakeVideo_upload>();
  ASSERT_TRUE(app->WaitInRealTime([&] { return upload->HasThumbnail(); }, 60));
  app->Type("input_hashNContent", "#산책 한강 나들이");
  app->Tap("btn_upload");
  app->WaitForText("정상적으로 등록 되었습니다 !", 120);
  Confirm("정상적으로 등록 되었습니다 !");
  const Json video = server.State("/videos/0");
  const std::string clip = server.Url() + "/contents/live/videos/" + video["clip"].AsString() + ".mp4";
  const platform::Probe probe = platform::ProbeFile(clip);
  EXPECT_THAT(probe.streams, testing::ElementsAre("video", "audio"));
  EXPECT_NEAR(probe.seconds, 30, 0.1);
  const auto thumbnail = Colour(server.Url() + "/clips/" + video["clip"].AsString() + ".jpg");
  const std::string original = phone.gallery->choice;
  EXPECT_LT(Distance(thumbnail, Colour(original, start)), 30);
  EXPECT_GT(Distance(thumbnail, Colour(original, 0)), Distance(thumbnail, Colour(original, start)));
}

}  // namespace
}  // namespace Trovi
