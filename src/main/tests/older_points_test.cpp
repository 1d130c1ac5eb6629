/*
 * Tests the point history popup, which reads one page of command AI205 at each showing and adds
 * its rows to those it already holds. The popup keeps its rows and the cursor while closed, so
 * most tests open it, close it, set the next answer and show it again. A next_page of "false" ends
 * the reading, after which further showings send no request. Page builds the answers, and its
 * numbered rows make each expected text easy to work out.
 */
#include <gmock/gmock.h>

#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/format.h"
#include "engine/ui/image.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "main/older/points/ui_histroy_leaflet_point_popup.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

// Rows run from first to first + count - 1, so Page(21, 3, ...) holds rows 21, 22 and 23. The flag
// and cursor go in as given, and doubled braces come out of Format as single ones.
std::string Page(int first, int count, const char* next, const char* cursor) {
  std::string rows;
  for (int i = first; i < first + count; ++i) {
    // Row 1 gets the amount "1,201" and status 2, row 2 gets "1,202" and status 1: odd rows are
    // points used, even rows points gained.
    rows += Format(R"({0}{{"date": "2026-12-{1:00} 10:00", "leaflet_point": "1,2{1:00}", "contents": "항목 {1}",
                     "leaflet_point_status": {2}}})",
                   rows.empty() ? "" : ",", i, i % 2 == 0 ? 1 : 2);
  }
  return Format(R"({{"result": "ok", "result_text": "", "my_leaflet_point": 99,
                    "page_info": {{"next_page": "{0}", "end_cursor": "{1}"}}, "data": [{2}]}})",
                next, cursor, rows);
}

class PointHistoryTest : public AppTest {
 protected:
  void SetUp() override { SignIn(); }
  Ref<UIHistroyLeafletPointPopUp> Open() {
    const auto popup = ShowPopup<UIHistroyLeafletPointPopUp>();
    app->WaitForIdle();
    return popup;
  }
  // The second lets the popup finish closing before a test shows it again.
  void Close() {
    app->Tap("btn_exit");
    app->Skip(1);
  }
};

TEST_F(PointHistoryTest, TheBalanceIsGroupedByThousands) {
  for (const auto& [points, shown] : {std::pair{1234567, "1,234,567"}, {0, "0"}}) {
    // Set before opening, because the label shows the balance held by PlayerInfo.
    PlayerInfo::GetInstnace()->SetHaveLeafletPoint(points);
    const auto popup = Open();
    EXPECT_EQ(popup->Child<Text>("label_point")->Value(), shown);
    Close();
  }
}

TEST_F(PointHistoryTest, EachShowingReadsTheNextPageByItsCursorUntilThereIsNone) {
  server.Reply("AI205", Page(1, 20, "true", "c20"));
  const auto popup = Open();
  EXPECT_EQ(server.LastRequest("AI205").Value("end_cursor"), "");
  EXPECT_EQ(server.LastRequest("AI205").Value("limit"), "20");
  Close();
  // Takes effect at the second showing; the first page has already been read.
  server.Reply("AI205", Page(21, 3, "false", ""));
  ShowPopup<UIHistroyLeafletPointPopUp>();
  app->WaitForIdle();
  EXPECT_EQ(server.LastRequest("AI205").Value("end_cursor"), "c20");
  // The first showing's reference still serves, since the same popup comes back: 20 rows and 3
  // more.
  EXPECT_EQ(popup->History().size(), 23u);
  Close();
  const int asked = server.Count("AI205");
  ShowPopup<UIHistroyLeafletPointPopUp>();
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI205"), asked);
}

TEST_F(PointHistoryTest, RowsShowTheServersTextsAndTheirKind) {
  server.Reply("AI205", Page(1, 2, "false", ""));
  const auto popup = Open();
  const auto cells = popup->Child<RecyclingList>("ScrollView")->VisibleCells<UIHistroyLeafletPointCell>();
  ASSERT_EQ(cells.size(), 2u);
  const auto text = [&](size_t row, const char* name) { return cells[row]->Child<Text>(name)->Value(); };
  EXPECT_EQ(text(0, "label_status"), "사용");
  // The amount is a string in the answer and is shown as it came, comma included.
  EXPECT_EQ(text(0, "label_amount"), "1,201");
  EXPECT_EQ(text(0, "label_historyDesc"), "항목 1");
  EXPECT_EQ(cells[0]->Child<Image>("img_useIcon")->GetSprite().Name(), "use");
  EXPECT_EQ(text(1, "label_status"), "획득");
  EXPECT_EQ(cells[1]->Child<Image>("img_useIcon")->GetSprite().Name(), "get");
}

TEST_F(PointHistoryTest, AnAnswerArrivingAfterScrollingKeepsThePlace) {
  server.Reply("AI205", Page(1, 20, "true", "c20"));
  const auto popup = Open();
  const auto list = popup->Child<RecyclingList>("ScrollView");
  // Moves the list off its top before closing, so a jump back to the start would be noticed when
  // the second page arrives.
  list->SetScrollPosition(600);
  Close();
  server.Reply("AI205", Page(21, 20, "false", ""));
  ShowPopup<UIHistroyLeafletPointPopUp>();
  app->WaitForIdle();
  EXPECT_NEAR(list->ScrollPosition(), 600, 1);
}

// A last page without entries adds none, yet its page info still ends the reading; the list shows its empty look alone.
TEST_F(PointHistoryTest, AnAnswerWithoutDataStillEndsTheHistory) {
  // There is no data field at all, which must read as no rows and not as a failed answer.
  server.Reply("AI205", R"({"result": "ok", "result_text": "", "my_leaflet_point": 0,
                            "page_info": {"next_page": "false", "end_cursor": ""}})");
  const auto popup = Open();
  EXPECT_TRUE(popup->History().empty());
  EXPECT_TRUE(app->SeesText("아직 포인트 내역이 없어요"));
  EXPECT_FALSE(app->SeesText("동네를 걸으며 포인트를 모아 보세요."));
  Close();
  const int asked = server.Count("AI205");
  ShowPopup<UIHistroyLeafletPointPopUp>();
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI205"), asked);
}

// The spinner follows the exchange, so a refused first page does not leave it turning; nor does the list claim that
// there is no history, since none was read.
TEST_F(PointHistoryTest, ARefusedPageKeepsWhatWasThereAndEndsTheSpinner) {
  server.Refuse("AI205", "error", "잠시 후 다시 시도해 주세요.");
  // Holds the exchange open for half a second, long enough for the spinner to be seen before the
  // refusal.
  server.Delay("AI205", 500);
  const auto popup = ShowPopup<UIHistroyLeafletPointPopUp>();
  app->WaitFor("ListLoading");
  app->WaitForText("잠시 후 다시 시도해 주세요.");
  EXPECT_TRUE(popup->History().empty());
  // The spinner is switched off on a frame, so one has to pass after the refusal's text appears.
  app->Step();
  EXPECT_FALSE(popup->Child("ListLoading")->ActiveSelf());
  EXPECT_FALSE(app->SeesText("아직 포인트 내역이 없어요"));
}

}  // namespace
}  // namespace Trovi
