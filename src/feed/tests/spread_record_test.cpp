/*
 * Checks how a video record is built from a reply's JSON, and how the page data shared between
 * records feeds into it. Hosts taken by SpreadPageDataManager are put in front of the paths of
 * records built afterwards, so a test that cares about full URLs must supply the hosts first.
 * Other tests build records directly and look at parsing, failure part way through, challenge
 * choice and identity. They share one JSON builder, whose output each case extends or alters.
 */
#include <unordered_set>

#include <gmock/gmock.h>

#include "engine/base/format.h"
#include "engine/scene/scenes.h"
#include "feed/spread/spread_page_data.h"
#include "feed/spread/spread_video_record.h"
#include "support/driver.h"

namespace Trovi {
namespace {

using Record = UISpreadVideoListItemData;

// Builds one video object as text, with `extra` spliced in just before the closing brace, so a
// non-empty `extra` must start with a comma. The base mixes plain numbers with numbers in quotes,
// and "TRUE" with "false", so that the parsing tests cover both spellings. It has no upload_type,
// tag, content_url, is_new or reward_lp_status; cases rely on those being absent.
Json Video(std::string_view extra = {}) {
  return Json::Parse(std::string(R"({"idx": 7, "video_url": "/v/7.mp4", "thumb_url": "/t/7.jpg", "mb_no": "12",
    "like_cnt": 3, "share_cnt": "4", "comment_cnt": 5, "comment_flag": "TRUE", "secret_flag": "false")") +
                     std::string(extra) + "}");
}

class SpreadRecord : public testing::Test {
 protected:
  Driver driver;
};

TEST_F(SpreadRecord, TakesItsUrlsFromTheHostTheUploadTypeNames) {
  // Has to run before TakeHosts: with no host stored, the path from the JSON comes through
  // unchanged.
  EXPECT_EQ(Record(7, Video(), VIDEO_LIST_TYPE::recently_videos).s_videoURL, "/v/7.mp4") << "before any host is known";
  SpreadPageDataManager::TakeHosts(Json::Parse(R"({"host_url": {"amazon": "http://a", "cdn": "http://c"}})"));
  // The second reply names different hosts, yet the cases below still expect a and c, so the first
  // hosts taken stay in force.
  SpreadPageDataManager::TakeHosts(Json::Parse(R"({"host_url": {"amazon": "http://x", "cdn": "http://y"}})"));
  const struct {
    std::string extra;
    // A missing upload_type and an empty one differ: the first falls to the amazon host, the
    // second to the cdn host. Letter case is covered too, with "AMAZON" matching the amazon host.
    std::string url;
  } cases[] = {{"", "http://a/v/7.mp4"},
               {R"(, "upload_type": "AMAZON")", "http://a/v/7.mp4"},
               {R"(, "upload_type": "cdn")", "http://c/v/7.mp4"},
               {R"(, "upload_type": "")", "http://c/v/7.mp4"}};
  for (const auto& c : cases) {
    const Record record(7, Video(c.extra), VIDEO_LIST_TYPE::recently_videos);
    EXPECT_EQ(record.s_videoURL, c.url) << c.extra;
    EXPECT_EQ(record.s_thumbURL, c.url.substr(0, c.url.size() - 8) + "/t/7.jpg");
  }
}

// The shared values sit on one object of their own, made on first use, that a scene load leaves in place.
TEST_F(SpreadRecord, TheSharedValuesOutliveAScene) {
  driver.Template("Group {}", "scenes/Next");
  SpreadPageDataManager::AssignHashtag("노을");
  const Ref<SpreadPageDataManager> manager = SpreadPageDataManager::GetInstance();
  ASSERT_TRUE(manager);
  EXPECT_EQ(manager->Object()->Name(), "obj_spreadPdateDataManager");
  Scenes::Load("Next");
  driver.WaitUntil([] { return Scenes::CurrentName() == "Next"; }, 5);
  // The reference was taken before the load, so it still testing true shows the object was not
  // destroyed; the next check rules out a replacement having been made.
  EXPECT_TRUE(manager);
  EXPECT_EQ(SpreadPageDataManager::GetInstance(), manager);
  EXPECT_EQ(SpreadPageDataManager::GetHashtag(), "노을");
}

// Each grid pages with its own command; any type outside 2 to 9 lists the member's own videos.
TEST_F(SpreadRecord, EachGridPagesWithItsCommand) {
  using Type = SpreadPageDataManager::VIDEO_POPUP_TYPE;
  // Types 4 and 8 share 747, and 5 and 7 share 740, so a code does not identify its type. The
  // entries 0, 1, 10 and -1 exercise the fallback to 276 on both sides of the range.
  const std::pair<int, int> codes[] = {{0, 276}, {1, 276}, {2, 722}, {3, 277}, {4, 747},  {5, 740},
                                       {6, 741}, {7, 740}, {8, 747}, {9, 742}, {10, 276}, {-1, 276}};
  for (const auto& [type, code] : codes) {
    EXPECT_EQ(static_cast<int>(SpreadPageDataManager::GetDataAPI(static_cast<Type>(type))), code) << type;
  }
}

// Only the exact "true" makes a challenge tag, and the hosts of a later reply do not replace the first ones.
TEST_F(SpreadRecord, AHashtagDetailReadsItsTagAndKeepsTheFirstHosts) {
  SpreadPageDataManager::TakeHosts(Json::Parse(R"({"host_url": {"amazon": "http://a", "cdn": "http://c"}})"));
  // "True" must give false here, although a video's comment_flag of "TRUE" reads as true: the two
  // flags follow different rules.
  for (const auto& [flag, challenge] : {std::pair{"true", true}, {"True", false}, {"false", false}}) {
    // Doubled braces come out of Format as single ones; only {0} and {1} are filled, with the flag
    // and the dumped video. This reply carries hosts x and y, so the video URL checked below also
    // shows that its records use the stored host.
    const auto& info = SpreadPageDataManager::SetHashTagInfo(Json::Parse(Format(
        R"({{"host_url": {{"amazon": "http://x", "cdn": "http://y"}}, "tag_info": {{"id": "31", "name": "노을",
        "detail": "해 질 녘", "image_filename": "/t.png", "challenge_flag": "{0}"}}, "videos": [{1}]}})",
        flag, Video().Dump())));
    EXPECT_EQ(info.i_hashTagID, 31);
    ASSERT_TRUE(info.detailInfo);
    EXPECT_EQ(info.detailInfo->s_name, "노을");
    EXPECT_EQ(info.detailInfo->b_challengeTag, challenge) << flag;
    ASSERT_TRUE(info.a_videoList);
    ASSERT_EQ(info.a_videoList->size(), 1u);
    EXPECT_EQ(info.a_videoList->front()->s_videoURL, "http://a/v/7.mp4");
  }
  EXPECT_EQ(SpreadPageDataManager::s_host_cdn(), "http://c");
}

TEST_F(SpreadRecord, ReadsCountersFlagsAndMarksThroughTheirText) {
  const Record record(7, Video(R"(, "is_new": "Y", "reward_lp_status": "waiting_to_receive")"),
                      VIDEO_LIST_TYPE::fixed_videos);
  EXPECT_EQ(record.i_idx, 7);
  EXPECT_EQ(record.i_mbNo, 12);
  EXPECT_EQ(record.i_likeCnt, 3);
  EXPECT_EQ(record.i_shareCnt, 4);
  EXPECT_EQ(record.i_commentCnt, 5);
  // Set from comment_flag, whose value is "TRUE" in capitals.
  EXPECT_TRUE(record.b_commentSecret);
  EXPECT_FALSE(record.b_secretVideo);
  EXPECT_TRUE(record.b_isNew);
  EXPECT_EQ(record.rewardStatus, Record::REWARD_STATUS::WAITING_RECEIVE);

  // Only "Y" has counted as new above; another word, or no is_new at all, leaves the flag false.
  for (const char* mark : {R"(, "is_new": "yes")", ""}) {
    EXPECT_FALSE(Record(7, Video(mark), VIDEO_LIST_TYPE::fixed_videos).b_isNew) << mark;
  }
  // The match is case-sensitive: "Waiting" is not "waiting" and ends up as NONE.
  const std::pair<const char*, Record::REWARD_STATUS> statuses[] = {
      {"waiting", Record::REWARD_STATUS::WAITING},
      {"received", Record::REWARD_STATUS::RECEIVED},
      {"no_reward", Record::REWARD_STATUS::NO_REWARD},
      {"no_reward_confirmed", Record::REWARD_STATUS::NO_REWARD_CONFIRM},
      {"Waiting", Record::REWARD_STATUS::NONE}};
  for (const auto& [text, status] : statuses) {
    EXPECT_EQ(Record::UpdateRewardStatus(Json::Object({{"reward_lp_status", text}})), status) << text;
  }
}

TEST_F(SpreadRecord, AMalformedVideoKeepsWhatWasReadBeforeTheFaultAndStillHoldsItsObject) {
  const Json video = Video(R"(, "reward_lp_status": "received")");
  Json broken = video;
  // "3a" is not a number, so reading stops at like_cnt. mb_no was read earlier and keeps 12, while
  // the share count, comment count, flags and reward status stay at their defaults although their
  // own values are valid. Changing the order in which the constructor reads fields would change
  // these results.
  broken.Set("like_cnt", "3a");
  const Record record(7, broken, VIDEO_LIST_TYPE::random_videos);
  EXPECT_TRUE(driver.Logged("::Exception UISpreadVideoListItemData>construct :"));
  EXPECT_EQ(record.i_mbNo, 12);
  EXPECT_EQ(record.i_likeCnt + record.i_shareCnt + record.i_commentCnt, 0);
  EXPECT_FALSE(record.b_commentSecret || record.b_secretVideo);
  EXPECT_EQ(record.rewardStatus, Record::REWARD_STATUS::NONE);
  // The record holds the JSON it was given even when parsing failed.
  EXPECT_EQ(record.json_data, broken);

  const Record bare(9, VIDEO_LIST_TYPE::fixed_videos);
  EXPECT_TRUE(bare.s_videoURL.empty());
  EXPECT_TRUE(bare.json_data.IsNull());
}

// A null object is treated as no data, not as a fault: the fields keep their defaults and, unlike
// the malformed case, no exception is logged.
TEST_F(SpreadRecord, NoVideoObjectGivesAnEmptyRecordAndNoFault) {
  const Record record(9, Json(), VIDEO_LIST_TYPE::fixed_videos);
  EXPECT_FALSE(driver.Logged("::Exception UISpreadVideoListItemData>construct"));
  EXPECT_TRUE(record.s_videoURL.empty() && record.s_thumbURL.empty());
  EXPECT_EQ(record.i_mbNo + record.i_likeCnt, 0);
  EXPECT_EQ(record.rewardStatus, Record::REWARD_STATUS::NONE);
  EXPECT_TRUE(record.json_data.IsNull());
}

TEST_F(SpreadRecord, ATagWinsOverALinkAndRecordsOfOneVideoAreEqual) {
  const Record both(7, Video(R"(, "tag": "31", "content_url": "https://trovi.example/event")"),
                    VIDEO_LIST_TYPE::recently_videos);
  EXPECT_EQ(both.GetChallengeType(), Record::CHALLENGE_TYPE::CHALLENGE_TAG);
  EXPECT_EQ(both.GetHashtag(), "31");
  EXPECT_EQ(both.GetChallengeData_linkURL(), "https://trovi.example/event");
  // An empty tag counts as no tag, so the link decides the type.
  const Record link(7, Video(R"(, "tag": "", "content_url": "https://trovi.example/event")"),
                    VIDEO_LIST_TYPE::recently_videos);
  EXPECT_EQ(link.GetChallengeType(), Record::CHALLENGE_TYPE::LAUNCH_TYPE);
  const Record none(8, Video(), VIDEO_LIST_TYPE::recently_videos);
  EXPECT_EQ(none.GetChallengeType(), Record::CHALLENGE_TYPE::NONE);
  EXPECT_EQ(none.GetHashtag(), "");
  EXPECT_EQ(none.GetChallengeData_tag(), "");
  EXPECT_TRUE(driver.Logged("GetChallengeData_tag"));
  // These two differ in tag but were both built with number 7. The third was built with 8 from
  // JSON whose idx is still 7, so equality follows the constructor's number, not the idx in the
  // JSON.
  EXPECT_TRUE(both.Equals(link));
  EXPECT_FALSE(both.Equals(none));
}

// A set of records keeps one record a video, the first one met, whatever else the later ones say.
TEST_F(SpreadRecord, ASetOfRecordsKeepsTheFirstOfEachVideo) {
  Json liked = Video();
  liked.Set("like_cnt", 9);
  std::unordered_set<Record> set;
  // Both records carry number 7, with like counts 3 and then 9; the second insert finds an equal
  // element and changes nothing.
  for (const Json& video : {Video(), liked}) set.insert(Record(7, video, VIDEO_LIST_TYPE::recently_videos));
  set.insert(Record(8, Video(), VIDEO_LIST_TYPE::recently_videos));
  ASSERT_EQ(set.size(), 2u);
  // The lookup key has no JSON and a different list type, so hash and equality must both depend on
  // the number alone. Mixing any other field into the hash could make this lookup miss. The count
  // of 3 shows the first record was kept.
  EXPECT_EQ(set.find(Record(7, VIDEO_LIST_TYPE::fixed_videos))->i_likeCnt, 3);
}

}  // namespace
}  // namespace Trovi
