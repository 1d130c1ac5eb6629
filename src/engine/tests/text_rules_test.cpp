/*
 * Feeds strings to ParseMarkup and AcceptEdit and compares what comes back. Two tests walk tables
 * of cases, and a failing case prints its input and lets the next one run. A third gives
 * ParseMarkup random mixtures of tags and stops at the first whose HTML holds a tag other than
 * font and span.
 */
#include <random>

#include <gmock/gmock.h>

#include "engine/ui/input_rules.h"
#include "engine/ui/markup.h"

namespace engine {
namespace {

TEST(Markup, KnowsOnlyColorAndSize) {
  const struct {
    const char* text;
    const char* plain;
    // Empty when no tag was recognized. Otherwise other angle brackets are escaped, the second of
    // two spaces becomes a non-breaking one, and a colour's alpha moves to the front: #FF000080
    // gives #80FF0000.
    const char* html;
  } cases[] = {
      {"1 < 2 & 3", "1 < 2 & 3", ""},
      {"<b>굵게</b><img src=x>", "<b>굵게</b><img src=x>", ""},
      {"<color=nothing>a</color>", "<color=nothing>a</color>", ""},
      {"<size=-3>a<size=>", "<size=-3>a<size=>", ""},
      {"a<color=#FF000080>b</color>c", "abc", R"(a<font color="#80FF0000">b</font>c)"},
      {"<color=\"red\"><img src=x>", "<img src=x>", R"(<font color="#FFFF0000">&lt;img src=x&gt;</font>)"},
      {"QRB  <color='#fe5e8e'>300 </color>출금요청중", "QRB  300 출금요청중",
       R"(QRB &nbsp;<font color="#FFFE5E8E">300 </font>출금요청중)"},
      {"<size='40'>a</size><color='red\">b", "a<color='red\">b",
       R"(<span style="font-size:40px">a</span>&lt;color='red"&gt;b)"},
      {"<size=99999>a  b\n</size>", "a  b\n", R"(<span style="font-size:400px">a &nbsp;b<br></span>)"},
      {"<color=#00F><size=9>a</color>b", "ab",
       R"(<font color="#FF0000FF"><span style="font-size:9px">a</span></font><span style="font-size:9px">b</span>)"},
  };
  for (const auto& each : cases) {
    const Markup markup = ParseMarkup(each.text);
    EXPECT_EQ(markup.plain, each.plain) << each.text;
    EXPECT_EQ(markup.html, each.html) << each.text;
  }
}

TEST(Markup, NoMixtureOfTagsLetsAnotherTagThrough) {
  const char* pieces[] = {"<color=", "<size=", "</color>", "</size>",     "#F00", "40",
                          ">",       "<",      "\"",       "<img src=x>", "가"};
  // Has to match the whole text, so one stray angle bracket fails it; empty HTML passes.
  const auto harmless = testing::MatchesRegex(
      R"(([^<>]|<font color="#[0-9A-F]{8}">|<span style="font-size:[0-9]+px">|</font>|</span>)*)");
  std::mt19937 random(1);
  for (int round = 0; round < 2000; ++round) {
    std::string text;
    for (int i = 0; i < 24; ++i) text += pieces[random() % std::size(pieces)];
    ASSERT_THAT(ParseMarkup(text).html, harmless) << text;
  }
}

TEST(InputRules, DropOnlyTheNewCharactersThatBreakThem) {
  using enum ContentType;
  const struct {
    InputRules rules;
    const char* before;
    const char* after;
    // Text already over the limit may still shrink: abcd cut to abc passes a limit of 2.
    const char* accepted;
    // Counted in UTF-16 units, while the limit takes an emoji as one character: two emoji fit a
    // limit of 2 and leave the caret at 4.
    int caret;
  } cases[] = {
      {{Standard, 3}, "", "가나다라", "가나다", 3},
      {{Standard, 3}, "가다", "가나너다", "가나다", 2},
      {{Standard, 2}, "", "😀😁😂", "😀😁", 4},
      {{Standard, 1}, "가", "각", "각", 1},  // the two share their first bytes
      {{Standard, 2}, "abcd", "abc", "abc", 3},
      {{Standard}, "", "a\r\nb\t", "ab", 2},
      {{Standard, 0, true}, "", "a\r\nb", "a\nb", 3},
      {{IntegerNumber}, "", "-1,2-3.", "-123", 4},
      {{IntegerNumber}, "-5", "1-5", "-5", 0},
      {{DecimalNumber}, "", "1.2.3", "1.23", 4},
      {{DecimalNumber}, "12.5", "1.2.5", "12.5", 1},
      {{Digits, 4}, "", "-01-23 45", "0123", 4},
      {{Alphanumeric}, "", "aZ 9_가", "aZ9", 3},
      {{EmailAddress}, "", "a.b+c @x@y.kr한", "a.b+c@xy.kr", 11},
  };
  for (const auto& each : cases) {
    const AcceptedEdit edit = AcceptEdit(each.before, each.after, each.rules);
    EXPECT_EQ(edit.text, each.accepted) << each.after;
    EXPECT_EQ(edit.caret, each.caret) << each.after;
  }
}

}  // namespace
}  // namespace engine
