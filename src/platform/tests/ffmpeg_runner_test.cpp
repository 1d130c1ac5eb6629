#include "platform/ffmpeg_runner.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "platform/process.h"
#include "support/driver.h"
#include "support/file_modes.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;

// What a program makes (FFmpeg's outputs in the data folder) is the owner's alone, whatever the app's own mask, which
// is left as it was.
TEST(ProgramsTest, WhatAProgramMakesIsTheOwnersAlone) {
  const OpenMask mask;
  const TempFolder folder;
  ASSERT_TRUE(RunProgram({"touch", folder / "made"}));
  ASSERT_TRUE(RunProgram({"mkdir", folder / "folder"}));
  EXPECT_EQ(ModeOf(folder / "made"), 0600u);
  EXPECT_EQ(ModeOf(folder / "folder"), 0700u);
  EXPECT_EQ(umask(0), 0u);
}

TEST(FFmpegProgressTest, ReadsDurationAndPositionsAndIgnoresNumbersTooLongForAFloatOrALine) {
  const std::string tooLong(60, '9');
  struct Case {
    std::string text;
    bool told;
    float duration;  // kept after the text, from a duration of 10 s before it
    float ratio;     // after the text, from 0.5 before it
  };
  const Case cases[] = {
      {"  Duration: 00:01:02.50, start: 0.000000", true, 62.5F, 0.5F},
      {"frame=1\nout_time_us=2500000\nprogress=continue\n", true, 10, 0.25F},
      {"frame=  45 fps=0.0 q=28.0 size=0kB time=00:00:07.50 bitrate=0.3kbits/s", true, 10, 0.75F},
      {"out_time_us=99000000\nprogress=continue\n", true, 10, 1},
      {"out_time_us=0\nprogress=end\n", true, 10, 1},
      {"Press [q] to stop", false, 10, 0.5F},
      // More digits than a float holds: the text tells nothing, and what was kept stays.
      {"  Duration: " + tooLong + ":00:00.00, start: 0", false, 10, 0.5F},
      {"  Duration: 00:00:" + tooLong + ", start: 0", false, 10, 0.5F},
      {"out_time_us=" + tooLong + "\nprogress=continue\n", false, 10, 0.5F},
      {"time=" + tooLong + ":00:00.00 bitrate=1", false, 10, 0.5F},
      {"time=N/A then time=00:00:05.00", true, 10, 0.5F},
      // A line of a file's own metadata can be as long as the file makes it.
      {"out_time_us=" + std::string(300000, '1') + "\nprogress=continue\n", false, 10, 0.5F},
      {"  Duration: " + std::string(300000, '0') + "1:00:00.00", true, 3600, 0.5F},
  };
  for (const Case& one : cases) {
    float duration = 10;
    float ratio = 0.5F;
    EXPECT_EQ(FFmpegRunner::ParseProgress(one.text, duration, ratio), one.told) << one.text;
    EXPECT_FLOAT_EQ(duration, one.duration) << one.text;
    EXPECT_FLOAT_EQ(ratio, one.ratio) << one.text;
  }
  float duration = 0;
  float ratio = 0.5F;
  EXPECT_FALSE(FFmpegRunner::ParseProgress("out_time_us=2500000\nprogress=continue\n", duration, ratio))
      << "no ratio before a duration";
}

// A stand-in for the program that writes as FFmpeg does: its console on standard error, progress blocks on standard
// output. Its first own argument says how it ends: "ok", "fail" (code 3) or "hang", which waits to be stopped.
class FFmpegRunnerTest : public testing::Test {
 protected:
  FFmpegRunnerTest() {
    const std::string program = folder / "ffmpeg";
    std::ofstream(program) << R"(#!/bin/sh
echo "  Duration: 00:00:02.00, start: 0.000000" >&2
sleep 0.1
for at in 0 500000 1000000 1500000; do printf 'frame=1\nout_time_us=%s\nprogress=continue\n' $at; done
echo "frame=   60 fps=0.0 time=00:00:02.00 speed=4x" >&2
case "$5" in
  fail) echo "Invalid data found when processing input" >&2; exit 3 ;;
  hang) exec sleep 30 ;;
esac
printf 'out_time_us=2000000\nprogress=end\n'
)";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    FFmpegRunner::SetProgram(program);
  }
  ~FFmpegRunnerTest() override { FFmpegRunner::SetProgram("ffmpeg"); }

  struct Heard {
    std::vector<std::string> order;
    int texts = 0;
    std::vector<float> ratios;
    std::string last;
    bool finished = false;
  };

  FFmpegJob Run(const std::string& how, Heard& heard) {
    auto ratio = std::make_shared<float>(0);
    auto duration = std::make_shared<float>(0);
    return FFmpegRunner::Run(
        {how}, {.start = engine::Action::Unowned([&heard] { heard.order.push_back("start"); }),
                .progress = engine::Callback<void(std::string)>::Unowned([&heard, ratio, duration](std::string text) {
                  ++heard.texts;
                  if (FFmpegRunner::ParseProgress(text, *duration, *ratio)) heard.ratios.push_back(*ratio);
                }),
                .failure = engine::Callback<void(std::string)>::Unowned([&heard](std::string text) {
                  heard.order.push_back("failure");
                  heard.last = std::move(text);
                }),
                .success = engine::Callback<void(std::string)>::Unowned([&heard](std::string text) {
                  heard.order.push_back("success");
                  heard.last = std::move(text);
                }),
                .finish = engine::Action::Unowned([&heard] {
                  heard.order.push_back("finish");
                  heard.finished = true;
                })});
  }

  engine::Driver driver;
  TempFolder folder;
};

TEST_F(FFmpegRunnerTest, SeveralRunAtOnceAndEachHearsItsOwnReportsInOrder) {
  Heard good, bad, other;
  const FFmpegJob goodJob = Run("ok", good);
  const FFmpegJob badJob = Run("fail", bad);
  const FFmpegJob otherJob = Run("ok", other);
  ASSERT_TRUE(driver.WaitInRealTime([&] { return good.finished && bad.finished && other.finished; }));
  for (const Heard* heard : {&good, &other}) {
    EXPECT_THAT(heard->order, ElementsAre("start", "success", "finish"));
    // The console and the progress blocks come on two pipes, so only their own orders are sure.
    EXPECT_THAT(heard->ratios, Contains(1));
    EXPECT_THAT(heard->ratios, Each(AllOf(Ge(0), Le(1))));
    EXPECT_EQ(heard->texts, 7);
    EXPECT_THAT(heard->last, HasSubstr("time=00:00:02.00"));
  }
  EXPECT_THAT(bad.order, ElementsAre("start", "failure", "finish"));
  EXPECT_THAT(bad.last, HasSubstr("Invalid data found"));
  EXPECT_THAT(bad.last, HasSubstr("FFmpeg ended with code 3"));
  EXPECT_FALSE(goodJob.IsRunning() || badJob.IsRunning() || otherJob.IsRunning());
}

TEST_F(FFmpegRunnerTest, ACancelledCommandEndsAsAFailureWhileAnotherGoesOn) {
  Heard hanging, going;
  const FFmpegJob hangingJob = Run("hang", hanging);
  const FFmpegJob goingJob = Run("ok", going);
  ASSERT_TRUE(driver.WaitInRealTime([&] { return hanging.texts >= 6; }));
  EXPECT_TRUE(hangingJob.IsRunning());
  hangingJob.Cancel();
  hangingJob.Cancel();  // a second time is harmless
  ASSERT_TRUE(driver.WaitInRealTime([&] { return hanging.finished && going.finished; }, 10));
  EXPECT_THAT(hanging.order, ElementsAre("start", "failure", "finish"));
  EXPECT_THAT(hanging.last, HasSubstr("FFmpeg was stopped"));
  EXPECT_THAT(going.order, ElementsAre("start", "success", "finish"));
  EXPECT_FALSE(hangingJob.IsRunning());
}

TEST_F(FFmpegRunnerTest, AProgramThatCannotStartFailsAtOnce) {
  FFmpegRunner::SetProgram(folder / "missing");
  Heard heard;
  Run("ok", heard);
  ASSERT_TRUE(driver.WaitInRealTime([&] { return heard.finished; }));
  EXPECT_THAT(heard.order, ElementsAre("start", "failure", "finish"));
  EXPECT_THAT(heard.last, HasSubstr("could not be started"));
}

}  // namespace
}  // namespace platform
