/*
 * Checks the two displays fed by the lines of command AI208, both opened through
 * UINoticeBoardPopUp: with Ticker true a bar scrolls the lines, with Ticker false a title shows
 * them in turn. Two plain tests first cover the text helpers, which need no app. The others set
 * the server's answer, open the popup and then move the app's clock by hand, so the expectations
 * depend on how much time each earlier step has used. The fixtures set the answer before opening,
 * so that the first request already gets it.
 */
#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "core/popup/ui_popup_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "main/older/rolling/ui_main_rolling_msg.h"
#include "main/older/rolling/ui_notice_board_popup.h"
#include "main/older/rolling/ui_notice_controller.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

using testing::MatchesRegex;

TEST(RollingLineTest, OnlyTheLiteralPlaceholderTakesTheNumber) {
  // Each {0} is replaced, even when it occurs twice, while {name}, {1} and a lone brace pass
  // through untouched. A line from the server may thus contain braces without being read as a
  // format.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"지금 {0}명이 걷는 중", "지금 7명이 걷는 중"},
      {"{name}님 {0}번째 {1}", "{name}님 7번째 {1}"},
      {"{0}과 {0}", "7과 7"},
      {"중괄호 { 하나", "중괄호 { 하나"},
  };
  for (const auto& [line, shown] : cases) EXPECT_EQ(UIMainRollingMsg::WithNumber(line, 7), shown) << line;
}

TEST(RollingLineTest, TheHighlightIsWrittenAsRedGreenBlueAlpha) {
  // A channel is scaled to 255 and rounded: 0.5 gives 127.5, which becomes 128, or 80 in hex.
  EXPECT_EQ(UIMainRollingMsg::HexOf({1, 0.5f, 0, 1}), "#FF8000FF");
  // Channels are clamped to 0 through 1 first, so 1.4 gives FF and -0.2 gives 00; 0.2 gives 51,
  // which is 33 in hex.
  EXPECT_EQ(UIMainRollingMsg::HexOf({1.4f, -0.2f, 0.2f, 0}), "#FF003300");
}

// Quotes and backslashes are not escaped, so a line must not contain them. An empty list gives a
// valid answer with an empty array.
std::string Lines(std::initializer_list<const char*> lines) {
  std::string list;
  for (const char* line : lines) list += std::string(list.empty() ? "" : ", ") + "\"" + line + "\"";
  return R"({"result": "ok", "result_text": "", "mainRollingMsg": [)" + list + "]}";
}

class TickerTest : public AppTest {
 protected:
  void SetUp() override {
    SignIn();
    server.Reply("AI208",
                 Lines({"첫째 줄", "둘째 줄로 조금 더 길게 써 본 공지입니다, 막대보다 넓도록 아주 길게요", "셋째"}));
    ShowPopup<UINoticeBoardPopUp>({.Ticker = true});
    app->WaitForIdle();
    bar = UINoticeController::Instance();
  }
  // Positions count from the bar's middle, so its right edge is at +BarHalf() and its left edge at
  // -BarHalf().
  float BarHalf() const { return bar->GetComponent<RectTransform>()->Size().x / 2; }
  RectTransform& Line() const { return *bar->NoticeText()->GetComponent<RectTransform>(); }

  Ref<UINoticeController> bar;
};

TEST_F(TickerTest, LinesOfOneAnswerScrollInTurnAfterOneFade) {
  EXPECT_FALSE(bar->IsIdle());
  EXPECT_FALSE(bar->IsPlayingLines());
  app->WaitUntil([&] { return bar->IsPlayingLines(); }, 2);
  EXPECT_EQ(bar->NoticeText()->Value(), "첫째 줄");
  std::vector<std::string> shown = {"첫째 줄"};
  // Goes frame by frame for at most 3600 frames, or 60 s, so that each new line is caught within a
  // frame of its start; the cap ends the loop if the bar never falls idle.
  for (int frame = 0; frame < 60 * 60 && !bar->IsIdle(); ++frame) {
    app->Skip(1.0 / 60);
    if (bar->NoticeText()->Value() != shown.back()) {
      shown.push_back(bar->NoticeText()->Value());
      EXPECT_TRUE(bar->IsPlayingLines()) << "no second fade";
      // It starts with its left edge at the bar's right edge, however wide it is.
      EXPECT_NEAR(Line().AnchoredPosition().x - Line().Size().x / 2, BarHalf(), 3);
    }
  }
  EXPECT_EQ(shown.size(), 3u);
  EXPECT_TRUE(bar->IsIdle());
  // The last line's right edge has passed the bar's left edge, so the bar went idle only after the
  // text had left it.
  EXPECT_LT(Line().AnchoredPosition().x + Line().Size().x / 2, -BarHalf());

  bar->AddNotice("넷째");
  EXPECT_FALSE(bar->IsPlayingLines());  // the background fades in again first
  app->WaitUntil([&] { return bar->IsPlayingLines(); }, 2);
  EXPECT_EQ(bar->NoticeText()->Value(), "넷째");
}

TEST_F(TickerTest, TheLinesAreAskedForAgainEveryThreeMinutes) {
  const int before = server.Count("AI208");
  // 179 s stays short of the 180 s interval; the 2 s that follow carry the clock past it.
  app->Skip(179);
  EXPECT_EQ(server.Count("AI208"), before);
  app->Skip(2);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI208"), before + 1);
}

TEST_F(TickerTest, HidingTheBarHoldsItsLineAndShowingItAgainMovesItButAsksNoMore) {
  app->WaitUntil([&] { return bar->IsPlayingLines(); }, 2);
  const int asked = server.Count("AI208");
  bar->Object()->SetActive(false);
  const float held = Line().AnchoredPosition().x;
  app->Skip(1);
  EXPECT_EQ(Line().AnchoredPosition().x, held);

  bar->Object()->SetActive(true);
  app->Skip(0.5);
  // More than 30 units in half a second shows that the line moves on from where it was held.
  EXPECT_LT(Line().AnchoredPosition().x, held - 30);
  // Longer than the three-minute interval, so a repeat that had survived the hiding would have
  // asked by now.
  app->Skip(200);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI208"), asked);
}

// A line's colour markup colours it: its tags take no room on the bar, so it starts where the same line without them
// starts.
TEST_F(TickerTest, AMarkedUpLineIsAsWideAsItsWordsAlone) {
  const std::string marked = "<color=#FFB020>500 TP</color> 받기";
  const std::string plain = "500 TP 받기";
  // Drops the waiting lines of the first answer, so the two added here come next.
  bar->Queue().clear();
  bar->AddNotice(marked);
  bar->AddNotice(plain);
  const auto widthOf = [&](const std::string& line) {
    app->WaitUntil([&] { return bar->NoticeText()->Value() == line; }, 120);
    return Line().Size().x;
  };
  // Measured in a statement of its own because the marked line plays first: arguments of one call
  // may be evaluated in either order, and waiting for the plain line first would let the marked
  // one go by.
  const float markedWidth = widthOf(marked);
  EXPECT_NEAR(markedWidth, widthOf(plain), 2);
}

class RollingTitleTest : public AppTest {
 protected:
  void SetUp() override { SignIn(); }
  Ref<UIMainRollingMsg> Open(const std::string& answer) {
    server.Reply("AI208", answer);
    ShowPopup<UINoticeBoardPopUp>({.Ticker = false});
    app->WaitForIdle();
    return FindOpenPopup<UINoticeBoardPopUp>()->Child<UIMainRollingMsg>("UIMainRollingMsg");
  }
};

TEST_F(RollingTitleTest, PopsInThenCyclesItsLinesWithANewNumberEachTime) {
  const auto title = Open(Lines({"<color=#colorCode>{0}</color>명이 {place}에서 걷는 중", "둘째"}));
  EXPECT_FALSE(title->Object()->ActiveSelf());
  app->Skip(1.5);
  ASSERT_TRUE(title->Object()->ActiveSelf());
  app->Skip(1.3);
  const auto text = title->Child<Text>("Msg_Text");
  // The highlight fades in with the line, so its alpha is left out.
  const auto settled = [&] { return std::regex_replace(text->Value(), std::regex("(#FFB020)[0-9A-F]{2}"), "$1"); };
  std::vector<std::string> shown;
  // 400 steps of 0.1 s. Blank moments between lines are skipped, and a text is recorded only when
  // it differs from the last one.
  for (int step = 0; step < 400; ++step, app->Skip(0.1)) {
    if (!text->Value().empty() && (shown.empty() || shown.back() != settled())) shown.push_back(settled());
  }
  // 40 s at 3 to 4 s a line
  EXPECT_GE(shown.size(), 10u);
  EXPECT_LE(shown.size(), 15u);
  std::set<std::string> numbered;
  for (size_t i = 0; i < shown.size(); ++i) {
    if (i % 2 == 1) {
      EXPECT_EQ(shown[i], "둘째");
      continue;
    }
    // The number runs from 1 to 99 without a leading zero, #colorCode has become the highlight,
    // and {place} stays as sent.
    EXPECT_THAT(shown[i], MatchesRegex("<color=#FFB020>[1-9][0-9]?</color>명이 \\{place\\}에서 걷는 중"));
    numbered.insert(shown[i]);
  }
  // A set, since the same number may come up twice; two different ones are enough to show that it
  // changes.
  EXPECT_GT(numbered.size(), 1u);
}

TEST_F(RollingTitleTest, AnAnswerWithoutLinesLeavesItHidden) {
  const auto title = Open(Lines({}));
  // Twice the 1.5 s within which a title with lines has appeared.
  app->Skip(3);
  EXPECT_FALSE(title->Object()->ActiveSelf());
}

}  // namespace
}  // namespace Trovi
