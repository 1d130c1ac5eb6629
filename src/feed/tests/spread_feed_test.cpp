/*
 * Checks how the feed turns replies into pages, without opening a page on screen. Small helpers
 * build replies from lists of ids and read the ids back from the records, so an expected page is
 * written as a row of numbers. The feed remembers the ids it has seen, its fixed videos and how
 * far their rotation has come, so the order of the calls within a test matters. The last tests
 * cover the reading of page_info and the cached tabs, which are held per member.
 */
#include <gmock/gmock.h>

#include "core/player/player_info.h"
#include "feed/spread/spread_feed_content.h"
#include "feed/spread/spread_page_data.h"
#include "feed/spread/ui_spread_page.h"
#include "support/driver.h"

namespace Trovi {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

Json Videos(std::initializer_list<int> ids) {
  Json array = Json::Array();
  for (int id : ids) {
    array.Push(Json::Object({{"idx", id},
                             {"video_url", "/v.mp4"},
                             {"thumb_url", "/t.jpg"},
                             {"mb_no", 1},
                             {"like_cnt", 0},
                             {"share_cnt", 0},
                             {"comment_cnt", 0},
                             {"comment_flag", "true"},
                             {"secret_flag", "false"}}));
  }
  return array;
}

std::vector<int> Ids(const VideoRecords& records) {
  std::vector<int> ids;
  for (const SpreadVideo& record : records) ids.push_back(record->i_idx);
  return ids;
}

// Both ends are included: Range(100, 129) gives 30 ids.
std::vector<int> Range(int from, int to) {
  std::vector<int> ids;
  for (int id = from; id <= to; ++id) ids.push_back(id);
  return ids;
}

// Passing null for the fixed list leaves its key out of the reply altogether, whereas the other
// three lists are set even when they are empty. Hosts are put in so that the videos of a first
// reply can be read.
Json Reply(Json fixed, Json recent, Json favourite, Json random) {
  Json reply = Json::Object({{"host_url", Json::Object({{"amazon", "http://a"}, {"cdn", "http://c"}})}});
  if (!fixed.IsNull()) reply.Set("fixed_videos", std::move(fixed));
  reply.Set("recently_videos", std::move(recent));
  reply.Set("favorite_videos", std::move(favourite));
  reply.Set("random_videos", std::move(random));
  return reply;
}

class SpreadFeed : public testing::Test {
 protected:
  Driver driver;
  SpreadFeedContent feed;
};

// Fixed 1, 2; recent 11..17; random 31, 32; favourite 21.
TEST_F(SpreadFeed, APageTakesTheFixedInTurnThenThreeRecentOneRandomAndOneFavourite) {
  // The first round gives 1, then 11 12 13, then 31, then 21. The second gives 2, then 14 15 16,
  // then 32, with no favourite left to add. The third has just 17, because a fixed video is not
  // repeated within a page.
  const VideoRecords page = feed.MakeVideoListData(
      Reply(Videos({1, 2}), Videos({11, 12, 13, 14, 15, 16, 17}), Videos({21}), Videos({31, 32})));
  EXPECT_THAT(Ids(page), ElementsAre(1, 11, 12, 13, 31, 21, 2, 14, 15, 16, 32, 17));
}

TEST_F(SpreadFeed, NoVideoComesTwiceWithinAPageOrAcrossPagesButTheFixedOnesComeBack) {
  // The fixed list claims 1, so the recent 1 is dropped. Ids 11 and 12 stand in the recent list
  // and in another one, and the recent list wins both, which leaves 14 for random and 13 for
  // favourite.
  const VideoRecords first =
      feed.MakeVideoListData(Reply(Videos({1}), Videos({1, 11, 12}), Videos({13, 12}), Videos({14, 11})));
  EXPECT_THAT(Ids(first), ElementsAre(1, 11, 12, 14, 13));
  EXPECT_EQ(feed.a_distinctVideoList->at(1), VIDEO_LIST_TYPE::fixed_videos);
  EXPECT_EQ(feed.a_distinctVideoList->at(14), VIDEO_LIST_TYPE::random_videos);

  // The fixed videos of a later reply are not read again while the tab holds some.
  const VideoRecords second =
      feed.MakeVideoListData(Reply(Videos({9}), Videos({13, 15}), Videos({11, 16}), Videos({12, 1})));
  // Video 9 is ignored because 1 is still held as fixed. 13, 11 and 12 were on the first page, and
  // 1 is already taken as the fixed one, which leaves 15 and 16 as the new ones.
  EXPECT_THAT(Ids(second), ElementsAre(1, 15, 16));
}

TEST_F(SpreadFeed, RecentVideosBeyondThirtyAreDroppedForGood) {
  const VideoRecords first = feed.MakeVideoListData(Reply(
      nullptr,
      [] {
        // Videos takes an initializer list, which cannot be filled by a loop, so the 35 records
        // are made one by one and moved into a single array.
        Json all = Json::Array();
        for (int id = 100; id < 135; ++id) all.Push(Videos({id}).Items()[0]);
        return all;
      }(),
      Videos({}), Videos({})));
  EXPECT_THAT(Ids(first), ElementsAreArray(Range(100, 129)));
  // 130 and 134 were among the five cut off the first page. They count as seen although they were
  // never shown, so 140 is the one video that comes through.
  const VideoRecords later = feed.MakeVideoListData(Reply(nullptr, Videos({130, 134, 140}), Videos({}), Videos({})));
  EXPECT_THAT(Ids(later), ElementsAre(140));
}

// The typed lists' form is not the feed's: its `videos` are no list of the feed, and a first reply that names no
// hosts cannot be read at all.
TEST_F(SpreadFeed, AReplyInTheTypedListsFormGivesNoVideos) {
  Json typed = Json::Object({{"videos", Videos({5, 6})}});
  EXPECT_TRUE(feed.MakeVideoListData(typed).empty());
  // The host is kept in a static, so this holds only while no earlier reply has left an address
  // there.
  EXPECT_TRUE(SpreadPageDataManager::s_host_amazon().empty());
  // Videos with no host to find them at make the reply unreadable.
  EXPECT_THROW(feed.MakeVideoListData(Json::Object({{"recently_videos", Videos({5})}})), std::runtime_error);
  // The same reply with hosts is still without videos for the feed, yet its hosts are taken over.
  // Reading the hosts therefore does not depend on finding a video.
  typed.Set("host_url", Json::Object({{"amazon", "http://a"}, {"cdn", "http://c"}}));
  EXPECT_TRUE(feed.MakeVideoListData(typed).empty());
  EXPECT_EQ(SpreadPageDataManager::s_host_amazon(), "http://a");
}

TEST_F(SpreadFeed, TheFixedRotationRunsOnFromPageToPage) {
  // A new feed begins its rotation at 1. The second page brings no fixed videos of its own and
  // begins one further on, at 2, then wraps round to 1 after 3.
  feed.MakeVideoListData(Reply(Videos({1, 2, 3}), Videos({}), Videos({}), Videos({})));
  const VideoRecords second = feed.MakeVideoListData(Reply(nullptr, Videos({}), Videos({}), Videos({})));
  EXPECT_THAT(Ids(second), ElementsAre(2, 3, 1));
}

TEST_F(SpreadFeed, PageInfoAsksForTheNextPageInAnyLetterCase) {
  // The flag may come as text in capitals or as a JSON boolean, and both ask for another page. Any
  // other word, such as "yes", reads as no next page but does not spoil the cursor beside it.
  const struct {
    const char* reply;
    bool next;
  } cases[] = {{R"({"page_info": {"next_page": "TRUE", "end_cursor": "a&b"}})", true},
               {R"({"page_info": {"next_page": true, "end_cursor": "a&b"}})", true},
               {R"({"page_info": {"next_page": "yes", "end_cursor": "a&b"}})", false}};
  for (const auto& c : cases) {
    const auto info = VideoPageInfo::Read(Json::Parse(c.reply));
    ASSERT_TRUE(info) << c.reply;
    EXPECT_EQ(info->b_nextPage(), c.next) << c.reply;
    EXPECT_EQ(info->end_cursor, "a&b");
  }
  // An array where an object is expected gives no page info at all, rather than one with default
  // values.
  EXPECT_FALSE(VideoPageInfo::Read(Json::Parse(R"({"page_info": []})")));
}

TEST_F(SpreadFeed, AnotherMemberFindsNoCachedTab) {
  // Only the member number is filled in, as that is what tells one owner of the cache from
  // another.
  const auto signIn = [](uint64_t member) {
    GetLoadDataResponse data;
    data.myPage.myInfo.no = member;
    PlayerInfo::GetInstnace()->UpdateFromLoadData(std::move(data));
  };
  signIn(7);
  // The cached lists are empty but present. What is looked up later is whether an entry exists,
  // not whether it has videos.
  UISpreadPage::SaveCache(VIDEO_LIST_TAB_TYPE::FOLLOWING, {.a_listData = std::make_shared<VideoRecords>()});
  UISpreadPage::SaveCache(VIDEO_LIST_TAB_TYPE::RECOMMEND, {.a_listData = std::make_shared<VideoRecords>()});
  // Signing in again under the same number must keep the entries. Without this step the test would
  // also pass if every sign-in cleared them.
  signIn(7);
  EXPECT_TRUE(UISpreadPage::GetCacheListData(VIDEO_LIST_TAB_TYPE::FOLLOWING));
  signIn(8);
  EXPECT_FALSE(UISpreadPage::GetCacheListData(VIDEO_LIST_TAB_TYPE::FOLLOWING));
  EXPECT_FALSE(UISpreadPage::GetCacheListData(VIDEO_LIST_TAB_TYPE::RECOMMEND));
}

}  // namespace
}  // namespace Trovi
