/*
 * Checks the hashtag commands against lists worked out separately from data/videos.json, so a
 * video that the server hides, repeats or misplaces shows up as a difference. Text paging is
 * tested by feeding each reply's cursor into the next request until no further page is reported,
 * and grid paging by asking for numbered pages.
 */
#include <cctype>
#include <set>

#include "base/text.h"
#include "tests/fixture.h"

namespace sandbox {
namespace {

constexpr int64_t kMonsterTag = 3;  // ten public videos in data/videos.json, a challenge
constexpr int64_t kCafeTag = 2;     // three, not a challenge

std::vector<int64_t> PublicWithTag(int64_t tag) {
  std::vector<int64_t> numbers;
  for (const Json& video : Json::parse(ReadFile(BuildFolder() + "/sandbox/data/videos.json").value())) {
    if (video.at("tag_id") == tag && !video.at("secret").get<bool>()) numbers.push_back(video.at("idx"));
  }
  return numbers;
}

// As the older screens send it: escaped once before the form escapes it again.
std::string Escaped(const std::string& cursor) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  // Unsigned, because isalnum is undefined for negative values other than EOF, and a negative byte
  // shifted right would index before kHex.
  for (const unsigned char letter : cursor) {
    if (std::isalnum(letter)) {
      escaped += static_cast<char>(letter);
    } else {
      // The high four bits come first: a colon, 0x3A, gives 3 and 10, hence %3A.
      escaped += {'%', kHex[letter >> 4], kHex[letter & 15]};
    }
  }
  return escaped;
}

class Hashtags : public SandboxTest {
 protected:
  // Follows the text cursor from the first page to the last.
  std::vector<int64_t> WalkTextCursor(int64_t tag, int64_t size) {
    std::vector<int64_t> seen;
    Form form{{"tag_id", std::to_string(tag)}, {"limit", std::to_string(size)}};
    // The bound turns a cursor that never advances into a failure instead of an endless loop. Ten
    // videos at three a page need four rounds: 3, 3, 3 and 1.
    for (int page = 0; page < 50; ++page) {
      const Json reply = Send("AI742", form);
      EXPECT_EQ(reply.at("result"), "ok") << reply;
      EXPECT_LE(std::ssize(reply.at("videos")), size);
      for (const Json& video : reply.at("videos")) seen.push_back(video.at("idx"));
      // The flag is the text "true", not a JSON boolean.
      if (reply.at("page_info").at("next_page") != "true") return seen;
      // Only the cursor changes between pages; tag and limit are sent again with it.
      form["end_cursor"] = Escaped(reply.at("page_info").at("end_cursor"));
    }
    ADD_FAILURE() << "the pages never end";
    return seen;
  }
};

TEST_F(Hashtags, SearchFindsTagsByAWordOfTheirNameMostUsedFirst) {
  const Json tags = Send("AI702", {{"keyword", " 몬스 "}}).at("tags");
  ASSERT_EQ(tags.size(), 1u);
  EXPECT_EQ(tags[0].at("name"), "몬스터");
  EXPECT_EQ(tags[0].at("used_count"), PublicWithTag(kMonsterTag).size());

  EXPECT_TRUE(Send("AI702", {{"keyword", "없는태그"}}).at("tags").empty());
  // A keyword of blanks alone is an error, whereas an unknown word succeeds with an empty list.
  EXPECT_EQ(Result("AI702", {{"keyword", "  "}}), "error");
}

TEST_F(Hashtags, PopularTagsAreTheMostUsedWithTheirNewestVideos) {
  const Json tags = Send("AI734").at("tags");
  ASSERT_EQ(tags.size(), 10u);
  EXPECT_EQ(tags[0].at("name"), "몬스터");
  // Equal counts may stand in either order.
  for (size_t i = 1; i < tags.size(); ++i) EXPECT_GE(tags[i - 1].at("used_count"), tags[i].at("used_count"));

  const Json rows = Send("AI759", {{"limit", "4"}});
  const Json& first = rows.at("tags").at(0);
  EXPECT_EQ(first.at("tag_id"), std::to_string(kMonsterTag));
  EXPECT_EQ(first.at("tag_name"), "몬스터");
  ASSERT_EQ(first.at("videos").size(), 4u);
  EXPECT_EQ(first.at("videos")[0].at("idx"), PublicWithTag(kMonsterTag)[0]);
  EXPECT_FALSE(first.at("tag_info").at("image_filename").get<std::string>().empty());
  EXPECT_TRUE(rows.at("host_url").contains("cdn"));
}

TEST_F(Hashtags, DetailPagesFollowTheTextCursorWithoutRepeatsOrSkips) {
  EXPECT_EQ(WalkTextCursor(kMonsterTag, 3), PublicWithTag(kMonsterTag));
  // Forty exceeds the tag's ten videos, so this walk ends on its first page.
  EXPECT_EQ(WalkTextCursor(kMonsterTag, 40), PublicWithTag(kMonsterTag));

  const Json challenge = Send("AI742", {{"tag_id", std::to_string(kMonsterTag)}, {"limit", "40"}}).at("tag_info");
  EXPECT_EQ(challenge.at("challenge_flag"), "true");
  EXPECT_EQ(challenge.at("id"), std::to_string(kMonsterTag));
  const Json plain = Send("AI742", {{"tag_id", std::to_string(kCafeTag)}, {"limit", "40"}}).at("tag_info");
  EXPECT_EQ(plain.at("challenge_flag"), "false");
  EXPECT_EQ(plain.at("name"), "카페");
}

// The cursor holds a blank and colons: one escaped once too often arrives as other text.
TEST_F(Hashtags, ACursorEscapedTooOftenIsRefused) {
  const Json first = Send("AI742", {{"tag_id", std::to_string(kMonsterTag)}, {"limit", "3"}});
  const std::string cursor = first.at("page_info").at("end_cursor");
  EXPECT_EQ(Result("AI742", {{"tag_id", "3"}, {"limit", "3"}, {"end_cursor", Escaped(cursor)}}), "ok");
  // Turns %3A into %253A, one layer more than the accepted request above.
  EXPECT_EQ(Result("AI742", {{"tag_id", "3"}, {"limit", "3"}, {"end_cursor", ReplaceAll(Escaped(cursor), "%", "%25")}}),
            "bad_request");
  EXPECT_EQ(Result("AI742", {{"tag_id", "999"}, {"limit", "3"}}), "error");
}

// The grid pages by number and asks for the first page as 0.
TEST_F(Hashtags, TheGridsFirstPageIsPageZeroOrOne) {
  const Json zero = Send("AI765", {{"tag_id", "3"}, {"page", "0"}, {"limit", "4"}});
  const Json one = Send("AI765", {{"tag_id", "3"}, {"page", "1"}, {"limit", "4"}});
  EXPECT_EQ(zero.at("videos"), one.at("videos"));
  EXPECT_EQ(zero.at("is_page"), 1);
  const Json two = Send("AI765", {{"tag_id", "3"}, {"page", "2"}, {"limit", "4"}});
  // With four to a page, page two starts after (2 - 1) * 4 videos, at index 4.
  EXPECT_EQ(two.at("videos").at(0).at("idx"), PublicWithTag(kMonsterTag).at(4));
}

}  // namespace
}  // namespace sandbox
