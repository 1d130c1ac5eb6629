/*
 * Checks the video commands against data/videos.json, which the tests read for themselves so that
 * the expected lists do not come from the server. Helpers filter that file, and walkers follow the
 * dated, opaque or numbered paging to its end and gather the video numbers. Other tests change
 * likes, counts, flags and comments, call Start again and read them back, and check refusals,
 * privacy and byte ranges. The last test needs no server: it probes the generated clips with
 * ffprobe.
 */
#include <algorithm>
#include <cstdio>
#include <optional>
#include <set>

#include "base/text.h"
#include "tests/fixture.h"

namespace sandbox {
namespace {

constexpr int64_t kMyVideo = 55;  // comments are off
constexpr int64_t kMySecretVideo = 58;
constexpr int64_t kOthersVideo = 64;
constexpr int64_t kOthersSecretVideo = 30;
constexpr int64_t kNoCommentsVideo = 37;  // another member's

// The videos of data/videos.json that pass the test, newest first, read apart from the server.
template <class Test>
std::vector<int64_t> VideosInData(Test test) {
  // Nothing is sorted here: the result keeps the file's order, which is what the comparisons take
  // as newest first.
  std::vector<int64_t> numbers;
  for (const Json& video : Json::parse(ReadFile(BuildFolder() + "/sandbox/data/videos.json").value())) {
    if (test(video)) numbers.push_back(video.at("idx"));
  }
  return numbers;
}

// For lists whose order is not under test, and for counting distinct numbers.
std::set<int64_t> AsSet(const std::vector<int64_t>& numbers) { return {numbers.begin(), numbers.end()}; }

bool IsPublic(const Json& video) { return !video.at("secret").get<bool>(); }

// The ones that a member or neighbour likes.
std::vector<int64_t> LikedIn(const std::set<int64_t>& likes) {
  // The result follows the data file's order and not that of the likes, so it can be compared
  // directly with a list paged by date.
  return VideosInData([&](const Json& v) { return likes.contains(v.at("idx")); });
}

class Videos : public SandboxTest {
 protected:
  // A refused video still gives a reply, with "error" as its result, so tests can check a refusal
  // through this too.
  Json Video(int64_t idx) { return Send("AI701", {{"idx", std::to_string(idx)}}); }

  // Follows the list's cursor from the first page to the last, checking that each page keeps to its size.
  std::vector<int64_t> WalkDated(const std::string& code, Form form, int64_t size) {
    // A vector and not a set, so that a video listed twice, missed or out of place makes the
    // comparison fail.
    std::vector<int64_t> seen;
    // insert does not overwrite, so a cursor or limit that the caller put in the form wins over
    // these starting values.
    form.insert({{"last_regdate", ""}, {"last_idx", "0"}});
    form.insert({"limit", std::to_string(size)});
    // The bound turns a cursor that never moves on into a failure instead of an endless loop.
    for (int page = 0; page < 100; ++page) {
      const Json reply = Send(code, form);
      EXPECT_EQ(reply.at("result"), "ok") << code << " " << reply;
      EXPECT_LE(std::ssize(reply.at("videos")), size) << code;
      for (const Json& video : reply.at("videos")) seen.push_back(video.at("idx"));
      const Json& info = reply.at("page_info");
      if (info.at("next_page") != "true") return seen;
      // Both halves of the cursor go back. The date is text already, but the number is a JSON
      // integer and has to be written out for the form.
      form["last_regdate"] = info.at("end_cursor").at("regdate");
      form["last_idx"] = Dump(info.at("end_cursor").at("idx"));
    }
    ADD_FAILURE() << code << " never ends";
    return seen;
  }
};

// The newest first, each once. Two videos of data/videos.json, 32 and 33, were posted in the same second, which a
// cursor of the date alone would lose.
TEST_F(Videos, EveryDatedListPagesFromItsFirstPageToItsEnd) {
  Send("AI712", {{"idx", "46"}});  // already liked: counts once
  const std::set<int64_t> my_likes = {46, 41, 35};
  const std::set<int64_t> followed = {9001, 9002, 9004};
  struct Case {
    std::string code;
    Form form;
    std::vector<int64_t> expected;
  };
  // The expected lists differ in whether secret videos belong: the player's own list takes them,
  // while those of other members and of tags leave them out.
  const std::vector<Case> cases = {
      {"AI276", {}, VideosInData([](const Json& v) { return v.at("mb_no") == kMe; })},
      {"AI722", {}, LikedIn(my_likes)},
      {"AI723", {}, VideosInData([&](const Json& v) { return followed.contains(v.at("mb_no")) && IsPublic(v); })},
      {"AI740", {{"mb_no", "9002"}}, VideosInData([](const Json& v) { return v.at("mb_no") == 9002 && IsPublic(v); })},
      {"AI741", {{"mb_no", "9001"}}, LikedIn({61, 43, 41, 26, 21, 1})},
      {"AI742", {{"tag_id", "3"}}, VideosInData([](const Json& v) { return v.at("tag_id") == 3 && IsPublic(v); })},
      {"AI735", {{"tag_id", "3"}}, VideosInData([](const Json& v) { return v.at("tag_id") == 3 && IsPublic(v); })},
  };
  for (const Case& test : cases) {
    // With one video to a page each video in turn becomes the cursor, including the two posted in
    // the same second; 20 tries long pages.
    for (int64_t size : {1, 3, 20}) {
      EXPECT_EQ(WalkDated(test.code, test.form, size), test.expected) << test.code << " by " << size;
    }
  }
  // Recommended videos come one at a time, whatever the limit says; all but the secret one and my own.
  const std::vector<int64_t> recommended = WalkDated("AI732", {{"limit", "1"}}, 1);
  EXPECT_EQ(recommended, VideosInData([](const Json& v) { return v.at("mb_no") != kMe && IsPublic(v); }));
  // A floor on the count, so that the equality above cannot pass on a nearly empty list.
  EXPECT_GE(recommended.size(), 55u);

  // A page past the end says so and gives its cursor back.
  const Json end = Send("AI276", {{"limit", "20"}, {"last_regdate", "2000-01-01 00:00:00"}, {"last_idx", "5"}});
  EXPECT_TRUE(end.at("videos").empty());
  EXPECT_EQ(end.at("page_info"), Json::parse(R"({"next_page": "false",
                                                   "end_cursor": {"idx": 5, "regdate": "2000-01-01 00:00:00"}})"));
}

// The feed's form: the four lists of one tab, the recent ones paged by the cursor, the rest overlapping them.
TEST_F(Videos, TheFeedsFormAnswersFourListsAndPagesTheRecentOnesToTheEnd) {
  const std::set<int64_t> followed = {9001, 9002, 9004};
  // Holds the player's three likes and, among others, the ones that AI741 lists for 9001.
  const std::set<int64_t> favourite = {46, 41, 35, 61, 43, 26, 21, 1, 50, 48, 25, 18, 16, 64, 22, 10, 8, 7};
  struct Case {
    std::string code;
    std::vector<int64_t> videos;
  };
  const std::vector<Case> cases = {
      {"AI732", VideosInData([](const Json& v) { return v.at("mb_no") != kMe && IsPublic(v); })},
      {"AI723", VideosInData([&](const Json& v) { return followed.contains(v.at("mb_no")) && IsPublic(v); })},
  };
  for (const Case& test : cases) {
    std::vector<int64_t> recent;
    std::vector<int64_t> random;
    // Filled from the first page and compared on every later one, so the two fixed videos may not
    // change while paging.
    std::optional<Json> fixed;
    int64_t listings = 0;
    // The recent limit is small enough that the list takes several pages, which is what tries the
    // cursor.
    Form form = {{"recently_limit", "10"}, {"random_limit", "4"}, {"favorite_limit", "3"}};
    for (int page = 0; page < 20; ++page) {
      const Json reply = Send(test.code, form);
      ASSERT_EQ(reply.at("result"), "ok") << test.code << " " << reply;
      EXPECT_FALSE(reply.contains("videos"));
      EXPECT_EQ(reply.at("host_url").at("amazon"), reply.at("host_url").at("cdn"));
      EXPECT_TRUE(reply.at("host_url").at("amazon").get<std::string>().ends_with("/contents/live/"));
      // The most liked two, on every page.
      if (!fixed) fixed = reply.at("fixed_videos");
      EXPECT_EQ(reply.at("fixed_videos"), *fixed);
      EXPECT_EQ(fixed->size(), 2u);
      EXPECT_LE(reply.at("recently_videos").size(), 10u);
      EXPECT_LE(reply.at("random_videos").size(), 4u);
      EXPECT_LE(reply.at("favorite_videos").size(), 3u);
      for (const Json& video : reply.at("recently_videos")) recent.push_back(video.at("idx"));
      for (const Json& video : reply.at("random_videos")) random.push_back(video.at("idx"));
      for (const Json& video : reply.at("favorite_videos")) {
        EXPECT_TRUE(favourite.contains(video.at("idx"))) << test.code << " " << video.at("idx");
      }
      for (const char* list : {"fixed_videos", "recently_videos", "favorite_videos", "random_videos"}) {
        listings += std::ssize(reply.at(list));
      }
      const Json& info = reply.at("page_info");
      // The last page is counted before the loop ends, so its videos are in the totals below.
      if (info.at("next_page") != "true") break;
      // The cursor here is one opaque text, sent back as it came. The three limits stay in the
      // form from page to page.
      form["end_cursor"] = info.at("end_cursor");
    }
    EXPECT_EQ(recent, test.videos) << test.code << ": the newest first, each once";
    EXPECT_EQ(AsSet(random).size(), random.size()) << test.code << ": one shuffle, kept from page to page";
    // std::ranges::includes needs sorted ranges, which the sets provide; the shuffled vector could
    // not be passed as it is.
    EXPECT_TRUE(std::ranges::includes(AsSet(test.videos), AsSet(random))) << test.code;
    // Compares with as many of the newest videos, so a "random" list that merely repeats the
    // recent order fails.
    EXPECT_NE(random, std::vector<int64_t>(test.videos.begin(), test.videos.begin() + std::ssize(random)));
    // The recent lists alone already add up to the number of videos, so any fixed, favourite or
    // random entry takes the sum above it.
    EXPECT_GT(listings, std::ssize(test.videos)) << test.code << ": the lists overlap";
  }
  // A first page draws a new shuffle.
  const Form first = {{"recently_limit", "30"}, {"random_limit", "10"}, {"favorite_limit", "10"}};
  // Neither request carries a cursor, so each is a first page. Ten videos drawn in order from 55
  // or more practically never come out the same twice.
  EXPECT_NE(Send("AI732", first).at("random_videos"), Send("AI732", first).at("random_videos"));
  // The typed form is answered as before.
  const Json typed = Send("AI732", {{"limit", "1"}, {"last_regdate", ""}, {"last_idx", "0"}});
  EXPECT_EQ(typed.at("videos").size(), 1u);
  EXPECT_FALSE(typed.contains("recently_videos"));
}

TEST_F(Videos, TheCursorAndNumberedListsCoverTheirVideosOnce) {
  // The opaque cursor: 402 pages a list, 405 and 407 one video a page.
  const auto walk = [&](const std::string& code, const Form& keys, const char* rows, int64_t size) {
    Form form = keys;
    form.insert({{"end_cursor", ""}, {"limit", std::to_string(size)}});
    std::set<int64_t> seen;
    for (int page = 0; page < 100; ++page) {
      const Json reply = Send(code, form);
      const Json& data = reply.at(rows);
      // AI402 answers with an array of videos, the other two with a single object, and an empty
      // one adds nothing.
      if (data.is_array()) {
        for (const Json& video : data) seen.insert(video.at("idx").get<int64_t>());
      } else if (!data.empty()) {
        seen.insert(data.at("idx").get<int64_t>());
      }
      if (reply.at("page_info").at("next_page") != "true") break;
      form["end_cursor"] = reply.at("page_info").at("end_cursor");
    }
    return seen;
  };
  const auto all = [](const Json& v) { return IsPublic(v); };
  const Form extra = {{"sort_type", ""}, {"lat", ""}, {"lng", ""}};
  EXPECT_EQ(walk("AI402", extra, "data", 7), AsSet(VideosInData(all)));
  EXPECT_EQ(walk("AI405", {{"mb_No", "9001"}}, "data", 1), (std::set<int64_t>{61, 43, 41, 26, 21, 1}));
  // The player's own list has its secret videos too, so the expected set is not narrowed to public
  // ones.
  EXPECT_EQ(walk("AI407", {{"mb_No", "1"}}, "data", 1),
            AsSet(VideosInData([](const Json& v) { return v["mb_no"] == kMe; })));

  // Page numbers, from 1.
  const auto numbered = [&](const std::string& code, Form form) {
    std::set<int64_t> seen;
    // Assigned and not inserted, so these paging values replace whatever the form held; the form
    // is a copy, so the caller's stays as it was.
    form["limit"] = "20";
    for (int page = 1; page < 10; ++page) {
      form["page"] = std::to_string(page);
      const Json reply = Send(code, form);
      EXPECT_EQ(reply.at("is_page"), page);
      for (const Json& video : reply.at("videos")) seen.insert(video.at("idx").get<int64_t>());
      // The stated total can be checked on the last page alone, when the videos of every page have
      // been gathered.
      if (page >= reply.at("total_page")) {
        EXPECT_EQ(reply.at("total_count"), seen.size()) << code;
        break;
      }
    }
    return seen;
  };
  EXPECT_EQ(numbered("AI762", {{"data_type", "latest"}}), AsSet(VideosInData(all)));
  // At 20 a page, 60 videos make at least three pages, so the numbered paging is really used.
  EXPECT_GE(VideosInData(all).size(), 60u);
  EXPECT_EQ(numbered("AI763", {}), AsSet(VideosInData([](const Json& v) { return v.at("mb_no") == kMe; })));
  EXPECT_EQ(numbered("AI764", {{"data_type", "user"}, {"mb_no", "9004"}}),
            AsSet(VideosInData([](const Json& v) { return v.at("mb_no") == 9004 && IsPublic(v); })));
  EXPECT_EQ(numbered("AI764", {{"data_type", "interest"}, {"mb_no", "1"}}), (std::set<int64_t>{46, 41, 35}));
  EXPECT_EQ(numbered("AI765", {{"tag_id", "8"}}),
            AsSet(VideosInData([](const Json& v) { return v.at("tag_id") == 8 && IsPublic(v); })));
}

TEST_F(Videos, ALikeAndItsUndoingSurviveARestart) {
  // The counts are taken from the server first and later ones compared with them, so the test does
  // not depend on the numbers in the data.
  const int64_t likes = Video(kOthersVideo).at("like_cnt");
  const int64_t hearts = MyInfo().at("vip_info").at("givea_heart");
  const Json liked = Send("AI712", {{"idx", std::to_string(kOthersVideo)}});
  EXPECT_EQ(liked.at("vip_info").at("givea_heart"), hearts + 1);
  EXPECT_EQ(liked.at("like_cnt"), likes + 1);
  Send("AI712", {{"idx", std::to_string(kOthersVideo)}});  // a second tap counts once
  // A new server takes over, so the heart, the flag and the count that follow must have been
  // stored and not just held in memory.
  Start();
  EXPECT_EQ(MyInfo().at("vip_info").at("givea_heart"), hearts + 1);
  EXPECT_EQ(Video(kOthersVideo).at("is_like"), "true");
  EXPECT_EQ(Video(kOthersVideo).at("like_cnt"), likes + 1);
  // The liked list gains this one video beside the three that the player liked from the start.
  EXPECT_EQ(AsSet(WalkDated("AI722", {}, 20)), (std::set<int64_t>{46, 41, 35, kOthersVideo}));

  // Undoing the like brings the count back to where it began, which also shows that the second tap
  // had added nothing.
  EXPECT_EQ(Send("AI713", {{"idx", std::to_string(kOthersVideo)}}).at("like_cnt"), likes);
  Start();
  EXPECT_EQ(Video(kOthersVideo).at("is_like"), "false");
  EXPECT_EQ(Video(kOthersVideo).at("like_cnt"), likes);
}

TEST_F(Videos, CountsFlagsAndDeletionAreKept) {
  const Json before = Video(kOthersVideo);
  Send("AI736", {{"idx", std::to_string(kOthersVideo)}});
  EXPECT_EQ(Send("AI737", {{"idx", std::to_string(kOthersVideo)}}).at("share_cnt"),
            before.at("share_cnt").get<int64_t>() + 1);
  Send("AI736", {{"idx", std::to_string(kMyVideo)}});  // my own view is not counted
  EXPECT_EQ(Result("AI711", {{"video_idx", std::to_string(kMyVideo)}, {"secret_flag", "Y"}}), "ok");
  EXPECT_EQ(Result("AI750", {{"video_idx", std::to_string(kMyVideo)}, {"comment_flag", "Y"}}), "ok");
  EXPECT_EQ(Result("AI746", {{"idx", std::to_string(kMySecretVideo)}}), "ok");
  Start();
  const Json after = Video(kOthersVideo);
  // Exactly one more, although the detail was read before and after: reading it through AI701 is
  // not a view, only AI736 counts one.
  EXPECT_EQ(after.at("view_cnt"), before.at("view_cnt").get<int64_t>() + 1);
  EXPECT_EQ(after.at("share_cnt"), before.at("share_cnt").get<int64_t>() + 1);
  const Json mine = Video(kMyVideo);
  EXPECT_EQ(mine.at("secret_flag"), "true");
  EXPECT_EQ(mine.at("comment_flag"), "true");
  // Deleted, so it is gone even for its owner.
  EXPECT_EQ(Video(kMySecretVideo).at("result"), "error");
  // Making 55 secret does not take it off the player's own list, while the deleted 58 is missing.
  // The order goes by date, so the numbers need not fall.
  EXPECT_EQ(WalkDated("AI276", {}, 20), (std::vector<int64_t>{50, 55, 63}));
}

TEST_F(Videos, ACommentIsKeptExactlyAsWritten) {
  const std::string text = "a&b+c%d 100% 😀 한글 댓글";
  Request request{"POST", "/api/qv_api.php", {{"Cookie", "PHPSESSID=" + session}, {"DeviceID", device}}};
  // Encoded by hand to fix the exact bytes: %26 is the ampersand, %2B a real plus, a bare plus a
  // space and %25 a percent sign. The "%25d" must end up as "%d", decoded once and used as plain
  // text. The emoji takes four bytes in UTF-8, the Korean syllables three each.
  request.body = "api_code=AI724&video_idx=64&content=a%26b%2Bc%25d+100%25+%F0%9F%98%80+%ED%95%9C%EA%B8%80+" +
                 std::string("%EB%8C%93%EA%B8%80");
  // The server is called directly here, so the test itself splits the body into fields.
  request.fields = ParseForm(request.body);
  const Json posted = Json::parse(server->Handle(request).body);
  ASSERT_EQ(posted.at("result"), "ok") << posted;
  Start();
  const Json comments = Send("AI725", {{"video_idx", "64"}}).at("comments");
  ASSERT_FALSE(comments.empty());
  // Comments come oldest first, so the new one is at the back.
  const Json& last = comments.back();
  EXPECT_EQ(last.at("content"), text);
  EXPECT_EQ(last.at("id"), posted.at("comment_id"));
  EXPECT_EQ(last.at("mb_no"), kMe);
  // The time comes from the sandbox's clock, which is why it can be a fixed text.
  EXPECT_EQ(last.at("created_at"), "2026-03-02 12:00:00");
  EXPECT_EQ(last.at("user").at("mb_nick"), "산책왕");
  // The count shown with the video must agree with the length of the comment list.
  EXPECT_EQ(Video(64).at("comment_cnt"), comments.size());
}

TEST_F(Videos, RefusesWhatTheServerWouldNot) {
  const auto idx = [](int64_t number) { return std::to_string(number); };
  struct Case {
    std::string code;
    Form form;
    std::string result;
  };
  // Two kinds of refusal are told apart: "error" for a request that is well formed but not
  // allowed, "bad_request" for one with a missing field or a value of the wrong form. So
  // "secret_flag" set to "true" is a bad request, while the same command on another member's video
  // is an error.
  const std::vector<Case> cases = {
      {"AI712", {{"idx", idx(kMyVideo)}}, "error"},            // liking my own
      {"AI712", {{"idx", "9999"}}, "error"},                   // no such video
      {"AI701", {{"idx", idx(kOthersSecretVideo)}}, "error"},  // another's secret
      {"AI724", {{"video_idx", idx(kOthersSecretVideo)}, {"content", "hi"}}, "error"},
      {"AI711", {{"video_idx", idx(kOthersVideo)}, {"secret_flag", "Y"}}, "error"},  // not mine
      {"AI750", {{"video_idx", idx(kOthersVideo)}, {"comment_flag", "N"}}, "error"},
      {"AI746", {{"idx", idx(kOthersVideo)}}, "error"},
      {"AI711", {{"video_idx", idx(kMyVideo)}, {"secret_flag", "true"}}, "bad_request"},  // the flags are Y or N
      {"AI724", {{"video_idx", idx(kNoCommentsVideo)}, {"content", "hi"}}, "error"},      // comments are off
      {"AI724", {{"video_idx", idx(kOthersVideo)}, {"content", " \n "}}, "error"},        // nothing to say
      {"AI724", {{"video_idx", idx(kOthersVideo)}, {"content", std::string(1001, 'x')}}, "error"},
      {"AI724", {{"video_idx", idx(kOthersVideo)}}, "bad_request"},
      {"AI276", {{"limit", "20"}, {"last_regdate", "어제"}, {"last_idx", "0"}}, "bad_request"},
      {"AI740", {{"limit", "20"}, {"last_regdate", ""}, {"last_idx", "0"}, {"mb_no", "4242"}}, "error"},
      {"AI762", {{"data_type", "secret"}, {"page", "1"}, {"limit", "20"}}, "error"},
      {"AI732", {{"recently_limit", "30"}, {"end_cursor", "다음"}}, "bad_request"},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(Result(test.code, test.form), test.result) << test.code << " " << Dump(test.form);
  }
}

TEST_F(Videos, AnotherMemberIsNeverToldThePlayersLoginOrPhone) {
  // Leaves a comment by the player, so that the comment list read below carries the player's
  // details as another member sees them.
  Send("AI724", {{"video_idx", "64"}, {"content", "내 댓글"}});
  Control("member", {{"id", "other@trovi.example"}, {"password", "other1234!"}});
  ASSERT_EQ(LogIn("other@trovi.example", "other1234!").at("result"), "ok");
  const std::string seen = Post("AI407", {{"mb_No", "1"}, {"end_cursor", ""}, {"limit", "1"}}).body +
                           Post("AI725", {{"video_idx", "64"}}).body +
                           Post("AI764", {{"data_type", "user"}, {"mb_no", "1"}, {"page", "1"}, {"limit", "20"}}).body;
  // Finding the nickname proves that the player does appear in these replies; without it the
  // searches below could pass on empty lists.
  EXPECT_NE(seen.find("산책왕"), std::string::npos);
  // The phone is looked for with and without its leading zero, as a value kept as a number would
  // lose it.
  for (const char* secret : {"walker@", "01012345678", "1012345678"}) EXPECT_EQ(seen.find(secret), std::string::npos);
  // The player's secret video is the player's alone.
  EXPECT_EQ(Result("AI701", {{"idx", std::to_string(kMySecretVideo)}}), "error");
}

TEST_F(Videos, AClipIsServedInByteRanges) {
  const Json first = Send("AI762", {{"data_type", "latest"}, {"page", "1"}, {"limit", "1"}}).at("videos").at(0);
  const std::string path = "/contents/live/" + first.at("video_url").get<std::string>();
  // The expected bytes are read from the clips folder by the file name after the last slash, apart
  // from what the server sends.
  const std::string whole = ReadFile(BuildFolder() + "/sandbox/clips/" + path.substr(path.rfind('/') + 1)).value();
  const auto get = [&](const std::string& range) { return server->Handle({"GET", path, {{"Range", range}}}); };
  const Response all = Get(path);
  EXPECT_EQ(all.status, 200);
  EXPECT_EQ(all.body, whole);
  EXPECT_EQ(all.content_type, "video/mp4");
  EXPECT_EQ(all.headers.at("Accept-Ranges"), "bytes");

  struct Case {
    std::string range;
    size_t first;
    size_t length;
  };
  const size_t size = whole.size();
  // Both ends of a range count, so 100-199 is 100 bytes. "-10" asks for the last ten, starting at
  // size - 10. An end far past the file is cut to its last byte, so starting at size - 5 leaves
  // five.
  for (const Case& test : std::vector<Case>{{"bytes=100-199", 100, 100},
                                            {"bytes=0-", 0, size},
                                            {"bytes=-10", size - 10, 10},
                                            {"bytes=" + std::to_string(size - 5) + "-999999999", size - 5, 5}}) {
    const Response part = get(test.range);
    EXPECT_EQ(part.status, 206) << test.range;
    EXPECT_EQ(part.body, whole.substr(test.first, test.length)) << test.range;
    // The last position is first + length - 1, so the first case reads "bytes 100-199/" followed
    // by the size.
    EXPECT_EQ(part.headers.at("Content-Range"), "bytes " + std::to_string(test.first) + "-" +
                                                    std::to_string(test.first + test.length - 1) + "/" +
                                                    std::to_string(size));
  }
  // Byte positions start at 0, so one equal to the size is already past the end. Several ranges at
  // once and a range that runs backwards are refused in the same way.
  for (const std::string& range :
       std::vector<std::string>{"bytes=" + std::to_string(size) + "-", "bytes=0-1,5-9", "bytes=9-2"}) {
    EXPECT_EQ(get(range).status, 416) << range;
  }
  // One picture answers at two addresses: under /clips/ once the first seven characters of
  // thumb_url are cut, and under the live contents with thumb_url whole.
  EXPECT_EQ(Get("/clips/" + first.at("thumb_url").get<std::string>().substr(7)).content_type, "image/jpeg");
  EXPECT_EQ(Get("/contents/live/" + first.at("thumb_url").get<std::string>()).content_type, "image/jpeg");
  EXPECT_EQ(Get("/clips/../state.json").status, 404);
  EXPECT_EQ(Get("/contents/live/videos/nothing.mp4").status, 404);
}

// What the generator made, as ffprobe sees it.
TEST(Clips, AreShortPortraitH264AndAacWithFaststart) {
  const Json index = Json::parse(ReadFile(BuildFolder() + "/sandbox/clips/clips.json").value());
  EXPECT_GE(index.size(), 24u);
  std::set<std::string> sizes;
  int64_t bytes = 0;
  for (const auto& [name, clip] : index.items()) {
    const std::string file = BuildFolder() + "/sandbox/clips/" + name + ".mp4";
    // Prints one key=value line for each fact, without section wrappers, so the checks below can
    // search the text. The quotes keep a build path with spaces in one piece.
    const std::string command =
        "ffprobe -v error -show_entries stream=codec_name,width,height,avg_frame_rate:"
        "format=duration -of default=noprint_wrappers=1 '" +
        file + "'";
    std::string probe;
    if (FILE* pipe = popen(command.c_str(), "r")) {
      // A line longer than the buffer arrives in several reads, which the appending joins again.
      char buffer[256];
      while (fgets(buffer, sizeof buffer, pipe)) probe += buffer;
      pclose(pipe);
    }
    for (const std::string& fact :
         std::vector<std::string>{"codec_name=h264", "codec_name=aac", "avg_frame_rate=30/1",
                                  "width=" + Dump(clip.at("width")), "height=" + Dump(clip.at("height"))}) {
      EXPECT_NE(probe.find(fact), std::string::npos) << name << " lacks " << fact << "\n" << probe;
    }
    // "duration=" is nine characters long, and stod stops reading at the end of the number.
    const double seconds = std::stod(probe.substr(probe.find("duration=") + 9));
    // At 30 frames a second, 0.2 allows a difference of six frames from the length in the index.
    EXPECT_NEAR(seconds, clip.at("seconds").get<double>(), 0.2) << name;
    EXPECT_TRUE(seconds >= 4.9 && seconds <= 30.1) << name;
    const std::string video = ReadFile(file).value();
    // The moov box describes the media held in mdat, and when it comes first a player can start
    // before the whole file has arrived.
    EXPECT_LT(video.find("moov"), video.find("mdat")) << name << " does not start fast";
    EXPECT_TRUE(ReadFile(BuildFolder() + "/sandbox/clips/" + name + ".jpg")) << name;
    sizes.insert(Dump(clip.at("width")) + "x" + Dump(clip.at("height")));
    bytes += std::ssize(video);
  }
  // Both sizes must occur and no other may.
  EXPECT_EQ(sizes, (std::set<std::string>{"540x960", "720x1280"}));
  // 25 << 20 is 26214400 bytes, a limit on the videos together; their pictures are not counted.
  EXPECT_LT(bytes, 25 << 20);
}

}  // namespace
}  // namespace sandbox
