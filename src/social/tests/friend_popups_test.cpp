#include <gmock/gmock.h>

#include "core/popup/ui_popup_manager.h"
#include "engine/base/format.h"
#include "engine/ui/toggle.h"
#include "social/invite/older/ui_invite_friend_popup.h"
#include "social/profile/friend_search_object.h"
#include "social/profile/ui_follow_n_following_cell.h"
#include "social/profile/ui_friend_popup.h"
#include "social/profile/ui_friend_search_popup.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

// A page of `count` members numbered from `first`, and whether another follows.
std::string UsersPage(int first, int count, bool more) {
  std::string users;
  for (int number = first; number < first + count; ++number) {
    users += Format(R"({0}{{"mb_no": {1}, "mb_nick": "러너{1}", "mb_profile_img_url": "", "is_following": "false",
      "mb_id": ""}})",
                    users.empty() ? "" : ",", number);
  }
  return Format(R"({{"result": "ok", "result_text": "", "users": [{0}],
    "page_info": {{"next_page": "{1}", "end_cursor": {{"mb_no": {2}}}}}}})",
                users, more ? "true" : "false", first + count - 1);
}

class FriendPopups : public AppTest {
 protected:
  FriendPopups() { SignIn(); }

  FriendSearchPanel& OpenSearchTab() {
    const auto popup = ShowPopup<UIFriendPopUp>();
    app->WaitForIdle();
    EXPECT_TRUE(Quarno::UIInviteFriendPopup::GetInstance()->b_showFlag);  // the invitation tab opens first
    // The older page lies over the tabs, so the toggle is switched here rather than tapped.
    popup->Object()->Child<Toggle>("FriendSearch_Toggle")->SetIsOn(true);
    app->WaitForIdle();
    EXPECT_FALSE(Quarno::UIInviteFriendPopup::GetInstance()->b_showFlag);
    return popup->SearchPanel();
  }

  void Search(const char* text) {
    app->Type("NicknameInputField", text);
    app->Tap("NicknameSearch_Btn");
    app->WaitForIdle();
  }
};

// The search pages past the first third of its rows once, with the last member of the page; a new keyword starts
// again from the first page with an empty list.
TEST_F(FriendPopups, TheSearchPanelPagesOnceAndANewKeywordStartsAfresh) {
  FriendSearchPanel& panel = OpenSearchTab();
  server.Reply("AI703", UsersPage(9100, 20, true));
  Search("러너");
  EXPECT_EQ(server.LastRequest("AI703").Value("keyword"), "러너");
  EXPECT_EQ(server.LastRequest("AI703").Value("last_mb_no"), "0");
  EXPECT_EQ(server.LastRequest("AI703").Value("limit"), "20");
  ASSERT_EQ(panel.Users().size(), 20u);

  // The next page has a page after it too, but the list now ends further down than where it rests.
  server.Reply("AI703", UsersPage(9120, 5, true));
  RecyclingList& list = *app->Find("FriendSearch_Panel")->GetComponentInChildren<RecyclingList>();
  list.SetScrollPosition(list.EndOf(20 / 3));
  app->Wait(0.5);
  app->WaitForIdle();
  app->Wait(0.5);
  EXPECT_EQ(server.Count("AI703"), 2);
  EXPECT_EQ(server.LastRequest("AI703").Value("last_mb_no"), "9119");
  EXPECT_EQ(panel.Users().size(), 25u);

  server.Reply("AI703", UsersPage(9200, 2, false));
  Search("빵");
  EXPECT_EQ(server.LastRequest("AI703").Value("keyword"), "빵");
  EXPECT_EQ(server.LastRequest("AI703").Value("last_mb_no"), "0");
  ASSERT_EQ(panel.Users().size(), 2u);
  EXPECT_EQ(panel.Users()[0].mb_no, 9200u);
}

// The search popup lists the followings first; the same text twice sends nothing the second time, and a reply with
// nobody shows the empty result. Emptying the field goes back to the followings.
TEST_F(FriendPopups, TheSearchPopupSearchesEachTextOnce) {
  const auto popup = ShowPopup<UIFriendSearchPopUp>();
  app->WaitForIdle();
  EXPECT_EQ(popup->ViewType(), UIFriendSearchPopUp::VIEW_TYPE::FOLLOWING_TYPE);
  const size_t followings = popup->ShownList().size();
  EXPECT_EQ(followings, server.Member()["following"].Size());
  EXPECT_EQ(app->TextOf("Count_Text"), Format("{0} 명", followings));
  EXPECT_EQ(app->Find("ScrollView")->Require<RecyclingList>()->VisibleCells<UIFollowNFollowingCell>().size(),
            followings);

  app->Type("Search_Input", "러너");
  app->Tap("Search_Btn");
  app->WaitForIdle();
  EXPECT_EQ(popup->ViewType(), UIFriendSearchPopUp::VIEW_TYPE::SEARCH_TYPE);
  EXPECT_FALSE(popup->ShownList().empty());
  EXPECT_FALSE(app->Sees("Empty_Text"));
  app->Tap("Search_Btn");
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI703"), 1);

  app->Type("Search_Input", "아무도없는이름");
  app->Tap("Search_Btn");
  app->WaitForIdle();
  EXPECT_TRUE(popup->ShownList().empty());
  EXPECT_TRUE(app->Sees("Empty_Text"));
  // Members that come for the same text afterwards leave the empty result as it is.
  FriendSearchObject::FriendSearchParam later;
  later.Text = "아무도없는이름";
  later.Users = std::vector{API::UserSmallData{.mb_no = 9300, .mb_nick = "늦은러너"}};
  SearchManager::Instance()->Complete(SearchManager::SEARCH_TYPE::FRIEND_TYPE, later);
  EXPECT_EQ(popup->ShownList().size(), 1u);
  EXPECT_TRUE(app->Sees("Empty_Text"));

  app->Type("Search_Input", "");
  app->WaitForIdle();
  EXPECT_EQ(popup->ShownList().size(), followings);
}

}  // namespace
}  // namespace Trovi
