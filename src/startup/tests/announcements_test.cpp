#include <gmock/gmock.h>

#include "core/popup/ui_popup_manager.h"
#include "engine/ui/toggle.h"
#include "startup/announcements/ui_announcements_popup.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

using testing::ElementsAre;

class Announcements : public AppTest {
 protected:
  void SetUp() override { SignIn(); }

  void Open() {
    popup = ShowPopup<UIAnnouncementsPopUp>();
    app->WaitForIdle();
    list = popup->Child<RecyclingList>("Announcement_List");
  }

  // Scrolls to where that row has just left the top, and gives the page check time to look.
  void ScrollPast(int row) {
    list->SetScrollPosition(list->EndOf(row));
    app->Wait(0.3);
    app->WaitForIdle();
  }

  std::vector<std::string> PagesAsked() const {
    std::vector<std::string> pages;
    for (const SeenRequest& request : server.Requests("AI209")) pages.push_back(request.Value("page"));
    return pages;
  }

  size_t Loaded() const { return popup->NotificationList().size(); }

  Ref<UIAnnouncementsPopUp> popup;
  Ref<RecyclingList> list;
};

TEST_F(Announcements, PagesComeOneAtATimeAsTheFirstQuarterIsScrolledPast) {
  Open();
  EXPECT_EQ(Loaded(), 20u);
  EXPECT_EQ(server.LastRequest("AI209").Value("limit"), "20");
  ScrollPast(4);
  EXPECT_THAT(PagesAsked(), ElementsAre("1"));

  ScrollPast(5);
  EXPECT_THAT(PagesAsked(), ElementsAre("1", "2"));
  EXPECT_EQ(Loaded(), 40u);
  EXPECT_EQ(list->ScrollPosition(), 0);  // every page returns to the top

  ScrollPast(10);
  EXPECT_THAT(PagesAsked(), ElementsAre("1", "2", "3"));
  EXPECT_EQ(Loaded(), 45u);
  ScrollPast(44);
  EXPECT_EQ(server.Count("AI209"), 3);
}

// Each look measures its quarter over the rows loaded as it begins, and waits on that: a page that comes after the
// look began leaves the next one due past the old quarter.
TEST_F(Announcements, APageThatComesLateLeavesTheNextDueAtTheQuarterMeasuredBeforeIt) {
  Open();
  server.Delay("AI209", 600);
  ScrollPast(5);
  ASSERT_EQ(Loaded(), 40u);
  EXPECT_THAT(PagesAsked(), ElementsAre("1", "2"));

  ScrollPast(5);
  EXPECT_THAT(PagesAsked(), ElementsAre("1", "2", "3"));
}

TEST_F(Announcements, ASinglePageAsksForNoOther) {
  server.PatchState(R"({"content": {"notices": [{"noti_type": "공지", "title": "하나뿐", "contents": "내용"}]}})");
  Open();
  ScrollPast(0);
  app->Wait(1);
  EXPECT_EQ(server.Count("AI209"), 1);
  EXPECT_EQ(Loaded(), 1u);
}

TEST_F(Announcements, ARefusedFirstPageLeavesTheEmptyListAndAsksNoMore) {
  server.Refuse("AI209", "error", "공지를 불러오지 못했습니다.");
  Open();
  app->Tap("확인");
  EXPECT_TRUE(app->Sees("아직 공지사항이 없어요"));
  app->Wait(1);
  EXPECT_EQ(server.Count("AI209"), 1);
}

TEST_F(Announcements, ARefusedLaterPageKeepsWhatCameAndAsksNoMore) {
  Open();
  server.Refuse("AI209", "error", "공지를 불러오지 못했습니다.");
  ScrollPast(5);
  app->Tap("확인");
  ScrollPast(5);
  ScrollPast(19);
  EXPECT_THAT(PagesAsked(), ElementsAre("1", "2"));
  EXPECT_EQ(Loaded(), 20u);
}

TEST_F(Announcements, ARowUnfoldsToItsTextAndTheRowsBelowMakeRoom) {
  Open();
  const AnnouncementData& second = popup->NotificationList().at(1);
  const double thirdStart = list->StartOf(2);
  EXPECT_FALSE(app->SeesText(second.contents.substr(0, 20)));

  app->Tap(second.title);
  EXPECT_TRUE(app->Sees("Up_Arrow"));
  EXPECT_TRUE(app->SeesText(second.contents.substr(0, 20)));
  EXPECT_GT(list->StartOf(2), thirdStart);
  app->Shot("announcement-unfolded");

  app->Tap("Up_Arrow");
  EXPECT_FALSE(app->SeesText(second.contents.substr(0, 20)));
  EXPECT_EQ(list->StartOf(2), thirdStart);
}

}  // namespace
}  // namespace Trovi
