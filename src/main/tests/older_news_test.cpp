/*
 * Drives the news popup through the test app and a scripted server: a test sets the answer to
 * command AI209, opens the popup, taps tabs by their labels and reads the list back. The popup
 * opens on the event tab, whose rows match the banners held by EventBannerManager, while the 알림
 * tab shows the rows of AI209. Both tabs fill the same RecyclingList, so the type of its visible
 * cells tells which tab is up. Answers and delays must be set before the popup opens, because
 * opening it sends the request.
 */
#include <gmock/gmock.h>

#include "api/system.h"
#include "core/config/global_config.h"
#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "main/events/event_banner_manager.h"
#include "main/older/news/ui_news_popup.h"
#include "net/command/web_net_manager.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

// One read row and one unread, while new_count is 4, so a count taken from the rows could not be
// mistaken for the server's number.
constexpr char kTwoRows[] = R"({"result": "ok", "result_text": "", "new_count": 4,
  "page_info": {"next_page": "false", "end_cursor": ""},
  "data": [{"title": "읽은 소식", "contents": "가", "date": "2026-12-01", "read_flag": "Y", "noti_type": "1"},
           {"title": "새 소식", "contents": "나", "date": "2026-12-02", "read_flag": "N", "noti_type": "1"}]})";

class NewsTest : public AppTest {
 protected:
  void SetUp() override { SignIn(); }

  Ref<UINewsPopUp> Open() {
    const auto popup = ShowPopup<UINewsPopUp>();
    app->WaitForIdle();
    return popup;
  }
  // Searches just the cells now in view, so the 알림 tab must be showing; otherwise no title matches
  // and it throws.
  Ref<Toggle> ReadMark(std::string_view title) {
    const auto popup = FindOpenPopup<UINewsPopUp>();
    for (const auto& cell : popup->Child<RecyclingList>("ScrollView")->VisibleCells<UINewsCell>()) {
      if (cell->Child<Text>("Title_Text")->Value() == title) return cell->Child<Toggle>("Read_Toggle");
    }
    throw std::runtime_error("no such row");
  }
};

// The announcements popup pages the same command, and its page must not become the news.
TEST_F(NewsTest, AlwaysAsksForTheFirstPage) {
  // A reference to the command's own request data, so these values stand for what an earlier user
  // of the command left behind.
  auto& shared = GetApi<API::GetNotificationList>().RequestData();
  shared.page = 3;
  shared.end_cursor = "later";
  Open();
  const auto sent = server.LastRequest("AI209");
  EXPECT_EQ(sent.Value("page"), "1");
  EXPECT_EQ(sent.Value("end_cursor"), "");
  EXPECT_EQ(sent.Value("limit"), "20");
}

TEST_F(NewsTest, RowsThatCameWhileTheTabWasShownAppearAtTheNextTabChange) {
  // The delay lets the tap on 알림 come before the rows do.
  server.Delay("AI209", 500);
  const auto popup = ShowPopup<UINewsPopUp>();
  app->Tap("알림");
  app->WaitForIdle();
  // The popup already holds the 20 rows here, yet the list keeps its empty text until a tab change
  // rebuilds it.
  EXPECT_EQ(popup->NotificationDataList().size(), 20u);
  EXPECT_FALSE(app->Sees("도깨비 대왕 출현! 보스 주간 안내"));
  EXPECT_TRUE(app->Sees("받은 알림이 없어요"));
  app->Tap("이벤트");
  app->Tap("알림");
  EXPECT_TRUE(app->Sees("도깨비 대왕 출현! 보스 주간 안내"));
}

TEST_F(NewsTest, AReadMarkCannotBeClearedAndTickingAnUnreadRowMarksIt) {
  server.Reply("AI209", kTwoRows);
  const auto popup = Open();
  app->Tap("알림");
  const auto read = ReadMark("읽은 소식");
  EXPECT_TRUE(read->IsOn());
  app->Tap(read->Object());
  EXPECT_TRUE(read->IsOn());
  app->Tap(ReadMark("새 소식")->Object());
  EXPECT_EQ(popup->NotificationDataList()[1].read_flag, "Y");
  EXPECT_FALSE(ReadMark("새 소식")->Interactable());
  // Still the answer's new_count: marking a row as read does not lower it.
  EXPECT_EQ(PlayerInfo::GetInstnace()->NewsCount, 4u);
}

// The two tabs take turns in the one list, each with its own rows, and the banners come back with their tab.
TEST_F(NewsTest, TheTabsTakeTurnsInTheOneList) {
  const auto banners = SceneObject::Create("Banners")->AddComponent<EventBannerManager>();
  banners->DownLoadBanner();
  app->WaitForIdle();
  // Stops the test here, since front() on an empty list below would be undefined.
  ASSERT_FALSE(banners->BannerDataList().empty());
  const auto list = Open()->Child<RecyclingList>("ScrollView");
  // Gives an empty string when no banner cell is in view, so one check serves both tabs.
  const auto firstBanner = [&] {
    const auto cells = list->VisibleCells<UIEventBannerCell>();
    return cells.empty() ? std::string() : cells.front()->BannerData().ImageUrl();
  };
  EXPECT_EQ(firstBanner(), banners->BannerDataList().front().ImageUrl());
  EXPECT_TRUE(list->VisibleCells<UINewsCell>().empty());

  app->Tap("알림");
  app->WaitForIdle();
  EXPECT_EQ(firstBanner(), "");
  EXPECT_FALSE(list->VisibleCells<UINewsCell>().empty());

  app->Tap("이벤트");
  app->WaitForIdle();
  EXPECT_EQ(firstBanner(), banners->BannerDataList().front().ImageUrl());
  EXPECT_TRUE(list->VisibleCells<UINewsCell>().empty());
}

TEST_F(NewsTest, TheAlarmToggleKeepsThePopupShutForTheDayAndShowsOnReopening) {
  Open();
  app->Tap("오늘 하루 열지 않기");
  // The toggle and the setting have opposite senses: toggle on means the daily alarm is disabled.
  EXPECT_FALSE(GlobalConfig::GetInstance()->GetDailyAlarmEnable());
  HidePopup<UINewsPopUp>();
  app->WaitForIdle();
  Open();
  EXPECT_TRUE(app->Find("Alarm_Toggle")->GetComponent<Toggle>()->IsOn());
}

TEST_F(NewsTest, TheEventTabWithoutBannersIsEmptyAndALateReplyReachesNobody) {
  server.Delay("AI209", 800);
  Open();
  // No banners were downloaded in this test, so the tab shown first has no rows.
  EXPECT_TRUE(app->Sees("진행 중인 이벤트가 없어요"));
  HidePopup<UINewsPopUp>();
  app->Skip(2);
  app->WaitForIdle();
  EXPECT_FALSE(FindOpenPopup<UINewsPopUp>());
}

}  // namespace
}  // namespace Trovi
