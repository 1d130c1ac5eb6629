#include <gmock/gmock.h>

#include "core/tests/frame_test.h"
#include "support/probe_file.h"
#include "support/test_clips.h"
#include "video_maker/tests/maker_needs.h"
#include "video_maker/record/record_controls.h"
#include "video_maker/record/ui_make_video_record_video.h"
#include "video_maker/shell/maker_links.h"
#include "video_maker/shell/ui_make_video.h"

namespace Trovi {
namespace {

using platform::ProbeFile;
using testing::ElementsAre;

// A partner video as the duet part hands it over, and what it was told.
struct PartnerStandIn final : Component, MakerDuetPartner {
  void OnStartSegment() override { heard.push_back("start"); }
  void OnPauseSegment() override { heard.push_back("pause"); }
  void SeekTo(float seconds) override { heard.push_back("seek " + std::to_string(static_cast<int>(seconds))); }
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
TEST_F(RecordDuetTest, TheSegmentsAreSilentAndThePartnersSoundGoesUnderTheClip) {
  UIMakeVideo::MakeDuet("https://videos.example/partner.mp4");
  const auto maker = UIMakeVideo::Existing();
  const auto partner = maker->Object()->AddComponent<PartnerStandIn>();
  partner->file = clips / "partner.mp4";
  driver.Step(2);
  const auto panel = UIMakeVideo_recordVideo::instance();
  const auto capture = panel->Object()->Child<UIMakeVideo_recoredControlUI>("recoredControlUI");
  EXPECT_FALSE(panel->Object()->Child("btn_selectSnd")->ActiveSelf());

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
  EXPECT_THAT(partner->heard, ElementsAre("start", "pause"));
}

}  // namespace
}  // namespace Trovi
