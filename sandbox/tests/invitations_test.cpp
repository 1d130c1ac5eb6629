#include "tests/fixture.h"

namespace sandbox {
namespace {

using Invitations = SandboxTest;

// The ready member starts with a joined friend, an open invitation and a paid one; the reward for the joined friend is
// paid once, and inviting a number again keeps one entry.
TEST_F(Invitations, AJoinedFriendsRewardIsPaidOnce) {
  Json list = Send("AI757");
  ASSERT_EQ(list["invitation_list"].size(), 3u);
  EXPECT_EQ(list["invitation_count"], 3);
  EXPECT_EQ(list["invitation_reward_point"], 500);
  const Json joined = list["invitation_list"][2];
  EXPECT_EQ(joined["invitation_tel_number"], "010*2345*6789");
  EXPECT_EQ(joined["invitation_status"], "1");
  EXPECT_EQ(list["invitation_list"][0]["invitation_tel_number"], "021*544*1234");

  const auto points = [&] { return std::stoll(Send("AI608")["leaflet_point"].get<std::string>()); };
  const int64_t before = points();
  const Form claim = {{"idx", Dump(joined["idx"])}};
  const Json paid = Send("AI760", claim);
  EXPECT_EQ(paid["mb_leaflet_point"], before + 500);
  EXPECT_EQ(paid["invitation_reward_point"], 1000);
  EXPECT_EQ(Result("AI760", claim), "error");
  EXPECT_EQ(Result("AI760", {{"idx", Dump(list["invitation_list"][1]["idx"])}}), "error");
  EXPECT_EQ(points(), before + 500);

  const Json sent = Send("AI758", {{"invitation_tel_number", "+82 10-5555-0000"}});
  EXPECT_NE(sent["send_msg"].get<std::string>().find("산책왕님이"), std::string::npos);
  Send("AI758", {{"invitation_tel_number", "821055550000"}});
  EXPECT_EQ(Result("AI758", {{"invitation_tel_number", "--"}}), "error");
  list = Send("AI757", {{"limit", "2"}});
  EXPECT_EQ(list["invitation_count"], 4);
  ASSERT_EQ(list["invitation_list"].size(), 2u);
  EXPECT_EQ(list["invitation_list"][0]["invitation_tel_number"], "821055550000");
  EXPECT_EQ(list["page_info"]["next_page"], "true");
  list = Send("AI757", {{"limit", "2"}, {"end_cursor", list["page_info"]["end_cursor"]}});
  EXPECT_EQ(list["invitation_list"].size(), 2u);
  EXPECT_EQ(list["page_info"]["next_page"], "false");
}

// Another member's list starts empty and never holds the first member's invitations.
TEST_F(Invitations, EachMemberSeesOnlyTheirOwn) {
  Send("AI758", {{"invitation_tel_number", "01055550000"}});
  Control("member", {{"id", "other@trovi.example"}, {"password", "other1234!"}});
  ASSERT_EQ(LogIn("other@trovi.example", "other1234!")["result"], "ok");
  const Json list = Send("AI757");
  EXPECT_EQ(list["invitation_count"], 0);
  EXPECT_TRUE(list["invitation_list"].empty());
}

}  // namespace
}  // namespace sandbox
