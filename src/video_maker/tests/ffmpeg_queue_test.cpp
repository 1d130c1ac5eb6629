#include <fstream>

#include <gmock/gmock.h>

#include "core/overlay/message_box.h"
#include "core/popup/ui_notice_popup.h"
#include "core/tests/frame_test.h"
#include "engine/base/per_run.h"
#include "engine/base/text.h"
#include "net/data_module/download_thread_info.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/process.h"
#include "support/probe_file.h"
#include "support/test_clips.h"
#include "video_maker/ffmpeg/command_lines.h"
#include "video_maker/ffmpeg/ffmpeg_command_wrapper.h"
#include "video_maker/record/ui_make_video_record_video.h"
#include "video_maker/shell/maker_links.h"
#include "video_maker/shell/maker_notice.h"
#include "video_maker/shell/ui_make_video.h"
#include "video_maker/tests/maker_needs.h"

namespace Trovi {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
namespace Lines = FFmpegCommands;

struct MakerClips : TestClips {
  MakerClips() {
    Make("one.mp4",
         "-f lavfi -i testsrc2=size=160x288:rate=30:duration=2 -f lavfi -i sine=frequency=440:duration=2 "
         "-c:v libx264 -pix_fmt yuv420p -c:a aac -shortest");
    Make("two.mp4",
         "-f lavfi -i testsrc2=size=160x288:rate=30:duration=1 -f lavfi -i sine=frequency=660:duration=1 "
         "-c:v libx264 -pix_fmt yuv420p -c:a aac -shortest");
    Make("long.mp4",
         "-f lavfi -i testsrc2=size=160x288:rate=30:duration=5 -f lavfi -i sine=frequency=330:duration=5 "
         "-c:v libx264 -pix_fmt yuv420p -c:a aac -shortest");
    Make("mute.mp4", "-f lavfi -i testsrc2=size=160x288:rate=30:duration=5 -c:v libx264 -pix_fmt yuv420p");
    Make("short.mp4", "-f lavfi -i testsrc2=size=160x288:rate=30:duration=0.5 -c:v libx264 -pix_fmt yuv420p");
    Make("music.mp3", "-f lavfi -i sine=frequency=880:duration=1 -c:a libmp3lame");
    Make("mark.png", "-f lavfi -i color=c=blue:size=32x32 -frames:v 1");
    Make("vp8.webm", "-f lavfi -i testsrc2=size=160x288:rate=30:duration=1 -c:v libvpx");
    Write("broken.mp4", std::string(4096, '\x5a'));
  }
};

class FFmpegQueueTest : public FrameTest {
 protected:
  FFmpegQueueTest() {
    queue = SceneObject::Create("FFmpeg")->AddComponent<FFmpegCommandWrapper>();
    // Segments in a folder whose name holds a blank and an apostrophe.
    Files::CreateFolder(Segment(""));
    Files::Copy(clips / "one.mp4", Segment("one.mp4"));
    Files::Copy(clips / "two.mp4", Segment("two.mp4"));
  }

  // A completion that keeps what it heard.
  FFmpegCommandWrapper::Completion Keep(std::string name) {
    return {this, [this, name](bool success, const std::string& message) {
              heard.push_back(name + (success ? ":ok" : ":failed"));
              messages.push_back(message);
            }};
  }
  void WaitForQueue() {
    driver.WaitUntil([&] { return !queue->IsProceeding() && queue->QueuedJobs() == 0; }, 60);
    driver.WaitForIdle();
  }
  std::string Out(const std::string& name) { return work / name; }
  // Where the open notice is drawn, against the maker's own notices, which stand above the maker.
  int NoticeOrder() const { return SceneObject::FindAnywhere<UINoticePopUp>()->SortOrder(); }
  int MakerNoticeOrder() {
    ShowMakerNotice("참고");
    driver.WaitFor("참고");
    return NoticeOrder();
  }
  std::string Segment(const std::string& name) { return Files::Combine(work / "a b'c", name); }

  MakerClips clips;
  TempFolder work;
  Ref<FFmpegCommandWrapper> queue;
  std::vector<std::string> messages;
};

// The upload's encode in a maker with a background sound chosen, which its record panel writes for the merge.
class FFmpegMusicTest : public FFmpegQueueTest {
 protected:
  FFmpegMusicTest() {
    RegisterMakerAndItsNeeds();
    const auto maker = UIMakeVideo::GetInstance();
    maker->LaunchPanel(true);
    driver.WaitUntil([] { return bool(UIMakeVideo_recordVideo::instance()); });
    music = maker->Object()->AddComponent<ChosenTrack>();
    music->bytes = Files::Read(clips / "music.mp3");
  }

  // Encodes the window of the clip, with the music, to upload.mp4.
  void EncodeToUpload(const std::string& source, float trimStart, float trimEnd) {
    queue->EncodeVideo({.s_targetPath = source,
                        .s_audioFilePath = Out("bgAudio.mp3"),
                        .f_trimLeftTime = trimStart,
                        .f_trimRightTime = trimEnd,
                        .i_sizeW = 160,
                        .i_sizeH = 288,
                        .s_tempOutputPath = Out("makeVideo_encodeVideo.mp4"),
                        .s_outputPath = Out("upload.mp4")},
                       Keep("encode"));
    WaitForQueue();
  }

  Ref<ChosenTrack> music;
};

// The duet's partner as the maker's link hands it over: its copy comes in when the test says.
struct LatePartner final : Component, MakerDuetPartner {
  void LaunchPanel(bool) override {}
  std::string PartnerVideoFile() const override { return arrived ? file : ""; }
  void ChkRemoveDownloadVideo(Callback<void(bool, std::string)> ready) override {
    if (arrived) return ready(true, file);
    waiting = std::move(ready);
  }
  bool PartnerHasSound() const override { return sound; }
  void Arrive(bool downloaded) {
    arrived = downloaded;
    if (waiting) std::exchange(waiting, nullptr)(downloaded, downloaded ? file : "");
  }

  std::string file;
  bool sound = true;
  bool arrived = false;
  Callback<void(bool, std::string)> waiting;
};

// A duet maker whose working video is recorded and whose partner's copy has not come in yet.
class FFmpegDuetTest : public FFmpegQueueTest {
 protected:
  FFmpegDuetTest() {
    RegisterMakerAndItsNeeds();
    UIMakeVideo::ChangeMakeVideoType(UIMakeVideo::MAKE_VIDEO_TYPE::RECORD_DUET);
    const auto maker = UIMakeVideo::GetInstance();
    partner = maker->Object()->AddComponent<LatePartner>();
    partner->file = Segment("two.mp4");
    maker->LaunchPanel(true);
    driver.WaitUntil([] { return bool(UIMakeVideo_recordVideo::instance()); });
    const std::string own = UIMakeVideo_recordVideo::GetRecordVideoFilePath();
    Files::CreateFolder(Files::FolderOf(own));
    Files::Copy(clips / "long.mp4", own);
  }

  Ref<LatePartner> partner;
};

TEST(FFmpegCommandsTest, TimesAndGraphsAreWrittenAsFFmpegReadsThem) {
  EXPECT_EQ(Lines::TimeText(2.7F), "00:00:02");
  EXPECT_EQ(Lines::TimeText(75.5F), "00:01:15");
  EXPECT_EQ(Lines::TimeText(0.4F), "00:00:00.400");
  EXPECT_EQ(Lines::ConcatGraph(2, true), "[0:v:0] [0:a:0] [1:v:0] [1:a:0] concat=n=2:v=1:a=1 [v] [a]");
  EXPECT_EQ(Lines::ConcatGraph(1, false), "[0:v:0] concat=n=1:v=1 [v]");
  EXPECT_THROW(Lines::EncodeForUpload("/a.mp4", 3, 3, 2, 2, "/b.mp4"), std::invalid_argument);
  EXPECT_EQ(Lines::Joined(Lines::JoinListed("/s/AppendInputFiles.txt", "/s/joined.mp4")),
            "-f concat -safe 0 -i /s/AppendInputFiles.txt -c copy /s/joined.mp4 -y");
}

// The seek and the length, in whole seconds; a start under one second seeks from the clip's start.
TEST(FFmpegCommandsTest, TheUploadWindowDropsFractionsOfASecond) {
  const struct {
    float start, end;
    std::string seek, length;
  } windows[] = {
      {0, 30, "00:00:00", "00:00:30"}, {2.7F, 14.2F, "00:00:02", "00:00:11"}, {0.5F, 10.5F, "00:00:00", "00:00:10"}};
  for (const auto& window : windows) {
    const auto arguments = Lines::EncodeForUpload("/a.mp4", window.start, window.end, 2, 2, "/b.mp4");
    EXPECT_THAT(std::vector(arguments.begin(), arguments.begin() + 4),
                ElementsAre("-ss", window.seek, "-t", window.length))
        << window.start << " to " << window.end;
  }
}

TEST(FFmpegCommandsTest, SpeedChangeSkipsNormalSegmentsAndWritesOneDecimal) {
  const auto arguments = Lines::SpeedChange(
      {{"/s/0.mp4", 0.3F, "/s/0_resize.mp4"}, {"/s/1.mp4", 1, "/s/1_resize.mp4"}, {"/s/2.mp4", 3, "/s/2_resize.mp4"}},
      true);
  EXPECT_EQ(Lines::Joined(arguments),
            "-i /s/0.mp4 -i /s/2.mp4 -map 0 -filter:v setpts=3.3*PTS,fps=30 -filter:a atempo=0.5 -preset ultrafast -y "
            "/s/0_resize.mp4 -map 1 -filter:v setpts=0.3*PTS,fps=30 -filter:a atempo=2.0 -preset ultrafast -y "
            "/s/2_resize.mp4");
  EXPECT_THAT(Lines::Joined(Lines::SpeedChange({{"/s/0.mp4", 2, "/s/o.mp4"}}, false)),
              testing::Not(HasSubstr("atempo")));
}

TEST(FFmpegCommandsTest, AnOddPathStaysOneAbsoluteArgument) {
  const auto arguments = Lines::AppendFull({{"-x y'z.mp4"}, "out put.mp4"}, true);
  EXPECT_EQ(arguments[1], Files::Absolute("-x y'z.mp4"));
  EXPECT_TRUE(arguments[1].starts_with('/'));
  EXPECT_EQ(arguments[arguments.size() - 2], Files::Absolute("out put.mp4"));
  EXPECT_THAT(Lines::DirectInput(R"(-i "/a b/c.mp4" -y)"), ElementsAre("-i", "/a b/c.mp4", "-y"));
}

TEST_F(FFmpegQueueTest, TheFastJoinListsItsInputsBesideTheFirst) {
  const auto arguments = Lines::AppendFast({{Segment("one.mp4"), Segment("two.mp4")}, Out("joined.mp4")});
  const std::string list = Segment("AppendInputFiles.txt");
  EXPECT_THAT(arguments, ElementsAre("-f", "concat", "-safe", "0", "-i", list, "-c", "copy", "-preset", "ultrafast",
                                     Out("joined.mp4"), "-y"));
  const std::string written = Files::ReadText(list);
  EXPECT_TRUE(written.starts_with("# File with input videos\n"));
  EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 3);
}

TEST_F(FFmpegQueueTest, JobsRunInTurnAndEachCallerHearsItsOwn) {
  queue->AppendVideo({{Segment("one.mp4"), Segment("two.mp4")}, Out("joined.mp4")}, Keep("join"));
  queue->StartExtractMainThumbnail({Segment("one.mp4"), Out("thumb.jpg")}, Keep("thumb"));
  EXPECT_EQ(queue->QueuedJobs(), 2U);
  WaitForQueue();
  EXPECT_THAT(heard, ElementsAre("join:ok", "thumb:ok"));
  const Probe joined = ProbeFile(Out("joined.mp4"));
  EXPECT_THAT(joined.streams, ElementsAre("video", "audio"));
  EXPECT_NEAR(joined.seconds, 3, 0.1);
  EXPECT_TRUE(Files::Exists(Out("thumb.jpg")));
}

// A file name is bytes here, and a name that is not UTF-8 reaches FFmpeg unchanged.
TEST_F(FFmpegQueueTest, AJobsPathsReachFFmpegByteForByte) {
  const std::string folder = work / "\xff\xfe";
  Files::CreateFolder(folder);
  Files::Copy(clips / "one.mp4", Files::Combine(folder, "one.mp4"));
  queue->StartExtractMainThumbnail({Files::Combine(folder, "one.mp4"), Files::Combine(folder, "thumb.jpg")},
                                   Keep("thumb"));
  WaitForQueue();
  EXPECT_THAT(heard, ElementsAre("thumb:ok"));
  EXPECT_TRUE(Files::Exists(Files::Combine(folder, "thumb.jpg")));
}

TEST_F(FFmpegQueueTest, AJoinWithAMissingSegmentFailsAndTheNextJobStillRuns) {
  queue->AppendVideo({{Segment("one.mp4"), Out("gone.mp4")}, Out("joined.mp4")}, Keep("join"));
  queue->StartExtractMainThumbnail({clips / "broken.mp4", Out("thumb.jpg")}, Keep("thumb"));
  queue->StartExtractMainThumbnail({"", Out("thumb.jpg")}, Keep("empty"));
  WaitForQueue();
  EXPECT_THAT(heard, ElementsAre("join:failed", "thumb:failed", "empty:failed"));
  EXPECT_THAT(messages[0], HasSubstr("missing"));
  EXPECT_THAT(messages[1], HasSubstr("Invalid data"));
  EXPECT_EQ(messages[2], "make thumbnail movie target is null !");
  EXPECT_FALSE(Files::Exists(Out("joined.mp4")));
}

// The job's own lines come before its caller hears the end, and the failure's video log after.
TEST_F(FFmpegQueueTest, AFailedJobsCallerHearsItAfterTheJobsOwnStepAndBeforeTheVideoLog) {
  struct Lines : Log::Sink {
    explicit Lines(std::vector<std::string>& heard) : heard(heard) { Log::AddSink(this); }
    ~Lines() override { Log::RemoveSink(this); }
    void OnLine(Log::Level, std::string_view line) override {
      if (line.find("CompleteStartExtractThumbnail") != std::string_view::npos) heard.emplace_back("own step");
    }
    std::vector<std::string>& heard;
  } lines(heard);
  const auto videoLogs = [] { return SceneObject::FindAllAnywhere<DownloadThreadInfo>().size(); };
  // An empty source fails the job before FFmpeg is asked, so all of it happens inside the call.
  queue->StartExtractMainThumbnail({"", Out("thumb.jpg")},
                                   {this, [&](bool, const std::string&) {
                                      heard.push_back(videoLogs() == 0 ? "caller" : "caller after the video log");
                                    }});
  EXPECT_THAT(heard, ElementsAre("own step", "caller"));
  EXPECT_GT(videoLogs(), 0U);
}

// Keeps each form that the app posts, and answers none of them.
struct PostedForms : Http {
  HttpCall Send(HttpRequest request, Done) override {
    forms.push_back(PercentUnescape(request.form));
    return {};
  }
  std::vector<std::string> forms;
};

// A caller that queues its next job from the completion starts it before the failed job's video log is written; the
// log still names the failed job's own command, which here is none, since it failed before FFmpeg was asked.
TEST_F(FFmpegQueueTest, AFailedJobsVideoLogNamesItsOwnCommandWhenItsCallerQueuesTheNext) {
  const auto posted = std::make_shared<PostedForms>();
  Provide<Http>(posted);
  queue->StartExtractMainThumbnail(
      {"", Out("thumb.jpg")}, {this, [this](bool, const std::string&) {
                                 queue->StartExtractMainThumbnail({Segment("one.mp4"), Out("thumb.jpg")}, Keep("next"));
                               }});
  WaitForQueue();
  EXPECT_THAT(heard, ElementsAre("next:ok"));
  driver.WaitUntil([&] { return !posted->forms.empty(); });
  EXPECT_THAT(posted->forms.front(), HasSubstr("header_log=command:__Platform:"));
}

// The clip has no sound of its own, so any sound the upload carries is the music.
TEST_F(FFmpegMusicTest, TheUploadEncodeTrimsAndLaysTheLoopedMusicUnder) {
  EncodeToUpload(clips / "mute.mp4", 1, 4);
  EXPECT_THAT(heard, ElementsAre("encode:ok"));
  const Probe upload = ProbeFile(Out("upload.mp4"));
  EXPECT_THAT(upload.streams, ElementsAre("video", "audio"));
  // The music lasts one second, yet loops under the whole three-second window.
  EXPECT_NEAR(upload.seconds, 3, 0.1);
  EXPECT_FALSE(Files::Exists(Out("makeVideo_encodeVideo.mp4")));
}

TEST_F(FFmpegMusicTest, AFailedMusicMergeFailsTheEncode) {
  EncodeToUpload(clips / "vp8.webm", 0, 1);
  EXPECT_THAT(heard, ElementsAre("encode:failed"));
  EXPECT_FALSE(Files::Exists(Out("upload.mp4")));
}

// The music comes from the server. Bytes that list other files in its place fail the merge, and nothing of the files
// they name reaches the upload.
TEST_F(FFmpegMusicTest, MusicThatListsOtherFilesFailsTheEncode) {
  Files::Copy(clips / "one.mp4", Out("secret.m4a"));
  const std::string lists[] = {"ffconcat version 1.0\nfile secret.m4a\n",
                               "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2.0,\nsecret.m4a\n#EXT-X-ENDLIST\n"};
  for (const std::string& list : lists) {
    heard.clear();
    music->bytes = ToBytes(list);
    EncodeToUpload(clips / "mute.mp4", 0, 2);
    EXPECT_THAT(heard, ElementsAre("encode:failed")) << list;
    EXPECT_FALSE(Files::Exists(Out("upload.mp4"))) << list;
  }
}

// The mix cannot take its place: the player is told why, and the clip does not go out without the chosen music.
TEST_F(FFmpegMusicTest, AMixThatCannotTakeItsPlaceFailsTheEncode) {
  Files::CreateFolder(FFmpegCommandWrapper::GetEncodeTempVideoFilePath("imsiTemp"));
  EncodeToUpload(clips / "mute.mp4", 0, 2);
  EXPECT_THAT(heard, ElementsAre("encode:failed"));
  EXPECT_THAT(driver.TextOf("UINoticePopUp/Message_Text"), HasSubstr("imsiTemp"));
  EXPECT_FALSE(Files::Exists(Out("upload.mp4")));
}

TEST_F(FFmpegQueueTest, AnEncodeOfAMissingSourceTellsThePlayer) {
  queue->EncodeVideo({.s_targetPath = Out("none.mp4"), .f_trimRightTime = 1, .s_outputPath = Out("u.mp4")},
                     Keep("encode"));
  WaitForQueue();
  EXPECT_THAT(heard, ElementsAre("encode:failed"));
  EXPECT_THAT(messages, ElementsAre("인코딩할 파일이 없습니다 !"));
  ASSERT_TRUE(driver.Sees("인코딩할 파일이 없습니다 !"));
  const int order = NoticeOrder();
  EXPECT_EQ(order, MakerNoticeOrder()) << "the notice would be drawn under the maker";
}

// The encoded clip cannot take its place: the player is told why, the caller hears how FFmpeg ended, and the clip
// stays where FFmpeg wrote it.
TEST_F(FFmpegQueueTest, AClipThatCannotTakeItsPlaceIsToldAndTheJobKeepsFFmpegsResult) {
  Files::CreateFolder(Out("upload.mp4"));
  queue->EncodeVideo({.s_targetPath = clips / "long.mp4",
                      .f_trimRightTime = 1,
                      .i_sizeW = 160,
                      .i_sizeH = 288,
                      .s_tempOutputPath = Out("temp.mp4"),
                      .s_outputPath = Out("upload.mp4")},
                     Keep("encode"));
  WaitForQueue();
  EXPECT_THAT(heard, ElementsAre("encode:ok"));
  EXPECT_THAT(driver.TextOf("UINoticePopUp/Message_Text"), HasSubstr(Out("upload.mp4")));
  const int order = NoticeOrder();
  EXPECT_EQ(order, MakerNoticeOrder());
  EXPECT_TRUE(Files::Exists(Out("temp.mp4")));
}

TEST_F(FFmpegQueueTest, AlbumFramesComeInNumberOrderAndAShortClipGivesNone) {
  queue->StartExtractMyalbum({clips / "long.mp4", Out("AlbumImg"), 32, 56}, Keep("long"));
  queue->StartExtractMyalbum({clips / "short.mp4", Out("Short"), 32, 56}, Keep("short"));
  // A frame folder that cannot be made: its reason is shown as the job fails.
  queue->StartExtractMyalbum({clips / "long.mp4", clips / "music.mp3", 32, 56}, Keep("no folder"));
  WaitForQueue();
  EXPECT_THAT(heard, ElementsAre("long:ok", "short:ok", "no folder:failed"));
  EXPECT_TRUE(FFmpegCommandWrapper::AlbumFrames(Out("Short")).empty());
  EXPECT_TRUE(QuarnoMessageBox_new::IsLaunchMessagebox());
  const auto frames = FFmpegCommandWrapper::AlbumFrames(Out("AlbumImg"));
  ASSERT_EQ(frames.size(), 3U);
  EXPECT_EQ(Files::NameOf(frames[0]), "image001.jpg");
  EXPECT_EQ(Files::NameOf(frames[2]), "image003.jpg");
}

// The partner's copy waits in the queue's running duet job, which holds back the jobs behind it, and its looped sound
// then goes under the whole working video.
TEST_F(FFmpegDuetTest, TheDuetJobWaitsForThePartnersCopyAndTakesItsLoopedSound) {
  queue->MergeDuetAudio(Keep("duet"));
  queue->StartExtractMainThumbnail({Segment("one.mp4"), Out("thumb.jpg")}, Keep("thumb"));
  EXPECT_TRUE(queue->IsProceeding());
  EXPECT_FALSE(queue->IsRunning()) << "no command before the partner's copy is in";
  EXPECT_EQ(queue->QueuedJobs(), 2U);
  partner->Arrive(true);
  WaitForQueue();
  EXPECT_THAT(heard, ElementsAre("duet:ok", "thumb:ok"));
  const std::string own = UIMakeVideo_recordVideo::GetRecordVideoFilePath();
  const Probe duet = ProbeFile(own);
  EXPECT_THAT(duet.streams, ElementsAre("video", "audio"));
  EXPECT_NEAR(duet.seconds, 5, 0.15);
  const std::string temporary = FFmpegCommandWrapper::GetEncodeTempVideoFilePath("duetRecord");
  EXPECT_EQ(temporary, Files::Combine(Files::FolderOf(own), "makeVideo_duetRecord.mp4"));
  EXPECT_FALSE(Files::Exists(temporary));
}

TEST_F(FFmpegDuetTest, ASilentPartnerNeedsNoJobAndAFailedDownloadFailsTheJob) {
  partner->sound = false;
  queue->MergeDuetAudio(Keep("silent partner"));
  EXPECT_THAT(heard, ElementsAre("silent partner:ok"));
  EXPECT_EQ(queue->QueuedJobs(), 0U);
  partner->sound = true;
  queue->MergeDuetAudio(Keep("duet"));
  partner->Arrive(false);
  EXPECT_GT(SceneObject::FindAllAnywhere<DownloadThreadInfo>().size(), 0U) << "the failure goes to the video log";
  WaitForQueue();
  EXPECT_THAT(heard, ElementsAre("silent partner:ok", "duet:failed"));
  EXPECT_EQ(messages.back(), "듀엣 영상 다운로드 실패했습니다 !");
}

// A copy that the duet reports in but that is not there is FFmpeg's to refuse: the download itself did not fail.
TEST_F(FFmpegDuetTest, APartnersCopyThatIsGoneFailsOnFFmpegsWord) {
  partner->file = Segment("gone.mp4");
  queue->MergeDuetAudio(Keep("duet"));
  partner->Arrive(true);
  WaitForQueue();
  EXPECT_THAT(heard, ElementsAre("duet:failed"));
  EXPECT_THAT(messages.back(), HasSubstr("No such file"));
}

// The overlay reads the mark's record as it runs: a record changed while the job waits behind another is the one used.
TEST_F(FFmpegQueueTest, AWaitingOverlayTakesTheMarkSetAfterItWasQueued) {
  queue->StartExtractMyalbum({clips / "long.mp4", Out("AlbumImg"), 32, 56}, Keep("frames"));
  FFmpegCommandWrapper::DATA_MERGE_CHALLENGE mark{.s_targetPath = clips / "long.mp4",
                                                  .s_gifPath = Out("no-mark.png"),
                                                  .s_tempOutputPath = Out("makeVideo_challengeMerge.mp4"),
                                                  .s_outputPath = Out("challenge.mp4"),
                                                  .f_xRatio = 0.5F,
                                                  .f_scaleRatio = 0.5F};
  queue->MergeChallengeMark(mark, Keep("overlay"));
  mark.s_gifPath = clips / "mark.png";
  queue->SetChallengeMarkInfo(mark);
  WaitForQueue();
  EXPECT_THAT(heard, ElementsAre("frames:ok", "overlay:ok"));
  EXPECT_THAT(ProbeFile(Out("challenge.mp4")).streams, testing::Contains("video"));
}

TEST_F(FFmpegQueueTest, FrameByFrameWritesOneNumberedFramePerCommand) {
  int started = 0;
  Files::CreateFolder(Out("Frames"));
  queue->ImsiExstractTest({clips / "long.mp4", Out("Frames"), 32, 56}, 3, Keep("frame"), {this, [&] { ++started; }});
  driver.WaitUntil([&] { return heard.size() == 3; }, 60);
  EXPECT_THAT(heard, ElementsAre("frame:ok", "frame:ok", "frame:ok"));
  EXPECT_EQ(started, 3);
  for (const char* name : {"image0.jpg", "image1.jpg", "image2.jpg"})
    EXPECT_TRUE(Files::Exists(Out("Frames") + "/" + name)) << name;
}

TEST_F(FFmpegQueueTest, ACancelledFFmpegEndsAsAFailureAndLeavesNoFile) {
  queue->EncodeVideo({.s_targetPath = clips / "long.mp4",
                      .f_trimRightTime = 5,
                      .i_sizeW = 160,
                      .i_sizeH = 288,
                      .s_tempOutputPath = Out("temp.mp4"),
                      .s_outputPath = Out("upload.mp4")},
                     Keep("encode"));
  driver.WaitUntil([&] { return queue->IsRunning(); });
  queue->Cancel();
  WaitForQueue();
  EXPECT_THAT(heard, ElementsAre("encode:failed"));
  EXPECT_THAT(messages[0], HasSubstr("stopped"));
  EXPECT_FALSE(Files::Exists(Out("upload.mp4")));
}

TEST_F(FFmpegQueueTest, ProgressIsReadFromFFmpegsOwnReports) {
  std::vector<float> ratios;
  queue->cb_progress = {this, [&](float ratio) { ratios.push_back(ratio); }};
  queue->b_visibleProgressLoadingBar = false;
  queue->cb_complete = Keep("direct");
  queue->Run(Lines::AppendFull({{clips / "long.mp4"}, Out("full.mp4")}, true));
  WaitForQueue();
  driver.WaitUntil([&] { return !heard.empty(); });
  EXPECT_THAT(heard, ElementsAre("direct:ok"));
  ASSERT_FALSE(ratios.empty());
  EXPECT_FLOAT_EQ(ratios.back(), 1);
  float duration = 0;
  float ratio = 0;
  EXPECT_TRUE(FFmpegRunner::ParseProgress("  Duration: 00:00:10.00, start: 0", duration, ratio));
  EXPECT_TRUE(FFmpegRunner::ParseProgress("frame=1\nout_time_us=2500000\nprogress=continue\n", duration, ratio));
  EXPECT_FLOAT_EQ(ratio, 0.25F);
}

}  // namespace
}  // namespace Trovi
