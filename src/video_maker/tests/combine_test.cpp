/*
 * Runs the step that joins recorded segments into one clip against FFmpeg and checks the caller's
 * result, the output file and what stays in the segment folder. Each test puts numbered copies of
 * generated clips into a temporary folder, lists them with their speeds and starts a combine,
 * whose completion adds to the heard results and messages. The combine rewrites paths in the same
 * segment list, so a second run in one test starts from what the first left there. Expected
 * lengths are each one-second clip divided by its speed, added up.
 */
#include <gmock/gmock.h>

#include "core/tests/frame_test.h"
#include "platform/ffmpeg_runner.h"
#include "platform/files.h"
#include "support/probe_file.h"
#include "support/temp_folder.h"
#include "support/test_clips.h"
#include "video_maker/combine/record_combine.h"
#include "video_maker/tests/maker_needs.h"

namespace Trovi {
namespace {

using platform::ProbeFile;
using testing::ElementsAre;
using testing::HasSubstr;

// Segments as the recorder writes them: pictures and sound, or a file FFmpeg cannot read.
struct SegmentClips : TestClips {
  SegmentClips() {
    for (const char* name : {"one.mp4", "two.mp4"}) {
      Make(name,
           "-f lavfi -i testsrc2=size=160x288:rate=30:duration=1 -f lavfi -i sine=frequency=440:duration=1 "
           "-c:v libx264 -pix_fmt yuv420p -c:a aac -shortest");
    }
    // Twenty seconds of picture keep FFmpeg busy long enough for a test to cancel it while it
    // runs.
    Make("long.mp4",
         "-f lavfi -i testsrc2=size=160x288:rate=30:duration=20 -f lavfi -i sine=frequency=330:duration=20 "
         "-c:v libx264 -pix_fmt yuv420p -c:a aac -shortest");
    Write("broken.mp4", std::string(4096, '\x5a'));
  }
};

class CombineTest : public FrameTest {
 protected:
  CombineTest() {
    RegisterMakerAndItsNeeds();
    combine = SceneObject::Create("combine")->AddComponent<UIMakeVideo_recordCombineRecordFile>();
  }

  // Copies of the clips in a folder with a blank and an apostrophe, as the segment folder might be.
  RecordProp Segment(const std::string& clip, float speed) {
    // The running number keeps two copies of one clip apart and shows the list order: braces
    // evaluate from left to right, so the first segment gets 0_ and the second 1_.
    const std::string path = Files::Combine(folder / "seg ment's", std::to_string(made++) + "_" + clip);
    Files::CreateFolder(Files::FolderOf(path));
    Files::Copy(clips / clip, path);
    return {.s_filePath = path, .f_speed = speed};
  }
  void Combine(bool hasAudio = true) {
    // Only the results are cleared, since the wait below ends on the first new one. Messages pile
    // up over several combines, so later checks read the last entry.
    heard.clear();
    combine->StartCombine(segments, Output(), hasAudio, {this, [this](bool success, const std::string& message) {
                                                           heard.push_back(success ? "ok" : "failed");
                                                           messages.push_back(message);
                                                         }});
    driver.WaitUntil([&] { return !heard.empty(); }, 60);
  }
  // Lies outside the segment folder, so the folder listing holds just the segments and what their
  // conversion adds.
  std::string Output() const { return folder / "makeVideo.mp4"; }
  std::vector<std::string> FolderFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : Files::List(folder / "seg ment's")) names.push_back(entry.name);
    return names;
  }

  SegmentClips clips;
  TempFolder folder;
  Ref<UIMakeVideo_recordCombineRecordFile> combine;
  std::vector<RecordProp> segments;
  int made = 0;
  std::vector<std::string> messages;
};

TEST_F(CombineTest, OneSegmentAtNormalSpeedIsCopied) {
  segments = {Segment("one.mp4", 1)};
  Combine();
  EXPECT_THAT(heard, ElementsAre("ok"));
  // Equal bytes show that the lone segment was not encoded again.
  EXPECT_EQ(Files::Read(Output()), Files::Read(segments[0].s_filePath));
}

TEST_F(CombineTest, AnEmptyListFailsAtOnce) {
  Combine();
  EXPECT_THAT(heard, ElementsAre("failed"));
  EXPECT_EQ(messages[0], UIMakeVideo_recordCombineRecordFile::kEmptyList);
}

// Going back from the preview and combining again must not apply the speed a second time.
TEST_F(CombineTest, SpeedsAreAppliedOnceAcrossTwoCombines) {
  segments = {Segment("one.mp4", 1), Segment("two.mp4", 0.5F)};
  Combine();
  EXPECT_THAT(heard, ElementsAre("ok"));
  // The list entry now points at the converted file, which is what the second combine is given.
  EXPECT_THAT(segments[1].s_filePath, HasSubstr("_resize.mp4"));
  const auto first = ProbeFile(Output());
  EXPECT_THAT(first.streams, ElementsAre("video", "audio"));
  // 1 / 1 + 1 / 0.5 = 3 seconds. Halving the speed of the converted clip again would give 1 + 4 =
  // 5.
  EXPECT_NEAR(first.videoSeconds, 3, 0.1);

  Combine();
  EXPECT_THAT(heard, ElementsAre("ok"));
  EXPECT_NEAR(ProbeFile(Output()).videoSeconds, 3, 0.1);
  EXPECT_THAT(FolderFiles(), ElementsAre("0_one.mp4", "1_two.mp4", "1_two_resize.mp4"));
}

TEST_F(CombineTest, SilentSegmentsOfADuetJoinWithoutSound) {
  segments = {Segment("one.mp4", 2), Segment("two.mp4", 1)};
  Combine(false);
  EXPECT_THAT(heard, ElementsAre("ok"));
  EXPECT_THAT(ProbeFile(Output()).streams, ElementsAre("video"));
  // 1 / 2 + 1 / 1 = 1.5 seconds.
  EXPECT_NEAR(ProbeFile(Output()).videoSeconds, 1.5, 0.1);
}

// Each failure tells the caller, passes on no clip and leaves the recorded segments as they were, so a retry works.
TEST_F(CombineTest, AFailedConversionKeepsTheRecordedPathsAndLeavesNoHalfFile) {
  segments = {Segment("one.mp4", 1), Segment("broken.mp4", 2)};
  const std::string recorded = segments[1].s_filePath;
  Combine();
  EXPECT_THAT(heard, ElementsAre("failed"));
  EXPECT_EQ(segments[1].s_filePath, recorded);
  EXPECT_FALSE(Files::Exists(Output()));
  EXPECT_THAT(FolderFiles(), ElementsAre("0_one.mp4", "1_broken.mp4"));

  // A readable clip takes the broken one's place under the same path, so the retry with the
  // untouched list gives 1 + 1 / 2 = 1.5 seconds.
  Files::Copy(clips / "two.mp4", recorded);
  Combine();
  EXPECT_THAT(heard, ElementsAre("ok"));
  EXPECT_NEAR(ProbeFile(Output()).videoSeconds, 1.5, 0.1);
}

TEST_F(CombineTest, ASegmentRemovedBeforeTheJoinFailsIt) {
  // At speed 1 the missing file needs no conversion, while at speed 2 it does; both must fail with
  // the same kind of message.
  for (float speed : {1.0F, 2.0F}) {
    // Restarting the numbers gives both rounds the same file names, and the new copies put back
    // the segment removed in the round before.
    made = 0;
    segments = {Segment("one.mp4", 1), Segment("two.mp4", speed)};
    Files::Remove(segments[1].s_filePath);
    Combine();
    EXPECT_THAT(heard, ElementsAre("failed")) << speed;
    EXPECT_THAT(messages.back(), HasSubstr("missing"));
    EXPECT_FALSE(Files::Exists(Output()));
  }
}

// A lone segment is copied rather than joined, so one that is gone fails as a copy: the combine's own notice, and no
// message for the caller.
TEST_F(CombineTest, ALoneSegmentThatCannotBeCopiedShowsTheCopyNotice) {
  segments = {Segment("one.mp4", 1)};
  Files::Remove(segments[0].s_filePath);
  Combine();
  EXPECT_THAT(heard, ElementsAre("failed"));
  EXPECT_THAT(messages, ElementsAre(""));
  EXPECT_TRUE(driver.Logged("::Exception StartAppend"));
  driver.WaitFor(UIMakeVideo_recordCombineRecordFile::kCopyFailed);
}

TEST_F(CombineTest, AKilledFFmpegFailsTheJoinAndLeavesNoClip) {
  segments = {Segment("long.mp4", 1), Segment("long.mp4", 0.5F)};
  heard.clear();
  // Started directly, because the fixture's helper returns only after the completion and would
  // leave no moment to cancel.
  combine->StartCombine(segments, Output(), true, {this, [this](bool success, const std::string&) {
                                                     heard.push_back(success ? "ok" : "failed");
                                                   }});
  // Waits for a running command, so that the cancel hits FFmpeg at work.
  driver.WaitUntil([&] { return combine->IsRunning(); });
  combine->Cancel();
  driver.WaitUntil([&] { return !heard.empty(); }, 60);
  EXPECT_THAT(heard, ElementsAre("failed"));
  EXPECT_FALSE(Files::Exists(Output()));
  EXPECT_THAT(FolderFiles(), ElementsAre("0_long.mp4", "1_long.mp4"));
}

TEST_F(CombineTest, AnFFmpegThatCannotStartStillTellsTheCaller) {
  FFmpegRunner::SetProgram(folder / "no-such-ffmpeg");
  segments = {Segment("one.mp4", 1), Segment("two.mp4", 1)};
  Combine();
  // The program is set through a static call and outlives this fixture, so it is put back before
  // the checks.
  FFmpegRunner::SetProgram("ffmpeg");
  EXPECT_THAT(heard, ElementsAre("failed"));
  EXPECT_FALSE(Files::Exists(Output()));
}

}  // namespace
}  // namespace Trovi
