#include <gmock/gmock.h>

#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "feed/list_cache/ui_video_cell.h"
#include "feed/list_cache/video_comment_download_manager.h"
#include "feed/tests/feed_fixture.h"

namespace Trovi {
namespace {

using Kind = VideoListDownLoadManager::VIDEO_TYPE;

class ListCache : public FeedTest {
 protected:
  VideoListDownLoadManager& Cache() const { return *VideoListDownLoadManager::Instance(); }

  static std::string CursorPage(std::string_view nextPage, int lastIdx, std::string_view extra = {}) {
    return Format(R"({{"result": "ok", "result_text": "", "videos": [{0}],
      "page_info": {{"next_page": "{1}", "end_cursor": {{"idx": {2}, "regdate": "2026-03-0{2} 10:00:00"}}}}}})",
                  FeedTest::VideoJson(lastIdx, extra), nextPage, lastIdx);
  }
};

// Each kind pages by the end of the last page, a second ask while one is out sends nothing, the last page ends the
// list, and another key starts from the first page. Every kind's second page once asked from the start again.
TEST_F(ListCache, EveryKindAsksForThePageAfterTheLastOneHeld) {
  struct Case {
    Kind kind;
    std::string code;
    std::string keyField;  // empty for the member's own lists
  };
  const Case cases[] = {{Kind::HASH_TAG_TYPE, "AI742", "tag_id"},
                        {Kind::MY_TYPE, "AI276", ""},
                        {Kind::OTHER_USER_TYPE, "AI740", "mb_no"},
                        {Kind::MY_LIKE_TYPE, "AI722", ""},
                        {Kind::OTHER_USER_LIKE_TYPE, "AI741", "mb_no"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    server.ClearLog();
    server.Reply(c.code, CursorPage("true", 3));
    server.Reply(c.code, CursorPage("false", 2));
    server.Reply(c.code, CursorPage("false", 9));
    int heard = 0;
    Cache().CompleteCallBack.Add(this, [&](Kind kind, uint64_t) { heard += kind == c.kind; });

    Cache().DownLoad(c.kind, 7);
    Cache().DownLoad(c.kind, 7);
    app->WaitForIdle();
    Cache().DownLoad(c.kind, 7);
    app->WaitForIdle();
    Cache().DownLoad(c.kind, 7);  // the last page has come
    app->WaitForIdle();
    ASSERT_EQ(server.Count(c.code), 2);
    const auto asked = server.Requests(c.code);
    EXPECT_EQ(asked[0].Value("last_regdate"), "");
    EXPECT_EQ(asked[0].Value("last_idx"), "0");
    EXPECT_EQ(asked[1].Value("last_regdate"), "2026-03-03 10:00:00");
    EXPECT_EQ(asked[1].Value("last_idx"), "3");
    EXPECT_EQ(asked[1].Value("limit"), "20");
    if (!c.keyField.empty()) {
      EXPECT_EQ(asked[1].Value(c.keyField), "7");
    }
    EXPECT_EQ(Cache().GetVideoInfo(c.kind).VideoList.size(), 2u);
    EXPECT_EQ(heard, 2);

    Cache().DownLoad(c.kind, 8);
    app->WaitForIdle();
    EXPECT_EQ(server.LastRequest(c.code).Value("last_idx"), "0");
    EXPECT_TRUE(Cache().IsIndex(c.kind, 8));
    EXPECT_EQ(Cache().GetVideoInfo(c.kind).VideoList.size(), 1u);
    Cache().CompleteCallBack.RemoveAll(this);
  }
}

// A listener told of a page may ask for the next one there and then, as a list that still has room does.
TEST_F(ListCache, AListenerMayAskForTheNextPageAsOneArrives) {
  server.Reply("AI742", CursorPage("true", 3));
  server.Reply("AI742", CursorPage("false", 2));
  Cache().CompleteCallBack.Add(this, [&](Kind kind, uint64_t key) { Cache().DownLoad(kind, key); });
  Cache().DownLoad(Kind::HASH_TAG_TYPE, 7);
  app->WaitUntil([&] { return Cache().GetVideoInfo(Kind::HASH_TAG_TYPE).VideoList.size() == 2; });
  EXPECT_EQ(server.Count("AI742"), 2);
  EXPECT_EQ(server.LastRequest("AI742").Value("last_idx"), "3");
  Cache().CompleteCallBack.RemoveAll(this);
}

// The comments' loader of the list cells sends nothing; a cell's template gives it every part it holds.
TEST_F(ListCache, TheCommentLoaderAndTheVideoCellHoldWhatTheyName) {
  const auto comments = SceneObject::Create("VideoCommentDownLoadManager")->AddComponent<VideoCommentDownLoadManager>();
  int heard = 0;
  comments->CompleteCallBack.Add(this, [&](uint64_t) { ++heard; });
  server.ClearLog();
  comments->DownLoad(46);
  app->WaitForIdle();
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_EQ(heard, 0);

  const auto cell = SceneObject::Instantiate(UIVideoCell::kTemplate)->Require<UIVideoCell>();
  EXPECT_TRUE(cell->_thumbnail && cell->_profileImg && cell->_nickname && cell->_hashTag && cell->_likeImg &&
              cell->_likeCount && cell->_commentCount);
}

// A refused page leaves the list as it was and lets it ask again.
TEST_F(ListCache, ARefusedPageCanBeAskedForAgain) {
  server.Refuse("AI740", "error", "잠시 후 다시 시도해 주세요.");
  Cache().DownLoad(Kind::OTHER_USER_TYPE, 5);
  Confirm("잠시 후 다시 시도해 주세요.");
  EXPECT_EQ(Cache().GetVideoInfo(Kind::OTHER_USER_TYPE).SendType, VideoListDownLoadManager::SEND_TYPE::MAX_TYPE);
  server.Reply("AI740", CursorPage("true", 4));
  Cache().DownLoad(Kind::OTHER_USER_TYPE, 5);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI740"), 2);
  EXPECT_EQ(Cache().GetVideoInfo(Kind::OTHER_USER_TYPE).VideoList.size(), 1u);
}

// One video held in two lists changes in both; an unlike at 0 stays at 0; a follow reaches all of a member's videos.
TEST_F(ListCache, LocalEditsReachEveryCopy) {
  server.Reply("AI742", CursorPage("true", 4, R"(, "like_cnt": 0)"));
  server.Reply("AI722", CursorPage("true", 4, R"(, "like_cnt": 0)"));
  Cache().DownLoad(Kind::HASH_TAG_TYPE, 1);
  Cache().DownLoad(Kind::MY_LIKE_TYPE, 0);
  app->WaitForIdle();
  int changes = 0;
  Cache().VideoInfoChangeCallBack.Add(this, [&] { ++changes; });
  const auto video = [&](Kind kind) { return Cache().GetVideoInfo(kind).VideoList.at(0); };

  Cache().VideoLikeChange(4, false);
  EXPECT_EQ(video(Kind::HASH_TAG_TYPE).like_cnt, 0u);
  Cache().VideoLikeChange(4, true);
  EXPECT_EQ(video(Kind::HASH_TAG_TYPE).like_cnt, 1u);
  EXPECT_EQ(video(Kind::MY_LIKE_TYPE).like_cnt, 1u);
  EXPECT_EQ(video(Kind::MY_LIKE_TYPE).is_like, "true");
  Cache().VideoCommentCountChange(4, 12);
  Cache().VideoShare(4);
  Cache().VideoSecretChange(4, true);
  Cache().VideoCommentSecretChange(4, false);
  Cache().UserFollowChange(9002, true);
  EXPECT_EQ(video(Kind::MY_LIKE_TYPE).comment_cnt, 12u);
  EXPECT_EQ(video(Kind::MY_LIKE_TYPE).share_cnt, 2u);
  EXPECT_EQ(video(Kind::HASH_TAG_TYPE).secret_flag, "true");
  EXPECT_EQ(video(Kind::HASH_TAG_TYPE).comment_flag, "false");
  EXPECT_EQ(video(Kind::HASH_TAG_TYPE).user.is_following, "true");
  EXPECT_EQ(video(Kind::MY_LIKE_TYPE).user.is_following, "true");
  Cache().VideoFollowChange(4, false);
  EXPECT_EQ(video(Kind::HASH_TAG_TYPE).user.is_following, "false");
  EXPECT_EQ(video(Kind::MY_LIKE_TYPE).user.is_following, "false");
  Cache().VideoLikeChange(77, true);  // no list holds it
  EXPECT_EQ(changes, 9);

  Cache().InitLikeVideo();
  EXPECT_TRUE(Cache().GetVideoInfo(Kind::MY_LIKE_TYPE).VideoList.empty());
}

// The liked list reset while a page of it is on its way stays empty when that page comes, and starts again from its
// first page.
TEST_F(ListCache, AResetLikedListDropsThePageOnItsWay) {
  server.Reply("AI722", CursorPage("true", 3), 2);
  Cache().DownLoad(Kind::MY_LIKE_TYPE, 0);
  Cache().InitLikeVideo();
  app->WaitUntil([&] { return server.Count("AI722") == 1; });
  app->WaitForIdle();
  const auto& liked = Cache().GetVideoInfo(Kind::MY_LIKE_TYPE);
  EXPECT_TRUE(liked.VideoList.empty());
  EXPECT_FALSE(liked.LastPageInfoData);
  EXPECT_EQ(liked.SendType, VideoListDownLoadManager::SEND_TYPE::MAX_TYPE);

  Cache().DownLoad(Kind::MY_LIKE_TYPE, 0);
  app->WaitForIdle();
  EXPECT_EQ(server.LastRequest("AI722").Value("last_idx"), "0");
  EXPECT_EQ(liked.VideoList.size(), 1u);
}

}  // namespace
}  // namespace Trovi
