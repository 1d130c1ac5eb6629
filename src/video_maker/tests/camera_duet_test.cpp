#include <gmock/gmock.h>

#include "engine/media/media_player.h"
#include "engine/ui/rect_transform.h"
#include "feed/widget/ui_video_player.h"
#include "platform/files.h"
#include "support/app/app_test.h"
#include "support/probe_file.h"
#include "support/temp_folder.h"
#include "video_maker/camera/camera_as_background_expand.h"
#include "video_maker/duet/ui_make_video_duet.h"
#include "video_maker/shell/ui_make_video.h"

namespace Trovi {
namespace {

using testing::ElementsAre;

constexpr char kPartnerPath[] = "/contents/live/videos/clip01.mp4";

// The camera picture with the duet beside it, as the record panel holds them.
class DuetTest : public AppTest {
 protected:
  DuetTest() {
    VideoPlayer::SetOptions({.audioOutputs = "null"});
    UIMakeVideo::ChangeMakeVideoType(UIMakeVideo::MAKE_VIDEO_TYPE::RECORD_DUET);
    const Ref<SceneObject> canvas = app->Show("Canvas { objectName: \"DuetHost\" }");
    camera = SceneObject::Instantiate("Prefabs/UIMakeVideo/MakeVideoCamera", canvas)
                 ->GetComponent<CameraAsBackgroundExpand>();
    duet = SceneObject::Instantiate("Prefabs/UIMakeVideo/MakeVideoDuet", canvas)->GetComponent<UIMakeVideo_duet>();
    duet->SetCamera(camera);
    duet->SetRecordFolder(folder.Path());
    duet->SetDownloadRunner(camera);
    UIMakeVideo_duet::s_duetVideoURL() = server.Url() + kPartnerPath;
    app->Step();
  }

  bool PartnerPlaying() const { return duet->videoPlayer->IsPlaying(); }
  double PartnerSeconds() const { return duet->videoPlayer->Player()->Control().Position(); }
  void Tell(MakeVideoRecordState state) {
    duet->OnChangeRecordStateDuet(
        ChangeRecordStateEvent().UpdateStateEvent(ChangeRecordStateEvent::S_CHANGE_RECORD_STATE, state));
  }

  TempFolder folder;
  Ref<CameraAsBackgroundExpand> camera;
  Ref<UIMakeVideo_duet> duet;
  std::vector<std::string> answers;
  UIMakeVideo_duet::MergeReady Note() {
    return {this, [this](bool ok, std::string path) { answers.push_back((ok ? "ok " : "failed ") + path); }};
  }
};

// The merge asks before the copy has come, and goes on as soon as it has; the partner stands still until a segment
// records, plays while it does whatever other state is told, stops at a pause, and showing the panel again fetches
// nothing anew.
TEST_F(DuetTest, ThePartnerFollowsTheRecordingAndItsCopyArrivesForTheMerge) {
  duet->LaunchPanel(true);
  camera->SetInitWebcamTexture();
  duet->ChkRemoveDownloadVideo(Note());
  EXPECT_TRUE(answers.empty());
  ASSERT_TRUE(app->WaitInRealTime([&] { return !answers.empty(); }));
  const std::string copy = folder / UIMakeVideo_duet::kLocalVideoName;
  EXPECT_THAT(answers, ElementsAre("ok " + copy));
  EXPECT_EQ(ProbeFile(copy).streams, std::vector<std::string>({"video", "audio"}));
  // The partner's player tells its sound once it has read the file.
  EXPECT_TRUE(app->WaitInRealTime([&] { return duet->IsHasAudio(); }));

  ASSERT_TRUE(app->WaitInRealTime([&] { return duet->videoPlayer->IsOpenedVideo(); }));
  app->Wait(0.5);
  EXPECT_FALSE(PartnerPlaying());
  Tell(MakeVideoRecordState::RECORDING);
  // A first picture that comes only once it plays pauses it again here, where no record panel says that a segment
  // records; a panel that records keeps it playing. Told again once that picture is in.
  ASSERT_TRUE(app->WaitInRealTime([&] { return duet->videoPlayer->Player()->Control().Frame() != nullptr; }));
  app->Step(2);
  Tell(MakeVideoRecordState::RECORDING);
  ASSERT_TRUE(app->WaitInRealTime([&] { return PartnerPlaying() && PartnerSeconds() > 0.5; }));
  for (const auto other : {MakeVideoRecordState::READY_RECORD, MakeVideoRecordState::STOP_RECORD}) {
    const double before = PartnerSeconds();
    Tell(other);
    EXPECT_TRUE(app->WaitInRealTime([&] { return PartnerSeconds() > before + 0.3; })) << static_cast<int>(other);
  }
  Tell(MakeVideoRecordState::PAUSE_RECORD);
  EXPECT_TRUE(app->WaitInRealTime([&] { return !PartnerPlaying(); })) << "the partner's player tells its pause";

  duet->OnRemovePreSegment(0.25f);
  ASSERT_TRUE(app->WaitInRealTime([&] { return std::abs(PartnerSeconds() - 0.25) < 0.05; }));

  const int fetched = server.Count(kPartnerPath);
  duet->LaunchPanel(false);
  duet->LaunchPanel(true);
  app->Wait(0.5);
  EXPECT_EQ(server.Count(kPartnerPath), fetched);
  // Asked after the copy came: answered at once.
  duet->ChkRemoveDownloadVideo(Note());
  EXPECT_EQ(answers.size(), 2u);
}

// The camera covers the left half and the partner the right half, each cut to its half, in the same composed picture.
TEST_F(DuetTest, ThePartnerIsComposedOnTheRightHalf) {
  duet->LaunchPanel(true);
  camera->SetInitWebcamTexture();
  ASSERT_TRUE(app->WaitInRealTime([&] { return camera->Picture()->Partner().has_value(); }));
  app->Wait(2);  // the fade-in
  const Vector2 canvas = camera->Picture()->CanvasSize();
  const MakerPicture::Layer& own = camera->Placement();
  const MakerPicture::Layer partner = *camera->Picture()->Partner();
  ASSERT_TRUE(own.clip && partner.clip);
  EXPECT_EQ(*own.clip, (Rect{-canvas.x / 2, -canvas.y / 2, canvas.x / 2, canvas.y}));
  EXPECT_EQ(*partner.clip, (Rect{0, -canvas.y / 2, canvas.x / 2, canvas.y}));
  EXPECT_EQ(partner.alpha, 1);
  // Neither side is letterboxed: near the top and the bottom as in the middle, both halves are far from black.
  const TexturePtr& picture = camera->Picture()->Texture();
  for (const float across : {0.25f, 0.75f}) {
    for (const float down : {0.03f, 0.5f, 0.97f}) {
      const Color pixel =
          picture->GetPixel(static_cast<int>(picture->Width() * across), static_cast<int>(picture->Height() * down));
      EXPECT_GT(pixel.r + pixel.g + pixel.b, 0.3f) << across << " across, " << down << " down";
    }
  }
}

TEST_F(DuetTest, AFailedDownloadIsToldAndAnswersTheMergeAtOnce) {
  server.Fault(kPartnerPath, "status", Sandbox::kAlways, Json::Object({{"status", 404}}));
  duet->LaunchPanel(true);
  app->WaitForText(UIMakeVideo_duet::kDownloadFailed);
  EXPECT_TRUE(duet->IsDownloadDone());
  EXPECT_FALSE(duet->IsDownloadSucceeded());
  EXPECT_FALSE(Files::Exists(folder / UIMakeVideo_duet::kLocalVideoName));
  duet->ChkRemoveDownloadVideo(Note());
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_THAT(answers[0], testing::StartsWith("failed "));
}

// A partner address that answers with a playlist, which FFmpeg would follow to the phone's own files and put their
// sound into the upload, is a failed download: no copy is kept and the merge is told so.
TEST_F(DuetTest, ADownloadThatIsAPlaylistIsRefusedAndNothingOfItIsMerged) {
  const std::string playlist =
      "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2.0,\nfile://" + (folder / "secret.m4a") + "\n#EXT-X-ENDLIST\n";
  server.Fault(kPartnerPath, "reply", Sandbox::kAlways, Json::Object({{"body", playlist}}));
  duet->LaunchPanel(true);
  app->WaitForText(UIMakeVideo_duet::kDownloadFailed);
  EXPECT_FALSE(duet->IsDownloadSucceeded());
  EXPECT_FALSE(Files::Exists(folder / UIMakeVideo_duet::kLocalVideoName));
  duet->ChkRemoveDownloadVideo(Note());
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_THAT(answers[0], testing::StartsWith("failed "));
}

}  // namespace
}  // namespace Trovi
