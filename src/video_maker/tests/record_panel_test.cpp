#include <gmock/gmock.h>

#include "core/tests/frame_test.h"
#include "engine/ui/button.h"
#include "feed/module.h"
#include "platform/files.h"
#include "support/probe_file.h"
#include "video_maker/module.h"
#include "video_maker/record/record_controls.h"
#include "video_maker/record/ui_make_video_record_video.h"
#include "video_maker/shell/ui_make_video.h"

namespace Trovi {
namespace {

using platform::ProbeFile;
using testing::ElementsAre;
using RecordState = MakeVideoRecordState;

// Counts the events it hears, and keeps the record states.
struct StateLog : Component {
  void Heard(const ChangeRecordStateEvent& event) { states.push_back(event.recordState); }
  std::vector<RecordState> states;
};

class RecordPanelTest : public FrameTest {
 protected:
  RecordPanelTest() {
    RegisterFeedModule();  // the import popup plays its video in the feed's player
    RegisterVideoMakerModule();
    maker = UIMakeVideo::GetInstance();
    maker->LaunchPanel(true);
    driver.Step(2);
    panel = UIMakeVideo_recordVideo::instance();
    capture = panel->Object()->Child<UIMakeVideo_recoredControlUI>("recoredControlUI");
    timeBar = UIMakeVideo_recordTimeControl::instance();
    speeds = panel->Object()->Child<UIMakeVideo_recordSpeedUI>("recordSpeedUI");
    log = panel->Object()->AddComponent<StateLog>();
    panel->AddEventListener(UIMakeVideo_recordVideo::S_CHANGE_RECORD_STATE, log, &StateLog::Heard);
    driver.Wait(0.2);  // the speed selector's reset
  }

  void ChooseSpeed(int index) { speeds->SelectSpeed(index); }
  void Record(double seconds) {
    capture->StartRecord();
    driver.Wait(seconds);
    capture->PauseRecord();
  }
  void WaitForFiles() {
    driver.WaitUntil(
        [&] { return panel->PendingFiles() == 0 && panel->curRecordState() == RecordState::READY_RECORD; });
  }
  std::vector<float> Speeds() {
    std::vector<float> tags;
    for (const auto& segment : panel->GetRecordSegmentFileInfo()) tags.push_back(segment.f_speed);
    return tags;
  }

  Ref<UIMakeVideo> maker;
  Ref<UIMakeVideo_recordVideo> panel;
  Ref<UIMakeVideo_recoredControlUI> capture;
  Ref<UIMakeVideo_recordTimeControl> timeBar;
  Ref<UIMakeVideo_recordSpeedUI> speeds;
  Ref<StateLog> log;
};

TEST_F(RecordPanelTest, TheRecordingSizeFitsTheBoxAndIsEven) {
  using Size = std::pair<int, int>;
  EXPECT_EQ(UIMakeVideo_recordVideo::FitRecordingSize(1080, 2340), Size(436, 946));
  EXPECT_EQ(UIMakeVideo_recordVideo::FitRecordingSize(1080, 1920), Size(532, 946));
  EXPECT_EQ(UIMakeVideo_recordVideo::FitRecordingSize(1080, 2400), Size(426, 946));
  EXPECT_EQ(UIMakeVideo_recordVideo::FitRecordingSize(1536, 2048), Size(540, 720));
  EXPECT_EQ(UIMakeVideo_recordVideo::FitRecordingSize(720, 1280), Size(532, 946));
  EXPECT_EQ(UIMakeVideo_recordVideo::FitRecordingSize(301, 500), Size(302, 500));
}

// A segment keeps the speed chosen when it started, and a start or a deletion asked for while the last file is still
// being finished waits for it.
TEST_F(RecordPanelTest, SegmentsKeepTheirOwnSpeedAndWaitForTheFileBeforeThem) {
  ChooseSpeed(3);  // 2X
  driver.Step();
  capture->StartRecord();
  driver.Wait(0.5);
  capture->PauseRecord();
  ChooseSpeed(2);  // 1X, before the 2X file is in
  capture->StartRecord();
  EXPECT_EQ(panel->curRecordState(), RecordState::PAUSE_RECORD);
  driver.WaitUntil([&] { return panel->curRecordState() == RecordState::RECORDING; });
  EXPECT_THAT(Speeds(), ElementsAre(2));
  driver.Wait(0.5);
  capture->PauseRecord();
  timeBar->DeletePrevSegment();  // while the 1X file is still on its way
  WaitForFiles();
  driver.Step(2);
  EXPECT_THAT(Speeds(), ElementsAre(2));
  EXPECT_THAT(log->states, ElementsAre(RecordState::RECORDING, RecordState::PAUSE_RECORD, RecordState::READY_RECORD,
                                       RecordState::RECORDING, RecordState::PAUSE_RECORD, RecordState::READY_RECORD));
  const auto files = platform::Files::List(UIMakeVideo_recordVideo::GetRecordSegmentVideoDirectoryPath());
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files.front().path, panel->GetRecordSegmentFileInfo().front().s_filePath);
}

TEST_F(RecordPanelTest, ThreeSpeedsCombineIntoOneClipOfTheirOutputLength) {
  ChooseSpeed(1);  // 0.5X
  Record(1);
  WaitForFiles();
  ChooseSpeed(2);
  Record(1);
  WaitForFiles();
  ChooseSpeed(3);  // 2X
  Record(1.5);
  WaitForFiles();
  // What the speeds give: each segment's recorded time, as the time bar counted it, over its speed.
  double expected = 0;
  float before = 0;
  for (const auto& segment : panel->GetRecordSegmentFileInfo()) {
    EXPECT_THAT(ProbeFile(segment.s_filePath).streams, ElementsAre("video", "audio"));
    expected += (segment.f_endSegmentTime - before) / segment.f_speed;
    before = segment.f_endSegmentTime;
  }
  capture->StopRecord();
  driver.WaitUntil([&] { return maker->currentState() == UIMakeVideo::SCENE_STATE::VIEW_RECORD_VIDEO; }, 60);
  const auto clip = ProbeFile(UIMakeVideo_recordVideo::GetRecordVideoFilePath());

  EXPECT_THAT(clip.streams, ElementsAre("video", "audio"));
  EXPECT_NEAR(clip.videoSeconds, expected, 0.1);
}

}  // namespace
}  // namespace Trovi

namespace Trovi {
namespace {

TEST_F(RecordPanelTest, TheTimeBarCountsOutputTimeMarksSegmentsAndOffersDoneAfterThreeSeconds) {
  const auto done = panel->Object()->Child("btn_minimumRecordTimeIcon");
  Record(2);
  WaitForFiles();
  EXPECT_NEAR(timeBar->f_curRecordTime, 2, 0.05);
  EXPECT_FALSE(done->ActiveSelf());
  ChooseSpeed(1);  // 0.5X: twice as fast through the bar
  Record(1.5);
  WaitForFiles();
  EXPECT_NEAR(timeBar->f_curRecordTime, 3.5, 0.05);
  EXPECT_NEAR(timeBar->f_curRecordTimeWithTimeScale, 5, 0.1);
  EXPECT_NEAR(timeBar->BarValue(), 5.0 / 30, 0.01);
  EXPECT_TRUE(done->ActiveSelf());
  EXPECT_EQ(timeBar->MarkCount(), 1);
  EXPECT_TRUE(panel->Object()->Find("divideLine_0"));

  timeBar->DeletePrevSegment();
  driver.Wait(0.6);
  EXPECT_NEAR(timeBar->f_curRecordTime, 2, 0.05);
  EXPECT_NEAR(timeBar->BarValue(), 2.0 / 30, 0.01);
  EXPECT_FALSE(done->ActiveSelf());
  EXPECT_EQ(timeBar->MarkCount(), 0);
  EXPECT_EQ(panel->GetRecordSegmentFileInfo().size(), 1u);
}

// At 0.5X the bar is full after 15 real seconds: the time-out pauses, stops and combines.
TEST_F(RecordPanelTest, AFullBarEndsTheRecordingAndCombines) {
  ChooseSpeed(1);
  capture->StartRecord();
  driver.WaitUntil([&] { return timeBar->b_timeoutFlag; }, 20);
  EXPECT_NEAR(timeBar->f_curRecordTime, 15, 0.05);
  driver.WaitUntil([&] { return maker->currentState() == UIMakeVideo::SCENE_STATE::VIEW_RECORD_VIDEO; }, 120);
  EXPECT_NEAR(ProbeFile(UIMakeVideo_recordVideo::GetRecordVideoFilePath()).videoSeconds, 30, 0.1);
}

}  // namespace
}  // namespace Trovi
