#include <cmath>

#include <gmock/gmock.h>

#include "core/tests/frame_test.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "platform/files.h"
#include "platform/microphone.h"
#include "support/probe_file.h"
#include "video_maker/ffmpeg/ffmpeg_command_wrapper.h"
#include "video_maker/record/record_controls.h"
#include "video_maker/record/ui_make_video_record_video.h"
#include "video_maker/shell/maker_links.h"
#include "video_maker/shell/ui_make_video.h"
#include "video_maker/sound/ui_make_video_popup_select_snd.h"
#include "video_maker/sound/ui_make_video_popup_volume_control.h"
#include "video_maker/tests/maker_needs.h"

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
    RegisterMakerAndItsNeeds();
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
  std::vector<float> removedAt;
  panel->OnRemovePreSegment.Add(this, [&](float seconds) { removedAt.push_back(seconds); });
  timeBar->DeletePrevSegment();  // while the 1X file is still on its way
  WaitForFiles();
  driver.Step(2);
  EXPECT_THAT(Speeds(), ElementsAre(2));
  // Told in output time, where the duet's partner video resumes: half a second at 2X is a quarter of one.
  ASSERT_EQ(removedAt.size(), 1u);
  EXPECT_NEAR(removedAt.front(), 0.25, 0.02);
  EXPECT_THAT(log->states, ElementsAre(RecordState::RECORDING, RecordState::PAUSE_RECORD, RecordState::READY_RECORD,
                                       RecordState::RECORDING, RecordState::PAUSE_RECORD, RecordState::READY_RECORD));
  const auto files = platform::Files::List(UIMakeVideo_recordVideo::GetRecordSegmentVideoDirectoryPath());
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files.front().path, panel->GetRecordSegmentFileInfo().front().s_filePath);
}

// A stop made while the last segment's file is still being finished waits for that file, then combines it.
TEST_F(RecordPanelTest, AStopRightAfterAPauseWaitsForTheLastFile) {
  capture->StartRecord();
  driver.Wait(0.5);
  capture->PauseRecord();
  capture->StopRecord();
  ASSERT_GT(panel->PendingFiles(), 0);
  driver.WaitUntil([&] { return maker->currentState() == UIMakeVideo::SCENE_STATE::VIEW_RECORD_VIDEO; }, 60);
  EXPECT_EQ(panel->GetRecordSegmentFileInfo().size(), 1u);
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
  // The mark stands where the fill had reached when the second segment began.
  ASSERT_EQ(timeBar->Parts().size(), 2u);
  const float reached = timeBar->Parts()[1].f_startTimebarRatio;
  const auto mark = panel->Object()->Find("divideLine_0");
  ASSERT_TRUE(mark);
  const Rect bar = panel->Object()->Find("progressbar_record")->Require<RectTransform>()->ScreenRect();
  EXPECT_NEAR(mark->Require<RectTransform>()->ScreenRect().Center().x, bar.x + bar.width * reached, 0.5);

  timeBar->DeletePrevSegment();
  driver.Wait(0.6);
  EXPECT_NEAR(timeBar->f_curRecordTime, 2, 0.05);
  EXPECT_NEAR(timeBar->BarValue(), 2.0 / 30, 0.01);
  EXPECT_FALSE(done->ActiveSelf());
  EXPECT_EQ(timeBar->MarkCount(), 0);
  EXPECT_EQ(panel->GetRecordSegmentFileInfo().size(), 1u);
}

// At 0.5X the bar is full after 15 real seconds: the time-out pauses, stops and combines.
// A stop that still waits for the last segment's file ends with a reset: nothing is combined once the file comes.
TEST_F(RecordPanelTest, AResetWhileTheStopWaitsForTheLastFileCombinesNothing) {
  const auto volumes = maker->popup_volumeControl->GetComponent<UIMakeVideo_popupVolumeControl>();
  volumes->ChangeSndTrackVolume(0.25f);
  Record(0.5);
  capture->StopRecord();
  ASSERT_EQ(panel->PendingFiles(), 1);
  panel->Reset();
  driver.WaitForIdle();
  EXPECT_EQ(panel->curRecordState(), RecordState::READY_RECORD);
  EXPECT_EQ(maker->currentState(), UIMakeVideo::SCENE_STATE::RECORD_VIDEO);
  EXPECT_TRUE(panel->GetRecordSegmentFileInfo().empty());
  EXPECT_EQ(UIMakeVideo_popupVolumeControl::f_trackVolume(), 1);  // the next recording starts at full volume
}

TEST_F(RecordPanelTest, ShowingThePanelAgainStopsATrackLeftPlayingAtTheChosenVolume) {
  const auto track = UIMakeVideo_popupSelectSnd::BackgroundSource();
  track->SetClip(std::make_shared<AudioClip>(
      AudioClip::Samples{.values = std::vector<int16_t>(44100 * 2, 8192), .channels = 2, .rate = 44100}, "tone"));
  track->SetVolume(0.5f);
  track->Play();
  ASSERT_TRUE(track->IsPlaying());
  panel->LaunchPanel(true, false);
  EXPECT_FALSE(track->IsPlaying());
  EXPECT_EQ(track->Volume(), UIMakeVideo_popupVolumeControl::f_trackVolume());
}

// The sound popup's exit leaves the previewed sound paused over the record panel; the next segment plays it again.
TEST_F(RecordPanelTest, ClosingTheSoundPopupPausesTheTrackItLeftPlaying) {
  const auto track = UIMakeVideo_popupSelectSnd::BackgroundSource();
  track->SetClip(std::make_shared<AudioClip>(
      AudioClip::Samples{.values = std::vector<int16_t>(44100 * 2, 8192), .channels = 2, .rate = 44100}, "tone"));
  track->Play();
  ASSERT_TRUE(maker->popup_selectSnd);
  maker->popup_selectSnd->DispatchEvent(UIMakeVideo_popupBase::S_CLOSE_MAKEVIDEO_POPUP_PANEL);
  EXPECT_FALSE(track->IsPlaying());
}

// The speed tool among the camera's tools puts the selector away and brings it back.
TEST_F(RecordPanelTest, TheSpeedToolHidesAndShowsTheSpeedSelector) {
  const Ref<SceneObject> selector = speeds->Object();
  driver.WaitUntil([&] { return selector->ActiveSelf() && selector->Opacity() == 1; });
  driver.Tap("btn_recordSpeed");
  driver.WaitUntil([&] { return !selector->ActiveSelf(); });
  driver.Tap("btn_recordSpeed");
  driver.WaitUntil([&] { return selector->ActiveSelf() && selector->Opacity() == 1; });
}

TEST_F(RecordPanelTest, AFullBarEndsTheRecordingAndCombines) {
  ChooseSpeed(1);
  capture->StartRecord();
  driver.WaitUntil([&] { return timeBar->b_timeoutFlag; }, 20);
  EXPECT_NEAR(timeBar->f_curRecordTime, 15, 0.05);
  driver.WaitUntil([&] { return maker->currentState() == UIMakeVideo::SCENE_STATE::VIEW_RECORD_VIDEO; }, 120);
  EXPECT_NEAR(ProbeFile(UIMakeVideo_recordVideo::GetRecordVideoFilePath()).videoSeconds, 30, 0.1);

  // Back from the preview, the full clip's done button is there to take it on again.
  maker->GotoPrevPanel();
  driver.WaitUntil([&] { return maker->currentState() == UIMakeVideo::SCENE_STATE::RECORD_VIDEO; });
  EXPECT_TRUE(panel->Object()->Child("btn_minimumRecordTimeIcon")->ActiveSelf());
}

}  // namespace
}  // namespace Trovi

namespace Trovi {
namespace {

using CaptureType = UIMakeVideo_recoredControlUI::CAPTURE_TYPE;

// The strip can be dragged to hold mode, and again after the panel was reset, which used to stop the drag watcher.
TEST_F(RecordPanelTest, TheModeStripFollowsAFingerEvenAfterAReset) {
  EXPECT_EQ(capture->curCaptureType(), CaptureType::TAB);
  driver.Drag("btn_captureTab", {-220, 0}, 12);
  driver.Wait(1);
  EXPECT_EQ(capture->curCaptureType(), CaptureType::LONGPRESS);
  const auto strip = panel->Object()->Child("tran_captureType");
  EXPECT_NEAR(strip->LocalPosition().x, capture->HoldModePosition().x, 1);

  capture->Reset();
  driver.Drag("btn_captureLongPress", {220, 0}, 12);
  driver.Wait(1);
  EXPECT_EQ(capture->curCaptureType(), CaptureType::TAB);
  EXPECT_NEAR(strip->LocalPosition().x, capture->TapModePosition().x, 1);
}

// A mode asked for by a button glides the strip to tap mode's place for tap mode and to hold mode's for any other,
// no mode included, whose labels keep their colours.
TEST_F(RecordPanelTest, AButtonsModeChangeGlidesTheStripForEveryModeButTap) {
  const auto strip = panel->Object()->Child("tran_captureType");
  const auto tapLabel = panel->Object()->Child("btn_captureTab")->Child<Text>("label");
  const Color tapColour = tapLabel->GetColor();
  capture->ChangeCaptureType(CaptureType::NONE, true);
  EXPECT_EQ(capture->dragChangeTypeState(), UIMakeVideo_recoredControlUI::DRAG_STATE::NONE);
  driver.WaitUntil(
      [&] { return capture->dragChangeTypeState() == UIMakeVideo_recoredControlUI::DRAG_STATE::READY_DRAG; });
  EXPECT_NEAR(strip->LocalPosition().x, capture->HoldModePosition().x, 1);
  EXPECT_EQ(tapLabel->GetColor(), tapColour);
}

TEST_F(RecordPanelTest, InHoldModeTheFingerDownRecordsAndLiftingItPauses) {
  capture->ChangeCaptureType(CaptureType::LONGPRESS, true);
  driver.Wait(0.6);
  const Ref<SceneObject> button = panel->Object()->Child("btn_startCapture");
  driver.Drag("btn_startCapture", {0, 0}, 60);
  WaitForFiles();
  EXPECT_THAT(log->states, ElementsAre(RecordState::RECORDING, RecordState::PAUSE_RECORD, RecordState::READY_RECORD));
  EXPECT_EQ(panel->GetRecordSegmentFileInfo().size(), 1u);

  // After the stop, holding does nothing until the panel is reset.
  capture->StopRecord();
  driver.WaitUntil([&] { return maker->currentState() == UIMakeVideo::SCENE_STATE::VIEW_RECORD_VIDEO; }, 60);
  maker->GotoPrevPanel();
  driver.Wait(1);
  EXPECT_EQ(panel->GetRecordSegmentFileInfo().size(), 1u);  // back from the preview, the segments are kept
  EXPECT_FALSE(capture->IsCompleted());
}

}  // namespace
}  // namespace Trovi

namespace Trovi {
namespace {

// A segment file gone before the join: the player is told, stays on the record panel, and can record on.
TEST_F(RecordPanelTest, AFailedJoinLeavesThePlayerRecordingOn) {
  Record(1);
  WaitForFiles();
  Record(1);
  WaitForFiles();
  platform::Files::Remove(panel->GetRecordSegmentFileInfo().front().s_filePath);
  capture->StopRecord();
  driver.WaitForText("영상을 준비중에 오류가 있습니다");
  driver.Tap("Yes_Btn");
  EXPECT_EQ(maker->currentState(), UIMakeVideo::SCENE_STATE::RECORD_VIDEO);
  EXPECT_FALSE(platform::Files::Exists(UIMakeVideo_recordVideo::GetRecordVideoFilePath()));
  EXPECT_FALSE(capture->IsCompleted());
  Record(1);
  WaitForFiles();
  EXPECT_EQ(panel->GetRecordSegmentFileInfo().size(), 3u);
}

TEST_F(RecordPanelTest, ClosingWithSegmentsAsksFirst) {
  Record(0.5);
  WaitForFiles();
  driver.Tap("btn_close");
  driver.WaitForText("녹화를 종료 하시겠습니까?");
  driver.Tap("No_Btn");
  EXPECT_TRUE(maker->IsOpen());
  EXPECT_EQ(panel->GetRecordSegmentFileInfo().size(), 1u);
  driver.Tap("btn_close");
  driver.Tap("Yes_Btn");
  driver.Wait(0.3);
  EXPECT_FALSE(UIMakeVideo::IsActive());
}

}  // namespace
}  // namespace Trovi

namespace Trovi {
namespace {

// A phone without a microphone still records a sound track, of silence, so that every join has sound to join.
TEST_F(RecordPanelTest, WithoutAMicrophoneSegmentsCarrySilence) {
  Provide<platform::Microphone>(nullptr);
  Record(1);
  WaitForFiles();
  const std::string segment = panel->GetRecordSegmentFileInfo().front().s_filePath;
  EXPECT_THAT(ProbeFile(segment).streams, ElementsAre("video", "audio"));
  EXPECT_LT(platform::LoudestSound(segment), -80);
}

TEST_F(RecordPanelTest, TheThumbnailOfARecordingComesFromItsFirstSegment) {
  EXPECT_EQ(UIMakeVideoUtil::GetExtractThumbnailTargetPath(), "");
  Record(0.5);
  WaitForFiles();
  Record(0.5);
  WaitForFiles();
  EXPECT_EQ(UIMakeVideoUtil::GetExtractThumbnailTargetPath(), panel->GetRecordSegmentFileInfo().front().s_filePath);
}

}  // namespace
}  // namespace Trovi

namespace Trovi {
namespace {

// The back key closes the maker even while recording; the segment stops with it and nothing is told afterwards.
TEST_F(RecordPanelTest, TheBackKeyWhileRecordingClosesTheMakerQuietly) {
  capture->StartRecord();
  driver.Wait(0.5);
  driver.Back();
  driver.Wait(1);
  EXPECT_FALSE(UIMakeVideo::IsActive());
  EXPECT_FALSE(driver.SeesText("오류"));
  EXPECT_EQ(UIMakeVideo::makeVideoType(), UIMakeVideo::MAKE_VIDEO_TYPE::SCREEN_CAPTURE);

  // The next maker starts with an empty segment folder.
  const auto next = UIMakeVideo::GetInstance();
  next->LaunchPanel(true);
  driver.Step(2);
  EXPECT_TRUE(platform::Files::List(UIMakeVideo_recordVideo::GetRecordSegmentVideoDirectoryPath()).empty());
}

}  // namespace
}  // namespace Trovi

namespace Trovi {
namespace {

// The sound popup's choice as the record panel sees it.
struct SoundStandIn final : Component, MakerSoundChoice {
  bool IsSelectedBGSnd() const override { return chosen; }
  const Bytes& ChosenSoundBytes() const override { return bytes; }
  void PlayChosenFrom(float seconds) override { heard.push_back("play " + std::to_string(static_cast<int>(seconds))); }
  void StopChosen() override { heard.push_back("stop"); }

  bool chosen = false;
  Bytes bytes{'I', 'D', '3'};
  std::vector<std::string> heard;
};

// A segment over a chosen sound keeps that flag and records silence in place of the voice, whatever is chosen before
// its file comes; the chosen sound plays along while it records.
TEST_F(RecordPanelTest, ASegmentKeepsTheSoundChoiceOfItsStart) {
  const auto sound = maker->Object()->AddComponent<SoundStandIn>();
  sound->chosen = true;
  capture->StartRecord();
  driver.Wait(1);
  EXPECT_TRUE(maker->IsPossibleBGSndAfterRemoteSndDownload());  // a sound that arrives now may play along
  capture->PauseRecord();
  sound->chosen = false;  // before the file is in
  WaitForFiles();
  Record(1);
  WaitForFiles();
  const auto& segments = panel->GetRecordSegmentFileInfo();
  ASSERT_EQ(segments.size(), 2u);
  EXPECT_TRUE(segments[0].b_selectedTrackBG);
  EXPECT_FALSE(segments[1].b_selectedTrackBG);
  EXPECT_TRUE(panel->IsVoiceRecordSegment());
  EXPECT_LT(platform::LoudestSound(segments[0].s_filePath), -80);
  EXPECT_GT(platform::LoudestSound(segments[1].s_filePath), -60);
  EXPECT_THAT(sound->heard, ElementsAre("play 0", "stop", "stop"));
  EXPECT_FALSE(maker->IsPossibleBGSndAfterRemoteSndDownload());

  sound->chosen = true;
  std::string written;
  panel->MakeBGAudioFile({this, [&](bool success, std::string path) {
                            EXPECT_TRUE(success);
                            written = path;
                          }});
  EXPECT_EQ(platform::Files::Read(written), sound->bytes);
}

// The upload's music merge has the record panel write the chosen sound: a file that cannot be written is logged there,
// and the encode fails rather than going out without the sound.
TEST_F(RecordPanelTest, AChosenSoundThatCannotBeWrittenFailsTheEncodeAndIsLogged) {
  const auto sound = maker->Object()->AddComponent<SoundStandIn>();
  sound->chosen = true;
  Record(1);
  WaitForFiles();
  platform::Files::CreateFolder(UIMakeVideo_recordVideo::GetBGAudioFilePath());  // in the file's way
  std::optional<bool> encoded;
  const std::string source = panel->GetRecordSegmentFileInfo().front().s_filePath;
  FFmpegCommandWrapper::instance()->EncodeVideo(
      {.s_targetPath = source,
       .s_audioFilePath = UIMakeVideo_recordVideo::GetBGAudioFilePath(),
       .f_trimRightTime = 1,
       .i_sizeW = 160,
       .i_sizeH = 288,
       .s_tempOutputPath = FFmpegCommandWrapper::GetEncodeTempVideoFilePath("encodeVideo"),
       .s_outputPath = FFmpegCommandWrapper::GetEncodeTempVideoFilePath("upload")},
      {this, [&](bool success, std::string) { encoded = success; }});
  driver.WaitUntil([&] { return encoded.has_value(); }, 60);
  EXPECT_FALSE(*encoded);
  EXPECT_TRUE(driver.Logged("UIMakeVideo_recordVideo>MakeBGAudioFile"));
}

}  // namespace
}  // namespace Trovi

namespace Trovi {
namespace {

// A pause fades the buttons back in to their own opacity, even when it comes while an earlier pause's fade still runs.
TEST_F(RecordPanelTest, APauseDuringTheButtonsFadeStillBringsThemBackWhole) {
  const Ref<SceneObject> topRight = panel->Object()->Find("obj_topRightBtns");
  Record(0.5);
  WaitForFiles();
  ASSERT_LT(topRight->Opacity(), 0.9f);  // the first fade is under way
  Record(0.2);
  WaitForFiles();
  driver.WaitUntil([&] { return topRight->Opacity() > 0.99f; }, 10);

  // The album button, hidden while its fade ran, comes back whole once no segment is left.
  const Ref<SceneObject> album = panel->Object()->Find("btn_myAlbum");
  timeBar->DeletePrevSegment();
  timeBar->DeletePrevSegment();
  driver.WaitUntil([&] { return album->ActiveSelf() && album->Opacity() > 0.99f; }, 10);
}

}  // namespace
}  // namespace Trovi

namespace Trovi {
namespace {

// Keeps the speeds the selector tells and counts the stop requests the capture button makes.
struct ControlLog : Component {
  void Speed(const ChangeRecordSpeedEvent& event) { speeds.push_back(event.f_recordSpeed); }
  void Stop() { ++stops; }
  std::vector<float> speeds;
  int stops = 0;
};

// Pressing the speed already chosen tells nothing; a reset tells 1X even when it is chosen.
TEST_F(RecordPanelTest, OnlyANewSpeedOrAResetIsTold) {
  const auto heard = panel->Object()->AddComponent<ControlLog>();
  speeds->AddEventListener(UIMakeVideo_recordSpeedUI::S_CHANGE_RECORD_SPEED, heard, &ControlLog::Speed);
  ChooseSpeed(2);  // 1X, already chosen
  ChooseSpeed(4);
  speeds->Reset();
  driver.WaitUntil([&] { return heard->speeds.size() == 2; });
  EXPECT_THAT(heard->speeds, ElementsAre(3, 1));
  EXPECT_EQ(panel->GetCurrentSegmentRecordSpeed(), 1);
  // The highlight comes to rest over the chosen button.
  const auto highlight = speeds->Object()->Child("img_activeSlectRect")->Require<RectTransform>();
  const auto oneX = speeds->Object()->Find("btn_speed_2")->Require<RectTransform>();
  driver.WaitUntil([&] {
    const Vector2 apart = highlight->ScreenRect().Center() - oneX->ScreenRect().Center();
    return std::abs(apart.x) < 0.5f && std::abs(apart.y) < 0.5f;
  });
}

// Done right after a deletion, with a segment left, joins what is left without another stop request.
TEST_F(RecordPanelTest, DoneRightAfterADeletionCombinesWhatIsLeft) {
  const auto heard = panel->Object()->AddComponent<ControlLog>();
  capture->AddEventListener(UIMakeVideo_recoredControlUI::S_STOP_RECORD_VIDEO, heard, &ControlLog::Stop);
  Record(1);
  WaitForFiles();
  Record(1);
  WaitForFiles();
  timeBar->DeletePrevSegment();
  driver.Step();
  timeBar->ClickDone();
  // No stop turned the capture controls off: the combine does, so that no segment starts under it.
  EXPECT_FALSE(panel->Object()->Find<Button>("btn_startCapture")->Enabled());
  driver.WaitUntil([&] { return maker->currentState() == UIMakeVideo::SCENE_STATE::VIEW_RECORD_VIDEO; }, 60);
  EXPECT_EQ(heard->stops, 0);
  EXPECT_EQ(panel->GetRecordSegmentFileInfo().size(), 1u);
}

}  // namespace
}  // namespace Trovi

namespace Trovi {
namespace {

// Hidden while it records, the panel pauses its segment. Shown again, the capture button's reset asks for that pause
// once more; the panel stays ready, so that a stop combines at once rather than waiting out its time-out.
TEST_F(RecordPanelTest, APanelPausedByHidingIsReadyWhenShownAgain) {
  capture->StartRecord();
  driver.Wait(0.5);
  panel->Object()->SetActive(false);
  EXPECT_EQ(panel->curRecordState(), RecordState::PAUSE_RECORD);
  ASSERT_TRUE(driver.WaitInRealTime([&] { return panel->PendingFiles() == 0; }));
  panel->LaunchPanel(true, false);
  EXPECT_EQ(panel->curRecordState(), RecordState::READY_RECORD);
  capture->StopRecord();
  driver.WaitUntil([&] { return maker->currentState() == UIMakeVideo::SCENE_STATE::VIEW_RECORD_VIDEO; }, 60);
  EXPECT_EQ(panel->GetRecordSegmentFileInfo().size(), 1u);
}

// A stop whose last file never comes gives up after 30 s: it tells the player, sends the video log and empties the
// panel, whose segment then goes with its file.
TEST_F(RecordPanelTest, AStopWaitingInVainForTheLastFileEmptiesThePanel) {
  Record(0.5);
  WaitForFiles();
  ChooseSpeed(4);  // 3X, so that the bar is far from full when the stop gives up
  capture->StartRecord();
  capture->StopRecord();  // with no pause before it, no file is on its way
  driver.Wait(29);
  EXPECT_FALSE(driver.SeesText("영상 파일 생성에 실패했습니다"));
  driver.WaitForText("영상 파일 생성에 실패했습니다! 다시 시도해 주세요", 5);
  EXPECT_TRUE(SceneObject::FindAnywhere("DownloadThreadInfo_WriteVideoLog"));
  EXPECT_EQ(panel->curRecordState(), RecordState::READY_RECORD);
  EXPECT_TRUE(panel->GetRecordSegmentFileInfo().empty());
  EXPECT_EQ(maker->currentState(), UIMakeVideo::SCENE_STATE::RECORD_VIDEO);
  EXPECT_FALSE(capture->IsRecording());
  EXPECT_TRUE(driver.WaitInRealTime(
      [&] { return platform::Files::List(UIMakeVideo_recordVideo::GetRecordSegmentVideoDirectoryPath()).empty(); }));
}

}  // namespace
}  // namespace Trovi
