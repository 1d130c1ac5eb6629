/*
 * Checks how JSON answers become records: each test writes an answer as text, passes it through
 * Json::Parse and ReadNetData, and compares the fields. One test covers counts sent as text, one
 * covers flags sent as text, and the last goes through the records one by one for their keys.
 * Nothing is shared between the tests, so they can run alone or in any order.
 */
#include "records/net_data.h"

#include <limits>

#include <gtest/gtest.h>

namespace Trovi::API {
namespace {

// T appears only in the result and cannot be deduced, so a call has to name the record.
template <class T>
T Read(const std::string& text) {
  return ReadNetData<T>(Json::Parse(text));
}

// Each tag's count is its text read as an unsigned decimal number, as the reader fills the record; a text that is not
// one, whole, counts as 0 and the tag stays.
TEST(NetData, ThePopularTagsCountIsItsTextAsANumber) {
  // The largest 64-bit value still counts, and one more gives 0 instead of stopping at the
  // maximum. The texts " 12" and "-3" are here because strtoull would accept both, and "12a" and
  // "1.5" because a reader that stops at the first odd character would return 12 and 1.
  const std::pair<const char*, uint64_t> cases[] = {
      {"12", 12},
      {"0", 0},
      {"18446744073709551615", std::numeric_limits<uint64_t>::max()},
      {"18446744073709551616", 0},
      {"", 0},
      {"12a", 0},
      {" 12", 0},
      {"-3", 0},
      {"1.5", 0},
  };
  // Puts all the cases into one array. The comma goes before each object but the first, when tags
  // is still empty, since JSON allows none after the last. The first case adds {"id": "1", "name":
  // "n", "used_count": "12"}.
  std::string tags;
  for (const auto& [text, count] : cases) {
    tags += std::string(tags.empty() ? "" : ",") + R"({"id": "1", "name": "n", "used_count": ")" + text + "\"}";
  }
  const auto data = Read<PopularityHashTagListNetData>(R"({"result": "ok", "tags": [)" + tags + "]}");
  // Has to stop the test on a mismatch, because the loop runs over data.tags but also indexes
  // cases. It also shows that a text that is no number does not remove its tag.
  ASSERT_EQ(data.tags.size(), std::size(cases));
  for (size_t i = 0; i < data.tags.size(); ++i) {
    // The raw text is kept beside the number, even where UsedCount falls back to 0.
    EXPECT_EQ(data.tags[i].used_count, cases[i].first);
    EXPECT_EQ(data.tags[i].UsedCount, cases[i].second) << cases[i].first;
  }
}

// Only the exact text "true" sets a flag.
TEST(NetData, AFlagIsSetOnlyByTheTextTrue) {
  // The near misses differ from "true" in case or by one trailing space, so a reader that trims or
  // ignores case would fail here.
  const std::pair<const char*, bool> cases[] = {
      {"true", true}, {"True", false}, {"TRUE", false}, {"Y", false}, {"1", false}, {"", false}, {"true ", false},
  };
  for (const auto& [text, set] : cases) {
    // Adds the case's text to any failure in this pass, since the expectations below do not print
    // it.
    SCOPED_TRACE(text);
    // Carries its own quotes, so that it lands in the JSON as a string; without them, true would
    // be a JSON boolean.
    const std::string flag = std::string("\"") + text + "\"";
    // One flag fills four keys, three of the video and one of its user, so a single pass checks
    // all four methods. The other keys are left out, which the reader accepts.
    const auto feed =
        Read<SpreadVideoListNetData>(R"({"videos": [{"secret_flag": )" + flag + R"(, "comment_flag": )" + flag +
                                     R"(, "is_like": )" + flag + R"(, "user": {"is_following": )" + flag + "}}]}");
    // Calling front() on an empty vector is undefined, so the size is asserted first.
    ASSERT_EQ(feed.videos.size(), 1u);
    const auto& video = feed.videos.front();
    EXPECT_EQ(video.SecretFlag(), set);
    EXPECT_EQ(video.CommentFlag(), set);
    EXPECT_EQ(video.IsLike(), set);
    EXPECT_EQ(video.user.IsFollowing(), set);
    const auto comments =
        Read<VideoCommentListNetData>(R"({"comments": [{"id": 4, "user": {"is_following": )" + flag + "}}]}");
    ASSERT_EQ(comments.comments.size(), 1u);
    EXPECT_EQ(comments.comments.front().user.IsFollowing(), set);
    const auto tagVideos = Read<HashTagVideoListNetData>(R"({"page_info": {"next_page": )" + flag + "}}");
    EXPECT_EQ(tagVideos.page_info.NextPage(), set);
  }
}

// The records take the answers' own keys, nested ones included.
TEST(NetData, EachRecordReadsTheKeysOfItsAnswer) {
  // The Korean texts also check that characters beyond ASCII come through parsing unchanged.
  const auto join = Read<ADJoinNetData>(R"({"result": "ok", "result_text": "참여 완료", "action_url": "https://a",
                                            "notice_msg": "알림", "ad_status": 2})");
  EXPECT_EQ(join.result, "ok");
  EXPECT_EQ(join.result_text, "참여 완료");
  EXPECT_EQ(join.action_url, "https://a");
  EXPECT_EQ(join.notice_msg, "알림");
  EXPECT_EQ(join.ad_status, 2);

  const auto saving = Read<ADSavingNetData>(R"({"saving_price": 30, "mb_leaflet_point": 1200, "ad_name": "광고"})");
  EXPECT_EQ(saving.saving_price, 30u);
  EXPECT_EQ(saving.mb_leaflet_point, 1200u);
  EXPECT_EQ(saving.ad_name, "광고");

  const auto ads = Read<GetMyADListNetData>(R"({"ad_list": [{"ad_idx": 9, "img": "i", "title": "t",
      "description": "d", "price": "1,000", "ad_owner": "o", "button_text": "b", "ad_date": "2026-01-02",
      "ad_status": 1}]})");
  ASSERT_EQ(ads.ad_list.size(), 1u);
  EXPECT_EQ(ads.ad_list[0].ad_idx, 9u);
  // The price is text and keeps its thousands comma; a numeric field could not hold it.
  EXPECT_EQ(ads.ad_list[0].price, "1,000");
  EXPECT_EQ(ads.ad_list[0].button_text, "b");
  EXPECT_EQ(ads.ad_list[0].ad_date, "2026-01-02");
  EXPECT_EQ(ads.ad_list[0].ad_status, 1);

  const auto products = Read<PaymentProductsNetData>(
      R"({"products": [{"id": 5, "name": "n", "description": "d", "price": "1100", "stores": ["google", "apple"],
          "code": "battery_5"}]})");
  ASSERT_EQ(products.products.size(), 1u);
  // The extra parentheses are needed: the preprocessor would otherwise split the macro's arguments
  // at the comma inside the braces.
  EXPECT_EQ(products.products[0].stores, (std::vector<std::string>{"google", "apple"}));
  EXPECT_EQ(products.products[0].code, "battery_5");

  const auto follows = Read<CommonFollowListNetData>(R"({"followers": [{"mb_no": 3, "mb_nick": "가람"}]})");
  ASSERT_EQ(follows.followers.size(), 1u);
  EXPECT_EQ(follows.followers[0].mb_nick, "가람");
  const auto followings = Read<CommonFollowingListNetData>(R"({"followings": [{"mb_no": 4}]})");
  ASSERT_EQ(followings.followings.size(), 1u);
  EXPECT_EQ(followings.followings[0].mb_no, 4u);

  const auto search = Read<FriendSearchNetData>(
      R"({"page_info": {"next_page": "true", "end_cursor": {"idx": 77, "regdate": "2026-01-01"}}})");
  // The older screens' paging record, by its own name.
  const Trovi::PageInfoData& paging = search.page_info;
  EXPECT_TRUE(paging.NextPage());
  // This cursor's idx is a number, while the one of HashTagVideoListNetData below is text.
  EXPECT_EQ(paging.end_cursor.idx, 77u);
  EXPECT_EQ(paging.end_cursor.regdate, "2026-01-01");

  const auto profile = Read<UserProfileNetData>(R"({"mb_profile_img_url": "p", "mb_nick": "나래", "mb_profile": "안녕",
      "mb_follower_cnt": 1, "mb_following_cnt": 2, "mb_like_cnt": 3})");
  EXPECT_EQ(profile.mb_nick, "나래");
  EXPECT_EQ(profile.mb_profile, "안녕");
  EXPECT_EQ(profile.mb_like_cnt, 3u);

  const std::string videos =
      R"({"videos": [{"idx": 8, "video_lat": 37.5, "secret_flag": "true", "user": {"mb_nick": "별"}}],
          "page_info": {"next_page": "false", "end_cursor": {"idx": 8, "regdate": "r"}}})";
  // A braced list in a range for needs one element type, so the other two results are cast to the
  // first one's. The loop then checks the same answer as read through each of the three records.
  for (const auto& list : {Read<CommonVideoDefailListNetData>(videos),
                           static_cast<CommonVideoDefailListNetData>(Read<FollowingVideoListNetData>(videos)),
                           static_cast<CommonVideoDefailListNetData>(Read<RecommendVideoListNetData>(videos))}) {
    ASSERT_EQ(list.videos.size(), 1u);
    EXPECT_EQ(list.videos[0].idx, 8u);
    // Here the latitude is a JSON number. EXPECT_DOUBLE_EQ allows a tiny rounding difference,
    // though 37.5 is exact in binary.
    EXPECT_DOUBLE_EQ(list.videos[0].video_lat, 37.5);
    EXPECT_EQ(list.videos[0].user.mb_nick, "별");
    const Trovi::PageInfoData& listPaging = list.page_info;
    EXPECT_EQ(listPaging.end_cursor.regdate, "r");
  }

  // This feed's numbers are all quoted, and the fields checked below keep them as text, so they
  // are compared with "127" and "4" and not with numbers.
  const auto feed = Read<SpreadVideoListNetData>(
      R"({"videos": [{"idx": "8", "mb_no": "2", "memo": "m", "video_lat": "37.5", "video_lng": "127", "video_url": "v",
          "thumb_url": "t", "like_cnt": "1", "comment_cnt": "2", "share_cnt": "3", "view_cnt": "4",
          "user": {"mb_nick": "별", "profile_img_url": "u"}}]})");
  ASSERT_EQ(feed.videos.size(), 1u);
  EXPECT_EQ(feed.videos[0].video_lng, "127");
  EXPECT_EQ(feed.videos[0].view_cnt, "4");
  EXPECT_EQ(feed.videos[0].user.profile_img_url, "u");

  const auto comments = Read<VideoCommentListNetData>(
      R"({"comments": [{"id": 4, "mb_no": 6, "content": "좋아요", "created_at": "c", "user": {"mb_nick": "달"}}]})");
  ASSERT_EQ(comments.comments.size(), 1u);
  EXPECT_EQ(comments.comments[0].mb_no, 6u);
  EXPECT_EQ(comments.comments[0].content, "좋아요");
  EXPECT_EQ(comments.comments[0].user.mb_nick, "달");

  EXPECT_EQ(Read<VideoUpLoadRewardNetData>(R"({"mb_leaflet_point": 500})").mb_leaflet_point, 500u);

  const auto banners = Read<EventBannerNetData>(R"({"banners": [{"banner_image_url": "b", "content_url": "c",
      "tag": {"id": 12, "name": "여름"}, "title": "제목"}]})");
  ASSERT_EQ(banners.banners.size(), 1u);
  EXPECT_EQ(banners.banners[0].tag.id, 12u);
  EXPECT_EQ(banners.banners[0].tag.name, "여름");
  EXPECT_EQ(banners.banners[0].title, "제목");

  // The tag's id is a number but its used_count is text, and it is compared as such.
  const auto found = Read<HashTagSearchNetData>(R"({"tags": [{"id": 3, "name": "봄", "used_count": "9"}]})");
  ASSERT_EQ(found.tags.size(), 1u);
  EXPECT_EQ(found.tags[0].id, 3u);
  EXPECT_EQ(found.tags[0].used_count, "9");

  const auto tagVideos = Read<HashTagVideoListNetData>(R"({"videos": [{"idx": "5", "thumb_url": "t"}],
      "page_info": {"next_page": "true", "end_cursor": {"idx": "5", "regdate": "r"}}, "tag_id": "12"})");
  ASSERT_EQ(tagVideos.videos.size(), 1u);
  EXPECT_EQ(tagVideos.videos[0].idx, "5");
  EXPECT_EQ(tagVideos.page_info.end_cursor.idx, "5");
  EXPECT_EQ(tagVideos.tag_id, "12");

  // These tags have an id and nothing else: missing keys do not remove an entry from the list.
  EXPECT_EQ(Read<PopularityHashTagNetData>(R"({"tags": [{"id": "1"}, {"id": "2"}]})").tags.size(), 2u);
}

}  // namespace
}  // namespace Trovi::API
