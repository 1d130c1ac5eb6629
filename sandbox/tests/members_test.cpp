#include <set>

#include "tests/fixture.h"

namespace sandbox {
namespace {

constexpr int64_t kNeighbour = 9005;  // not followed by the ready member

class Members : public SandboxTest {
 protected:
  Json Profile(int64_t number) { return Send("AI726", {{"mb_no", std::to_string(number)}}); }

  std::set<int64_t> Numbers(const Json& rows) {
    std::set<int64_t> numbers;
    for (const Json& row : rows) numbers.insert(row.at("mb_no").get<int64_t>());
    return numbers;
  }
};

// A follow moves the follower's following count and the followed one's follower count, lists each side in the other's
// list, and is kept in the saved state; an unfollow takes all of it back. Following twice counts once.
TEST_F(Members, FollowingMovesBothSides) {
  const Json mine = Profile(kMe);
  const Json theirs = Profile(kNeighbour);
  EXPECT_EQ(theirs.at("is_following"), 0);
  for (int i = 0; i < 2; ++i) ASSERT_EQ(Result("AI714", {{"mb_no", std::to_string(kNeighbour)}}), "ok");
  EXPECT_EQ(Profile(kMe).at("mb_following_cnt"), mine.at("mb_following_cnt").get<int64_t>() + 1);
  EXPECT_EQ(Profile(kNeighbour).at("mb_follower_cnt"), theirs.at("mb_follower_cnt").get<int64_t>() + 1);
  EXPECT_EQ(Profile(kNeighbour).at("is_following"), 1);
  EXPECT_TRUE(Numbers(Send("AI716", {{"mb_no", std::to_string(kNeighbour)}}).at("followers")).contains(kMe));
  EXPECT_TRUE(Numbers(Send("AI739").at("followings")).contains(kNeighbour));

  server.reset();  // the state is saved and read again
  Start();
  LogIn(kId, kPassword);
  EXPECT_EQ(Profile(kNeighbour).at("mb_follower_cnt"), theirs.at("mb_follower_cnt").get<int64_t>() + 1);

  ASSERT_EQ(Result("AI715", {{"mb_no", std::to_string(kNeighbour)}}), "ok");
  EXPECT_EQ(Profile(kNeighbour).at("mb_follower_cnt"), theirs.at("mb_follower_cnt"));
  EXPECT_FALSE(Numbers(Send("AI717", {{"mb_no", std::to_string(kMe)}}).at("followings")).contains(kNeighbour));
  EXPECT_EQ(Result("AI714", {{"mb_no", std::to_string(kMe)}}), "error");
  EXPECT_EQ(Result("AI714", {{"mb_no", "12345"}}), "error");
}

// The search pages by the last member number to its end, each member once; nobody's login or phone is in a row.
TEST_F(Members, TheSearchPagesByTheLastNumberAndTellsNoLogin) {
  std::vector<int64_t> seen;
  int64_t last = 0;
  for (int page = 0; page < 20; ++page) {
    const Json reply = Send("AI703", {{"keyword", "러너"}, {"limit", "1"}, {"last_mb_no", std::to_string(last)}});
    ASSERT_EQ(reply.at("result"), "ok") << reply;
    ASSERT_LE(reply.at("users").size(), 1u);
    for (const Json& user : reply.at("users")) {
      seen.push_back(user.at("mb_no"));
      EXPECT_NE(user.at("mb_nick").get<std::string>().find("러너"), std::string::npos);
      EXPECT_EQ(user.at("mb_id"), "");
      EXPECT_EQ(Dump(user).find("trovi.example"), std::string::npos);
    }
    last = reply.at("page_info").at("end_cursor").at("mb_no");
    if (reply.at("page_info").at("next_page") != "true") break;
  }
  EXPECT_GE(seen.size(), 3u);
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_EQ(std::set<int64_t>(seen.begin(), seen.end()).size(), seen.size());
  EXPECT_EQ(Send("AI703", {{"keyword", "없는닉네임"}, {"limit", "20"}, {"last_mb_no", "0"}}).at("users").size(), 0u);
}

// Forty and more members, each with a picture and an introduction; all but a few have uploaded videos.
TEST_F(Members, TheRosterHasFortyMembersWithVideos) {
  const std::set<int64_t> followed = Numbers(Send("AI739").at("followings"));
  int members = 0;
  int uploaders = 0;
  for (int64_t number = 9001; Profile(number).at("result") == "ok"; ++number) {
    const Json profile = Profile(number);
    EXPECT_FALSE(profile.at("mb_profile").get<std::string>().empty()) << number;
    EXPECT_EQ(Get(profile.at("mb_profile_img_url").get<std::string>().substr(21)).status, 200) << number;
    const Json videos =
        Send("AI764", {{"data_type", "user"}, {"mb_no", std::to_string(number)}, {"page", "1"}, {"limit", "20"}});
    if (!videos.at("videos").empty()) ++uploaders;
    EXPECT_EQ(profile.at("is_following"), followed.contains(number) ? 1 : 0);
    ++members;
  }
  EXPECT_GE(members, 40);
  EXPECT_GE(uploaders, 30);
}

}  // namespace
}  // namespace sandbox
