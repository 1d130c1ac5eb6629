/*
 * Checks the text helpers, mostly by giving an input and comparing the exact text that comes back.
 * Helpers that report through the log are checked with a watcher, which has to exist before the
 * call because it collects lines as they are written. Only the file log test needs the frame
 * fixture, for its data folder and for the message shown on screen.
 */
#include "core/util/string_util.h"

#include <gmock/gmock.h>

#include "core/tests/frame_test.h"
#include "core/util/util.h"
#include "platform/files.h"
#include "support/log_watch.h"
#include "support/temp_folder.h"

namespace Trovi::StringUtil {
namespace {

using testing::ElementsAre;

// The number shifts by one decimal place per part and skips empty parts: "1..2" is 1 x 10 + 2 =
// 12, and "1.10.0" is 100 + 100 + 0 = 200, the same as "2.0.0". It therefore cannot order
// versions. "1.9.19" gives 209, more than the 200 of "1.10.0", yet is the older one, since 9 < 10
// decides at the second part. A part that is absent counts as 0.
TEST(StringUtil, VersionsCompareByPartThoughTheirNumberHasNoCarry) {
  EXPECT_EQ(ConvertVerToInt("1..2"), 12);
  EXPECT_EQ(ConvertVerToInt("1.10.0"), ConvertVerToInt("2.0.0"));
  EXPECT_TRUE(IsNeedUpdate("1.10.0", "2.0.0"));
  EXPECT_TRUE(IsNeedUpdate("1.2", "1.2.1"));
  EXPECT_FALSE(IsNeedUpdate("1.10.0", "1.9.19"));
  EXPECT_FALSE(IsNeedUpdate("1.2", "1.2.0"));
  EXPECT_THROW(IsNeedUpdate("1.0", "1.x"), std::invalid_argument);
}

TEST(StringUtil, MakesTexts) {
  // Figures are cut, not rounded: 59.99 seconds show as 59, and 999,999 as 999K. `GetMinuteSecond`
  // drops whole hours, so 3725 leaves 125 seconds, "02:05", where the simple play time counts on
  // to 62 minutes. `FormatJson` ignores brackets inside strings and does not indent below zero on
  // a stray closing one. The 736 is the sum of the text's UTF-16 bytes: 65 + 172 + 216 + 61 + 222.
  const std::pair<std::string, const char*> cases[] = {
      {ConvertVideoPlayTimeFormat(59.99f), "00:00:59"},
      {ConvertVideoPlayTimeFormat(3725.9f), "01:02:05"},
      {ConvertVideoPlayTimeFormatSimple(3725), "62:05"},
      {Util::GetMinuteSecond(3725), "02:05"},
      {Util::GetMinuteSecond(3600), "00:00"},
      {Util::GetMinuteSecond(187), "03:07"},
      {Util::GetMoneyString(1'234'567), "1,234,567"},
      {Util::GetMoneyString(0), "0"},
      {Util::NumberSymbol(999), "999"},
      {Util::NumberSymbol(1000), "1.0K"},
      {Util::NumberSymbol(1999), "1.9K"},
      {Util::NumberSymbol(12'345), "12K"},
      {Util::NumberSymbol(100'000), "100K"},
      {Util::NumberSymbol(999'999), "999K"},
      {Util::NumberSymbol(1'000'000), "1.0M"},
      {Util::NumberSymbol(123'456'789), "123M"},
      {Util::NumberSymbol(9'999'999'999), "9.9G"},
      {Util::NumberSymbol(UINT64_MAX), "18E"},
      {RemoveSpecialFileStr("내 clip (1)_a-b.v2"), "clip1_a-bv2"},
      {RemoveWhiteSpaceFileName("/a b/c d.mp4"), "cd.mp4"},
      {GetExtractDigit("+82 10-12가34"), "82101234"},
      {GetUTCTickTime("621,355,968,000,000,000").ToString(), "1970-01-01 00:00:00"},
      {ReplaceIncreasePattern("#원 #개", "#", 0, {"f00"}, {"", ":N0"}), "[f00]{0}[-]원 {1:N0}개"},
      {ReplaceIncreasePattern2("2st 1st 4st", "st", 1), "{2} {1} 4st"},
      {FormatJson(R"({"a":[1,"],\"{"]})"), "{\n    \"a\":[\n        1,\n        \"],\\\"{\"\n    ]\n}"},
      {FormatJson("]]{1"), "\n]\n]{\n1"},
      {ConvertIntToVer(123), "1.2.3"},
      {std::to_string(TextToUint("A가😀")), "736"},
      {UTF16ToTUF8("가"), "\u00EA\u00B0\u0080"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
  // Korean letters count as two, a lone consonant included: 1 + 2 + 2.
  EXPECT_EQ(GetLenString("a가ㄱ"), 5);
}

TEST(StringUtil, KnowsEmailAddresses) {
  for (const char* good : {"a.b-c_d@my-host.co.kr", "피보@a.com", "josé@a.com"})
    EXPECT_TRUE(IsValidEmail(good)) << good;
  // An ending of four letters and a plus sign are refused as well. The last case ends in a line
  // break, which a `$` in some regular expression engines would let through.
  for (const char* bad : {"", "a@b", "a@b.info", "a+b@c.com", "a@b@c.com", "@b.com", "a@b..kr", "a@b.com\n"}) {
    EXPECT_FALSE(IsValidEmail(bad)) << bad;
  }
}

// The command builders hand each path over as an argument of its own, so the wrap leaves it as it is; a typed command
// line keeps a quoted path one argument.
TEST(StringUtil, EveryPathIsOneArgument) {
  for (const char* path : {"/a/b.mp4", "/a b/\"c\" -y 'd'.mp4", "-y", "concat:a", ""}) {
    EXPECT_EQ(MakeFilePathWrap(path), path);
  }
  EXPECT_THAT(SplitCommandLine(R"(-i "/a b/\"c\" -y 'd'.mp4"  -y)"), ElementsAre("-i", "/a b/\"c\" -y 'd'.mp4", "-y"));
  // A backslash inside quotes is dropped and the character after it kept, even a line break. An
  // empty pair of quotes still makes an argument, while a run of spaces makes none.
  EXPECT_THAT(SplitCommandLine("-i \"/a\\\\ b\\\nc\" \"\""), ElementsAre("-i", "/a\\ b\nc", ""));
}

TEST(StringUtil, TheConcatenationListCannotBeBrokenByAName) {
  const TempFolder folder;
  const std::string list = GetInputsFile({'"' + folder / "a.mp4\"", "/other/it's.mp4"});
  EXPECT_EQ(list, folder / "AppendInputFiles.txt");
  // The quotes around the first path are taken off. A quote within a name closes the quoted text,
  // stands escaped, and opens it again.
  EXPECT_EQ(Files::ReadText(list),
            "# File with input videos\nfile '" + folder / "a.mp4'\nfile '/other/it'\\''s.mp4'\n");
  // A line break has no escaped form here: written out, it would begin a second `file` entry.
  EXPECT_THROW(GetInputsFile({folder / "a\nfile '/etc/passwd'"}), std::invalid_argument);
}

TEST(StringUtil, AFailedDecipheringGivesNoPartialText) {
  const LogWatch log;
  const Bytes key = ToBytes("8bytekey");
  const std::string enciphered = ToEncrypt("more than three blocks of text", key, key);
  EXPECT_EQ(ToDecrypt(enciphered, key, key), "more than three blocks of text");
  // The text is 30 characters long, so the first 32 characters of the enciphered form lack its
  // end. Deciphering logs the failure and returns an empty text, whereas enciphering with a key of
  // the wrong length throws.
  EXPECT_EQ(ToDecrypt(enciphered.substr(0, 32), key, key), "");
  EXPECT_TRUE(log.Logged("StringUtil>ToDecrypt Exception :"));
  EXPECT_THROW(ToEncrypt("text", ToBytes("7 bytes"), key), std::invalid_argument);
}

TEST(StringUtil, LongLogTextsArePartedOrCutBetweenCharacters) {
  const LogWatch log;
  // Lengths are in characters, not bytes: 12,000 are parted into 5000, 5000 and 2000, each in a
  // colour tag of its own.
  PrintLog(RepeatStr("가", 12'000), "blue");
  EXPECT_TRUE(log.Logged("<color=blue>" + RepeatStr("가", 5000) + "</color>"));
  EXPECT_TRUE(log.Logged("<color=blue>" + RepeatStr("가", 2000) + "</color>"));
  PrintTruncate(RepeatStr("나", 5001), "black");
  EXPECT_TRUE(log.Logged(RepeatStr("나", 5000) + " ...truncate !"));
  // Of 501 characters the last 500 are kept, so the leading "x" is gone.
  PrintDebugLog("Pre", "x" + RepeatStr("다", 500), "blue");
  EXPECT_TRUE(log.Logged("<color=blue>Pre [s_errMsg]:" + RepeatStr("다", 500) + "</color>"));
}

// Keeps the level of each line.
class LevelWatch : public engine::Log::Sink {
 public:
  // The log is handed a bare pointer to this object, so the destructor has to take it back.
  LevelWatch() { engine::Log::AddSink(this); }
  ~LevelWatch() override { engine::Log::RemoveSink(this); }
  std::vector<engine::Log::Level> levels;

 private:
  void OnLine(engine::Log::Level level, std::string_view /*line*/) override { levels.push_back(level); }
};

TEST(StringUtil, RedLogLinesReachTheConsoleAsErrors) {
  using engine::Log::Level;
  LevelWatch watch;
  PrintLog("::Exception Caught>Here", "red");
  PrintTruncate("plain", "black");
  PrintDebugLog("Pre", "failed", "red");
  PrintLog("note", "magenta");
  // The colour alone sets the level; "failed" is an error only because it is red.
  EXPECT_THAT(watch.levels, ElementsAre(Level::Error, Level::Debug, Level::Error, Level::Debug));
}

using FileLogTest = FrameTest;

TEST_F(FileLogTest, WritesOnlyInsideTheLogFolderAndShowsWhatFailed) {
  const std::string data = Use<DataFolders>().persistent;
  WriteFileLog("../../escaped.txt", "first");
  WriteFileLog("../../escaped.txt", "second");
  // The slashes of the name become underscores, which keeps the file in the log folder, and the
  // second write replaces the first.
  EXPECT_EQ(Files::ReadText(Files::Combine(data, "Quillvane_log/.._.._escaped.txt")), "second");
  EXPECT_FALSE(Files::Exists(Files::Combine(data, "../escaped.txt")));

  // With no slash to replace, ".." stays a folder, so the write fails and the message must reach
  // the screen.
  WriteFileLog("..", "x");
  driver.WaitUntil([this] { return driver.SeesText("Quillvane_log"); });
}

}  // namespace
}  // namespace Trovi::StringUtil
