/*
 * Checks the arithmetic behind trimming an imported clip, using literal inputs and results with no
 * fixture or scene. A Strip says how the frames lie under the bar, and both the trim window and
 * the play header are worked out from it, so a change in how it is read shows in two tests. The
 * rest covers frame sizes, file names and the time label.
 */
#include "video_maker/import/import_trim.h"

#include <gmock/gmock.h>

namespace Trovi {
namespace {

using ImportTrim::Strip;

struct WindowCase {
  const char* what;
  float duration;
  // The handles are fractions of the bar, not of the clip, and may be pulled below 0.
  float left;
  float right;
  Strip strip;
  float start;
  float end;
};

TEST(ImportTrim, TheWindowFollowsTheHandlesAndTheScrolledStrip) {
  // With 100 s in 50 rows a row is 2 s, so a cuePoint of -5 starts the bar at 10 s and its 15 rows
  // reach 40 s. At -40 the end would be 110 s and is cut to 100. A positive cuePoint shifts
  // nothing: the end stays 30, not 29.2. Without frames the handles are ignored.
  const WindowCase cases[] = {
      {"no frames: the start, at most 30 s", 100, 0.2f, 0.8f, {}, 0, 30},
      {"no frames, a short clip", 12, 0.2f, 0.8f, {}, 0, 12},
      {"a short clip fills the bar", 12, 0.25f, 0.75f, {.rows = 6, .itemsPerLine = 15}, 3, 9},
      {"a long clip scrolled by 5 of 50 rows", 100, 0, 1, {.rows = 50, .itemsPerLine = 15, .cuePoint = -5}, 10, 40},
      {"the right handle halfway", 100, 0, 0.5f, {.rows = 50, .itemsPerLine = 15, .cuePoint = -5}, 10, 25},
      {"scrolled to the end, the end is the clip's",
       100,
       0,
       1,
       {.rows = 50, .itemsPerLine = 15, .cuePoint = -40},
       80,
       100},
      {"pulled past the start: never before 0",
       40,
       -0.05f,
       1,
       {.rows = 20, .itemsPerLine = 15, .cuePoint = 0.4f},
       0,
       30},
      {"exactly 30 s counts as long", 30, 0, 1, {.rows = 15, .itemsPerLine = 15}, 0, 30},
  };
  for (const WindowCase& c : cases) {
    const ImportTrim::Window window = ImportTrim::TrimWindow(c.duration, c.left, c.right, c.strip);
    EXPECT_NEAR(window.start, c.start, 1e-4) << c.what;
    EXPECT_NEAR(window.end, c.end, 1e-4) << c.what;
  }
}

TEST(ImportTrim, ThePlayHeaderMapsTheShownPartOfTheStripBothWays) {
  // 40 s in 20 frames, 15 shown: the bar shows 30 s, from 10 s once scrolled by a quarter.
  const Strip strip{.rows = 20, .itemsPerLine = 15, .cuePoint = -5, .firstItemRatio = 0.25f};
  // The duration is in seconds, but the window limits and the result are in milliseconds.
  EXPECT_NEAR(ImportTrim::HeaderSeekMs(40, 0, strip, 0, 40000), 10000, 1e-2);
  EXPECT_NEAR(ImportTrim::HeaderSeekMs(40, 0.5f, strip, 0, 40000), 25000, 1e-2);
  EXPECT_NEAR(ImportTrim::HeaderSeekMs(40, 1, strip, 0, 32000), 32000, 1e-2) << "kept inside the window";
  EXPECT_NEAR(ImportTrim::HeaderSeekMs(40, 0, strip, 12000, 32000), 12000, 1e-2);
  // The inverse of the seek: (25 - 10) / 30 = 0.5.
  EXPECT_NEAR(ImportTrim::HeaderRatio(40, 25, strip), 0.5f, 1e-4);
  EXPECT_EQ(ImportTrim::HeaderRatio(40, 2, strip), 0) << "before the shown part";
  EXPECT_EQ(ImportTrim::HeaderRatio(40, 45, strip), 1);
  EXPECT_EQ(ImportTrim::HeaderSeekMs(40, 0.5f, {}, 0, 40000), 0) << "no frames yet";
  // 10 s in 5 frames: the bar spans the whole video, as the window does.
  const Strip shortStrip{.rows = 5, .itemsPerLine = 15};
  EXPECT_NEAR(ImportTrim::HeaderSeekMs(10, 0.5f, shortStrip, 0, 10000), 5000, 1e-2);
  EXPECT_NEAR(ImportTrim::HeaderRatio(10, 7.5f, shortStrip), 0.75f, 1e-4);
  EXPECT_EQ(ImportTrim::HeaderRatio(40, 25, {}), 0);
}

TEST(ImportTrim, FramesFitTheMakersSizeInsideTheirBox) {
  // The scale is 150 / 946, which gives a width of 85.6; the fraction is dropped, not rounded.
  EXPECT_EQ(ImportTrim::FrameSize(540, 946), Vector2(85, 150));
  EXPECT_EQ(ImportTrim::FrameSize(720, 1280), Vector2(84, 150));
  EXPECT_EQ(ImportTrim::FrameSize(60, 40), Vector2(100, 66)) << "enlarged";
}

TEST(ImportTrim, OnlyANameWithMoreThanLettersAndDigitsIsCopied) {
  EXPECT_EQ(ImportTrim::CleanCopyPath("/a b/it's/clip_01-b.mp4", "/t"), std::nullopt) << "the folder does not count";
  // Only the last dot survives, as the start of the extension.
  EXPECT_EQ(ImportTrim::CleanCopyPath("/a/my clip.v2.mp4", "/t"), "/t/myclipv2.mp4");
  EXPECT_EQ(ImportTrim::CleanCopyPath("/a/한강 (1).mov", "/t"), "/t/1.mov") << "Korean letters are removed too";
  EXPECT_EQ(ImportTrim::CleanCopyPath("/a/!! ~.mp4", "/t"), "/t/.mp4") << "nothing left but the extension";
}

TEST(ImportTrim, TheTimeLabelShowsMinutesAndSeconds) {
  // R is the position over the length, 12 / 75.
  EXPECT_EQ(ImportTrim::TimeLabel(12, 75, {.start = 10, .end = 40}), "00:12 / 01:15  R:0.16  [00:10]-[00:40]");
  // A length of zero gives a ratio of 0.00 instead of a division by zero.
  EXPECT_EQ(ImportTrim::TimeLabel(0, 0, {}), "00:00 / 00:00  R:0.00  [00:00]-[00:00]");
}

}  // namespace
}  // namespace Trovi
