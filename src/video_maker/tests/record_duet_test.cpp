#include <gmock/gmock.h>

#include "core/tests/frame_test.h"
#include "support/probe_file.h"
#include "support/test_clips.h"
#include "video_maker/record/record_controls.h"
#include "video_maker/record/ui_make_video_record_video.h"
#include "video_maker/shell/maker_links.h"
#include "video_maker/shell/ui_make_video.h"
#include "video_maker/tests/maker_needs.h"

namespace Trovi {
namespace {

using platform::ProbeFile;
using testing::ElementsAre;

// A partner video as the duet part hands it over, and what it was told.
struct PartnerStandIn final : Component, MakerDuetPartner {
  void LaunchPanel(bool b_showFlag) override { heard.push_back(b_showFlag ? "show" : "hide"); }
  std::string PartnerVideoFile() const override { return file; }
  bool PartnerHasSound() const override { return true; }

  std::string file;
  std::vector<std::string> heard;
};

class RecordDuetTest : public FrameTest {
 protected:
  RecordDuetTest() {
    RegisterMakerAndItsNeeds();
    clips.Make("partner.mp4",
               "-f lavfi -i testsrc2=size=160x288:rate=30:duration=4 -f lavfi -i sine=frequency=550:duration=4 "
               "-c:v libx264 -pix_fmt yuv420p -c:a aac -shortest");
  }

  platform::TestClips clips;
};

// In a duet the segments carry no voice; once combined, the partner's sound goes under the clip before the preview.
// The partner is shown with the record panel and hidden once the panel has gone.
TEST_F(RecordDuetTest, TheSegmentsAreSilentAndThePartnersSoundGoesUnderTheClip) {
  // As MakeDuet opens it, with the stand-in in place before the record panel shows.
  UIMakeVideo::SetDuetVideoURL("https://videos.example/partner.mp4");
  UIMakeVideo::ChangeMakeVideoType(UIMakeVideo::MAKE_VIDEO_TYPE::RECORD_DUET);
  const auto maker = UIMakeVideo::GetInstance();
  const auto partner = maker->Object()->AddComponent<PartnerStandIn>();
  partner->file = clips / "partner.mp4";
  maker->LaunchPanel(true, false);
  driver.Step(2);
  const auto panel = UIMakeVideo_recordVideo::instance();
  const auto capture = panel->Object()->Child<UIMakeVideo_recoredControlUI>("recoredControlUI");
  EXPECT_FALSE(panel->Object()->Child("btn_selectSnd")->ActiveSelf());
  EXPECT_THAT(partner->heard, ElementsAre("show"));

  capture->StartRecord();
  driver.Wait(1.5);
  capture->PauseRecord();
  driver.WaitUntil([&] { return panel->PendingFiles() == 0; });
  EXPECT_THAT(ProbeFile(panel->GetRecordSegmentFileInfo().front().s_filePath).streams, ElementsAre("video"));
  capture->StopRecord();
  driver.WaitUntil([&] { return maker->currentState() == UIMakeVideo::SCENE_STATE::VIEW_RECORD_VIDEO; }, 60);
  const auto clip = ProbeFile(UIMakeVideo_recordVideo::GetRecordVideoFilePath());
  EXPECT_THAT(clip.streams, ElementsAre("video", "audio"));
  EXPECT_NEAR(clip.videoSeconds, 1.5, 0.1);
  driver.WaitUntil([&] { return !partner->heard.empty() && partner->heard.back() == "hide"; });
  EXPECT_THAT(partner->heard, ElementsAre("show", "hide"));
}

}  // namespace
}  // namespace Trovi
