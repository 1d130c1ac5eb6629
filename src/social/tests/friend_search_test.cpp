#include <gmock/gmock.h>

#include "core/config/global_config.h"
#include "core/view_list/quarno_view_list.h"
#include "engine/scene/scenes.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "social/invite/friend_page/ui_friend_info_popup.h"
#include "social/pages/friend_search_popup.h"
#include "social/pages/ui_more_menu_panel.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

using testing::Contains;
using testing::Each;
using testing::HasSubstr;

class FriendSearch : public AppTest {
 protected:
  FriendSearch() { SignIn(); }

  std::vector<std::string> Nicknames(const Ref<UIFriendSearchPopup>& popup) const {
    std::vector<std::string> names;
    for (const auto& row : popup->Rows()) names.push_back(row->s_nick);
    return names;
  }
  static std::string Page(int first, int count, bool next, const std::string& cursor) {
    std::string users;
    for (int no = first; no < first + count; ++no) {
      users += (users.empty() ? "" : ",") + std::string(R"({"mb_no": ")") + std::to_string(no) +
               R"(", "mb_nick": "이웃)" + std::to_string(no) +
               R"(", "mb_profile_img_url": "", "is_following": "false"})";
    }
    return R"({"result": "ok", "result_text": "", "users": [)" + users + R"(], "page_info": {"next_page": ")" +
           (next ? "true" : "True") + R"(", "end_cursor": ")" + cursor + R"("}})";
  }
};

// The field fades in with the focus in it; nothing is sent until a keyword is typed.
TEST_F(FriendSearch, NothingIsSentUntilAKeywordIsTypedAndAKoreanWordFindsMembers) {
  const auto popup = OpenFriendSearch();
  const auto field = popup->Object()->Find("input_hashTag");
  EXPECT_LT(field->Get("opacity").AsFloat(), 1);
  app->WaitUntil([&] { return field->Get("opacity").AsFloat() == 1; });
  EXPECT_EQ(InputField::Focused(), field->GetComponent<InputField>());
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI703"), 0);

  app->Type("input_hashTag", "  한강 ");
  app->Tap("btn_searchTag");
  app->WaitForIdle();
  const auto sent = server.LastRequest("AI703");
  EXPECT_EQ(sent.Value("keyword"), "한강");
  EXPECT_EQ(sent.Value("end_cursor"), "");
  EXPECT_EQ(sent.Value("limit"), "40");
  EXPECT_EQ(sent.Value("mb_no"), "");
  const auto names = Nicknames(popup);
  EXPECT_THAT(names, Contains("한강러너"));
  EXPECT_THAT(names, Each(HasSubstr("한강")));
  EXPECT_EQ(app->TextOf("label_findFriendCount"), std::to_string(names.size()) + "명");
  EXPECT_FALSE(app->Sees("label_emptyResult"));

  // An empty keyword sends nothing and empties the list; the empty look and the count wait for a reply.
  popup->SearchFor(" ");
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI703"), 1);
  EXPECT_TRUE(popup->Rows().empty());
  EXPECT_FALSE(app->Sees("label_emptyResult"));
  EXPECT_EQ(app->TextOf("label_findFriendCount"), std::to_string(names.size()) + "명");
}

// The follow-up page sends the keyword and the cursor as they came; a capital "True" ends the paging.
TEST_F(FriendSearch, PagesByTheCursorAsReceivedAndCountsEveryRow) {
  const auto popup = OpenFriendSearch();
  app->WaitForIdle();
  server.Reply("AI703", Page(100, 40, true, "a+b/40"));
  server.Reply("AI703", Page(140, 5, false, "a+b/45"));
  popup->SearchFor("이웃");
  app->WaitForIdle();
  const auto list = app->Find("list_searchResult")->Require<QuarnoViewListUGUI>();
  list->DispatchEvent(QuarnoViewListUGUI::S_LIST_NEXT_LIMITED_FLIKING_EVENT);
  app->WaitForIdle();
  ASSERT_EQ(server.Count("AI703"), 2);
  EXPECT_EQ(server.LastRequest("AI703").Value("end_cursor"), "a+b/40");
  EXPECT_EQ(server.LastRequest("AI703").Value("keyword"), "이웃");
  EXPECT_EQ(popup->Rows().size(), 45u);
  EXPECT_EQ(app->TextOf("label_findFriendCount"), "45명");

  list->DispatchEvent(QuarnoViewListUGUI::S_LIST_NEXT_LIMITED_FLIKING_EVENT);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI703"), 2);

  // A new search starts over with an empty cursor.
  popup->SearchFor("한강");
  app->WaitForIdle();
  EXPECT_EQ(server.LastRequest("AI703").Value("end_cursor"), "");
}

// The member already follows 한강러너, so the button unfollows; an unfollow the server refuses leaves the row as it
// was, and the press is the button's, not the row's, so the member's page does not open.
TEST_F(FriendSearch, TheFollowButtonShowsTheStateAndARefusalChangesNothing) {
  const auto popup = OpenFriendSearch("한강러너");
  app->WaitForIdle();
  ASSERT_EQ(popup->Rows().size(), 1u);
  const auto button = app->Find("btn_changeFollowState");
  const auto label = button->Find<engine::Text>("label_follow");
  EXPECT_EQ(label->Value(), "팔로잉");

  server.Refuse("AI715", "error", "잠시 후 다시 시도해 주세요.");
  app->Tap(button);
  app->WaitForIdle();
  EXPECT_TRUE(popup->Rows()[0]->b_following);
  EXPECT_EQ(label->Value(), "팔로잉");
  EXPECT_TRUE(popup->Object()->ActiveSelf());

  // The row itself opens that member's page in place of the search.
  app->Wait(1);
  app->Tap(button->Parent()->Find("label_nick"));
  app->WaitForIdle();
  EXPECT_FALSE(popup->Object()->ActiveSelf());
  EXPECT_TRUE(UIFriendInfoPopup::IsActive());
}

// Log-out turns automatic login off, tells the server, and returns to the splash scene.
TEST_F(FriendSearch, TheMoreMenuLogsOutToTheSplashScene) {
  UIMoreMenuPanel::GetInstance()->LaunchPanel(true);
  app->WaitForIdle();
  EXPECT_NE(app->TextOf("label_versionInfo").find("android "), std::string::npos);
  app->Tap("btn_logOut");
  app->WaitUntil([] { return Scenes::CurrentName() == "SplashScene_new"; });
  EXPECT_EQ(server.Count("AI104"), 1);
  EXPECT_FALSE(GlobalConfig::GetInstance()->GetAutoLoginOption());
}

}  // namespace
}  // namespace Trovi
