/*
 * Checks the conversions between values and text: format patterns, number parsing, UTF-8 handling,
 * splitting and escaping, and dates. The cases compare exact strings, so rounding, padding and
 * sign rules are all part of what is fixed here. The last test replaces the wall clock and the
 * time zone, which makes local time predictable.
 */
#include "engine/base/format.h"

#include <gmock/gmock.h>

#include "engine/base/date_time.h"
#include "engine/base/per_run.h"
#include "engine/base/text.h"

namespace engine {
namespace {

BOOST_DEFINE_ENUM_CLASS(Coin, Gold, Silver)

TEST(Format, WritesValues) {
  // The less obvious rows: a # writes nothing for a zero, while a 0 writes a digit. 2.675 is
  // stored slightly below its written value, yet must give 2.68, and -0.04 rounded to 0.0 loses
  // its sign. A numeric pattern leaves a string argument alone, and braces that form no
  // placeholder are copied through.
  const std::pair<std::string, const char*> cases[] = {
      {Format("{1}님 {0:N0} LP", 1234567, "피보"), "피보님 1,234,567 LP"},
      {Format("{0:#,###}|{0:#,0}|{0:00}|{0:D3}|{0}", 0), "|0|00|000|0"},
      {Format("{0:#,0}|{0:D6}", -1234), "-1,234|-001234"},
      {Format("{0:N0} {1}", UINT64_MAX, INT64_MIN), "18,446,744,073,709,551,615 -9223372036854775808"},
      {Format("{0:F2} {1:N0} {2:0.0} {3:0.0} {4:0.00}", 2.675, 999.5, -0.04, 0.05, 0.0004), "2.68 1,000 0.0 0.1 0.00"},
      {Format("{0:#,0.####} {0:#,0.0000} {1:#,###.#원}", 1234.5, 0.25), "1,234.5 1,234.5000 .3원"},
      {Format("{0} {1} {2}", 0.1f + 0.2f, 1.f / 3, 1. / 3), "0.3 0.3333333 0.333333333333333"},
      {Format("{0} {1} {2} {3}", 1e7f, 0.00001, 0.0001, -0.0), "1E+07 1E-05 0.0001 0"},
      {Format("{0:X2}{1:x4}", uint8_t{10}, 255), "0A00ff"},
      {Format("{0} {1} {1:D} {2}", true, Coin::Silver, Coin(9)), "True Silver 1 9"},
      {Format("[{0,3}][{0,-3}]", "가"), "[  가][가  ]"},
      {Format("{0:#,0.00} {1:#,0.00}", 5.0, std::string("5")), "5.00 5"},
      {Format("{{{0}}} {1} {x} {", 5), "{5} {1} {x} {"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Format, ParsesOnlyWholeNumbers) {
  EXPECT_EQ(ParseInt(" +12 "), 12);
  EXPECT_EQ(ParseDouble("-1.5e2"), -150);
  // 2147483648 is one more than the largest 32-bit int, so overflow is refused and not wrapped.
  for (const char* text : {"", "1x", "1.0", "+-1", "2147483648", "1,000"}) EXPECT_FALSE(ParseInt(text)) << text;
  for (const char* text : {"", "nan", "inf", "1e999", "1.2.3"}) EXPECT_FALSE(ParseDouble(text)) << text;
  EXPECT_FALSE(ParseInt<uint64_t>("-1"));
}

TEST(Text, CountsCharacters) {
  EXPECT_EQ(Length("a한😀"), 3);
  EXPECT_EQ(Substring("가나다라", 1, 2), "나다");
  EXPECT_EQ(Substring("가나", 5, 2), "");
  EXPECT_EQ(Trim("\u3000 가 나\n"), "가 나");
  // E2 82 is a cut-off sequence and becomes one U+FFFD, leaving the z intact. ED may not be
  // followed by A0, which would start a surrogate, so ED, A0 and C0 give one replacement apiece.
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("é😀\xE2\x82z\xED\xA0\xC0")), "é😀\uFFFDz\uFFFD\uFFFD\uFFFD");
}

TEST(Text, SplitsAndEscapes) {
  EXPECT_THAT(Split("a,,b,", ','), testing::ElementsAre("a", "", "b", ""));
  EXPECT_EQ(Replace("aXXbXX", "XX", "X"), "aXbX");
  EXPECT_EQ(PercentEscape("가 a+&~"), "%EA%B0%80%20a%2B%26~");
  EXPECT_EQ(PercentUnescape("%ea%B0%80+%zz%4"), "가+%zz%4");
  EXPECT_EQ(FormUnescape("a+%2B"), "a +");
}

TEST(DateTime, WritesAndReadsPatterns) {
  const DateTime time = DateTime(2024, 2, 29, 15, 4, 5).AddMilliseconds(67);
  // The fraction is cut and not rounded: 67 ms written with two digits is 06. Quoted letters are
  // copied without their quotes.
  EXPECT_EQ(Format("{0:yyyy년M월dd일 ddd tt h:mm:ss.ff 'd'}", time), "2024년2월29일 목 오후 3:04:05.06 d");
  EXPECT_EQ(DateTime::Parse("2024-02-29T15:04:05.067"), time);
  EXPECT_EQ(DateTime::ParseExact("02292024", "MMddyyyy"), time.Date());
  EXPECT_EQ(time.AddYears(1).ToString(), "2025-02-28 15:04:05");
  EXPECT_EQ(time.ToUnixSeconds(), 1709219045);
  // A sum past the calendar's end stops at the last moment of year 9999.
  EXPECT_EQ(time.AddSeconds(1e300).ToString(), "9999-12-31 23:59:59");
  EXPECT_EQ((DateTime(2024, 2, 28) - time).ToString(), "-1.15:04:05");
  // A backslash makes the next letter plain, as the remaining-time texts write their colons and units.
  EXPECT_EQ(TimeSpan::FromSeconds(3725).ToString("hh\\:mm\\:ss"), "01:02:05");
  EXPECT_EQ(Format("{0:d\\d H\\h}", time), "29d 15h");
  for (const char* text : {"", "0000-00-00 00:00:00", "2023-02-29", "2024-01-01 24:00", "2024-01-01x"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

TEST(DateTime, ReadsTheProvidedClockInTheLocalZone) {
  struct Stopped : WallClock {
    double UnixSeconds() const override { return 1709219045; }
  };
  // POSIX zone strings count westward, so KST-9 lies nine hours ahead of UTC, and 15:04:05 UTC
  // reads as 00:04:05 the next day.
  setenv("TZ", "KST-9", 1);
  tzset();
  Provide<WallClock>(std::make_shared<Stopped>());
  EXPECT_EQ(DateTime::Now().ToString(), "2024-03-01 00:04:05");
  EXPECT_EQ(DateTime::Now().ToUniversalTime(), DateTime::UtcNow());
  // 10:04:05 at five hours behind UTC is 15:04:05 UTC, the stopped clock's moment.
  EXPECT_EQ(DateTime::Parse("2024-02-29T10:04:05-05:00"), DateTime::Now());
  EndRun();
}

}  // namespace
}  // namespace engine
