#include <algorithm>

#include <gmock/gmock.h>

#include "social/hashtag/popularity_hash_tag_manager.h"
#include "social/hashtag/search_manager.h"
#include "social/profile/friend_search_object.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

using testing::ElementsAre;
using SEARCH_TYPE = SearchManager::SEARCH_TYPE;

constexpr char kThreeTags[] = R"({"result": "ok", "result_text": "", "tags": [
    {"id": 3, "name": "몬스터", "used_count": 10}, {"id": 5, "name": "여행", "used_count": 8},
    {"id": 8, "name": "산책", "used_count": 7}]})";

class HashtagManagers : public AppTest {
 protected:
  HashtagManagers() { SignIn(); }

  Ref<SearchManager> MakeSearch() {
    const auto manager = SceneObject::Create("SearchManager")->AddComponent<SearchManager>();
    manager->CompleteCallBack.Add(this, [this](SEARCH_TYPE type, const SearchObjectBase::SearchParam& param) {
      ASSERT_EQ(type, SEARCH_TYPE::HASH_TAG_TYPE);
      const auto& found = dynamic_cast<const HashTagSearchObject::HashTagSearchParam&>(param);
      results.push_back(found.Text + ":" + (found.TagDates ? std::to_string(found.TagDates->size()) : "null"));
    });
    return manager;
  }

  std::vector<std::string> results;
};

TEST_F(HashtagManagers, ASearchIsSentOnceForTheSameTextUnlessInitCameBetween) {
  const auto search = MakeSearch();
  search->Search(SEARCH_TYPE::HASH_TAG_TYPE, "");
  search->Search(SEARCH_TYPE::HASH_TAG_TYPE, "몬스터");
  app->WaitForIdle();
  search->Search(SEARCH_TYPE::HASH_TAG_TYPE, "몬스터");
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI702"), 1);
  EXPECT_EQ(server.LastRequest("AI702").Value("keyword"), "몬스터");

  search->Init();
  search->Search(SEARCH_TYPE::HASH_TAG_TYPE, "몬스터");
  app->WaitForIdle();
  search->Search(SEARCH_TYPE::HASH_TAG_TYPE, "없는말");
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI702"), 3);
  EXPECT_THAT(results, ElementsAre("몬스터:1", "몬스터:1", "없는말:0"));
}

// A refused search hands nothing on, and its text counts as searched until Init.
TEST_F(HashtagManagers, ARefusedSearchHandsNothingOn) {
  const auto search = MakeSearch();
  server.Refuse("AI702", "error", "검색할 수 없습니다.");
  search->Search(SEARCH_TYPE::HASH_TAG_TYPE, "카페");
  Confirm("검색할 수 없습니다.");
  search->Search(SEARCH_TYPE::HASH_TAG_TYPE, "카페");
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI702"), 1);
  EXPECT_TRUE(results.empty());
}

// A reply that carries no list of tags hands on no list, where one with an empty list hands on an empty one.
TEST_F(HashtagManagers, AReplyWithoutTagsHandsOnNoList) {
  const auto search = MakeSearch();
  server.Reply("AI702", R"({"result": "ok", "result_text": ""})");
  search->Search(SEARCH_TYPE::HASH_TAG_TYPE, "카페");
  app->WaitForIdle();
  server.Reply("AI702", R"({"result": "ok", "result_text": "", "tags": []})");
  search->Search(SEARCH_TYPE::HASH_TAG_TYPE, "바다");
  app->WaitForIdle();
  EXPECT_THAT(results, ElementsAre("카페:null", "바다:0"));
}

// The manager searches members from the start, with no friend screen shown first.
TEST_F(HashtagManagers, AMemberSearchIsSentAndHandedOnByTheManagerItself) {
  const auto search = SceneObject::Create("SearchManager")->AddComponent<SearchManager>();
  std::vector<std::string> members;
  search->CompleteCallBack.Add(this, [&members](SEARCH_TYPE type, const SearchObjectBase::SearchParam& param) {
    ASSERT_EQ(type, SEARCH_TYPE::FRIEND_TYPE);
    const auto& found = dynamic_cast<const FriendSearchObject::FriendSearchParam&>(param);
    members.push_back(found.Text + ":" + std::to_string(found.Users ? found.Users->size() : 0));
  });
  server.Reply("AI703", R"({"result": "ok", "result_text": "", "users": [
    {"mb_no": 9100, "mb_nick": "러너", "mb_profile_img_url": "", "is_following": "false", "mb_id": ""}],
    "page_info": {"next_page": "false", "end_cursor": {"mb_no": 9100}}})");
  search->Search(SEARCH_TYPE::FRIEND_TYPE, "러너");
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI703"), 1);
  EXPECT_EQ(server.LastRequest("AI703").Value("keyword"), "러너");
  EXPECT_THAT(members, ElementsAre("러너:1"));
}

// Each popular tag gets its first page, one request after the other, in the order of the list. A page that fails
// leaves that tag empty and the next tag still gets its page.
TEST_F(HashtagManagers, EveryPopularTagGetsItsFirstPageInTurn) {
  server.Reply("AI734", kThreeTags);
  server.Refuse("AI735", "error", "잠시 후 다시 시도해 주세요.");
  const auto manager = SceneObject::Create("PopularityHashTagManager")->AddComponent<PopularityHashTagManager>();
  std::vector<std::string> told;
  int lists = 0;
  manager->TagListCompleteCallBack = {this, [&] { ++lists; }};
  manager->TagVideoListCompleteCallBack = {this, [&](const std::string&) { told.push_back("first"); }};
  manager->TagVideoListCompleteCallBack = {this, [&](const std::string& id) { told.push_back(id); }};
  Confirm("잠시 후 다시 시도해 주세요.");
  app->WaitForIdle();

  EXPECT_EQ(manager->StateType(), PopularityHashTagManager::STATE_TYPE::MAX_TYPE);
  EXPECT_EQ(lists, 1);
  EXPECT_THAT(manager->TagIds(), ElementsAre("3", "5", "8"));
  const auto requests = server.Requests("AI735");
  ASSERT_EQ(requests.size(), 3u);
  for (size_t i = 0; i < requests.size(); ++i) {
    EXPECT_EQ(requests[i].Value("tag_id"), manager->TagIds()[i]);
    EXPECT_EQ(requests[i].Value("last_regdate"), "");
    EXPECT_EQ(requests[i].Value("last_idx"), "0");
    EXPECT_EQ(requests[i].Value("limit"), "10");
  }
  EXPECT_THAT(told, ElementsAre("5", "8"));
  EXPECT_TRUE(manager->HashtagListData("3")->VideoDataList.empty());
  EXPECT_EQ(manager->HashtagListData("5")->VideoDataList.size(), 8u);
  EXPECT_TRUE(manager->HashtagListData("5")->LastPageInfo.has_value());
  EXPECT_TRUE(manager->SendQueue().empty());

  // No later page is asked, and the list is not loaded twice.
  manager->LoadHashTagVideoList("5");
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI735"), 3);
  EXPECT_EQ(server.Count("AI734"), 1);
}

// The hashtag popup can ask for the list before the manager's first frame; the scene's start then asks nothing more.
TEST_F(HashtagManagers, TheTagListIsAskedOnceWhenThePopupAsksFirst) {
  server.Reply("AI734", kThreeTags);
  const auto manager = SceneObject::Create("PopularityHashTagManager")->AddComponent<PopularityHashTagManager>();
  manager->LoadPopularTag();
  app->WaitUntil([&] { return server.Count("AI735") == 3; });
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI734"), 1);
  EXPECT_EQ(server.Count("AI735"), 3);
}

// A page that finds the login ended is told once, and no page is asked after it.
TEST_F(HashtagManagers, TheTagPagesEndWithTheSession) {
  server.Reply("AI734", kThreeTags);
  server.Refuse("AI735", "not_login", "다시 로그인해 주세요.");
  SceneObject::Create("PopularityHashTagManager")->AddComponent<PopularityHashTagManager>();
  app->WaitForText("다시 로그인해 주세요.");
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI735"), 1);
  EXPECT_EQ(std::ranges::count(app->VisibleTexts(), "다시 로그인해 주세요."), 1);
}

// The pages are asked by a routine of the manager, which ends with it: once its scene is going, as after a logout
// or an ended session, no further page is asked.
TEST_F(HashtagManagers, NoPageIsAskedOnceTheManagerIsGoing) {
  server.Reply("AI734", R"({"result": "ok", "result_text": "", "tags": [
    {"id": 3, "name": "몬스터", "used_count": 10}, {"id": 5, "name": "여행", "used_count": 8}]})");
  const auto manager = SceneObject::Create("PopularityHashTagManager")->AddComponent<PopularityHashTagManager>();
  const Ref<SceneObject> object = manager->Object();
  manager->TagVideoListCompleteCallBack = {this, [object](const std::string&) { object->Destroy(); }};
  app->WaitUntil([&] { return !object; });
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI735"), 1);
}

}  // namespace
}  // namespace Trovi
