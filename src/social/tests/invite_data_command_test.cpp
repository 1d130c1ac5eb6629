/*
 * Checks how an invitation list reply, the phone's contacts and a reward reply end up in one set
 * of rows, using literal JSON and no server. Execute reads a reply into inviteInfoData and reports
 * through the first callback; ParsingContactList then joins those entries to contact rows and
 * reports through the second. ParsingRewardInfo finds its row by the id that the merge put there,
 * so the order is list, contacts, reward. The last two tests need none of this state: they cover
 * the reading of a status text and of the history rows.
 */
#include <gmock/gmock.h>

#include "social/invite/histories/my_page_histories.h"
#include "social/invite/invitation_status.h"
#include "social/invite/invite_friend_data_command.h"

namespace Trovi {
namespace {

using STATUS = InviteFriendDataCommand::STATUS_INVITATION;
using Rows = InviteFriendDataCommand::Rows;

// Both callbacks only record what they are told, so a test can check how often the command
// reported as well as what. Tests call the command directly and synchronously: no waiting is
// needed between a call and its checks.
class InviteData : public testing::Test, public Tracked {
 protected:
  InviteData()
      : command(LOAD_DATA_API::INVITE_FRIEND_DATA, {},
                {this, [this](bool success, const std::string& error) { listed.emplace_back(success, error); }},
                {this, [this](bool success, const std::string&) { merged.push_back(success); }}) {}

  // Builds contact rows from pairs of full name and phone. A Hangul syllable takes three bytes in
  // UTF-8, so cutting at byte 3 splits "홍길동" into last name "홍" and first name "길동". A name must
  // therefore start with one such syllable; one shorter than three bytes would make substr throw.
  // An empty phone gives a contact with no number at all, not one with an empty number.
  static Rows Contacts(std::initializer_list<std::pair<std::string, std::string>> people) {
    Rows rows;
    for (const auto& [name, phone] : people) {
      platform::AddressBook::Entry entry{.lastName = name.substr(0, 3), .firstName = name.substr(3)};
      if (!phone.empty()) entry.phoneNumbers.push_back(phone);
      rows.push_back(std::make_shared<InviteFriendDataCommand::NativeContactInfo>(entry));
    }
    return rows;
  }

  // Names in the order the command holds its rows, which after ParsingContactList is the sorted
  // order.
  std::vector<std::string> Order() const {
    std::vector<std::string> names;
    for (const auto& row : command.inviteInfoData.a_nativeContactInfo) names.push_back(row->s_nick);
    return names;
  }

  // Declared before the two vectors, so it is constructed before them: its callbacks write to
  // those vectors and must not run until the fixture is fully built.
  InviteFriendDataCommand command;
  std::vector<std::pair<bool, std::string>> listed;
  std::vector<bool> merged;
};

// Statuses step up by one from the server's digits, numbers may come as text, and unknown statuses stay not invited.
TEST_F(InviteData, AListReplyIsReadWithItsStatusesAndCursor) {
  // Set before the first reply, because the check below also shows that reading a reply leaves the
  // limit parameter alone.
  command.AssignLimitCnt(200);
  command.Execute(Json::Parse(R"({"invitation_count": "4", "invitation_reward_point": 1500, "result_text": "",
    "invitation_list": [{"idx": 1, "invitation_tel_number": "010*2345*6789", "invitation_status": 0},
                        {"idx": "2", "invitation_tel_number": "0101", "invitation_status": "1"},
                        {"idx": 3, "invitation_tel_number": "x", "invitation_status": 2},
                        {"idx": 4, "invitation_tel_number": "y", "invitation_status": 3},
                        {"idx": 5, "invitation_tel_number": "z", "invitation_status": -1}],
    "page_info": {"next_page": "True", "end_cursor": "a b&c"}})"));
  ASSERT_THAT(listed, testing::ElementsAre(std::pair(true, std::string())));
  // A reference, not a copy: the checks after the later Execute calls see the new state through
  // it.
  const auto& data = command.inviteInfoData;
  EXPECT_EQ(data.i_invitedFriendCnt, 4);
  EXPECT_EQ(data.i_invitedEarnRewardPoint, 1500);
  // Traced by entry: 0 gives INVITE, the text "1" gives REGISTED, 2 gives EARN_REWARD, and both 3
  // and -1 fall back to INIT without failing the reply.
  std::vector<STATUS> statuses;
  for (const auto& one : data.a_inviteInfo) statuses.push_back(one.status_invitation);
  EXPECT_THAT(statuses,
              testing::ElementsAre(STATUS::INVITE, STATUS::REGISTED, STATUS::EARN_REWARD, STATUS::INIT, STATUS::INIT));
  EXPECT_FALSE(data.lastPageInfo.b_nextPage) << "only a lower-case true counts";
  EXPECT_EQ(command.a_param["end_cursor"], "a b&c") << "kept as received; the form escapes it once";
  EXPECT_EQ(command.a_param["limit"], "200");

  // The five entries of the first reply must be gone afterwards: a reply replaces the list, it
  // does not add to it.
  command.Execute(Json::Parse(R"({"invitation_count": 0, "invitation_reward_point": 0, "result_text": "",
                                  "page_info": {"next_page": true, "end_cursor": "a b&c"}})"));
  EXPECT_TRUE(data.a_inviteInfo.empty()) << "a reply without a list has no entries";
  EXPECT_TRUE(data.lastPageInfo.b_nextPage) << "a JSON true reads as the text true";

  // An object where the array belongs counts as an empty list, and the reply is still reported as
  // good.
  command.Execute(Json::Parse(R"({"invitation_count": 0, "invitation_reward_point": 0, "result_text": "",
                                  "invitation_list": {}})"));
  EXPECT_TRUE(data.a_inviteInfo.empty());
  EXPECT_FALSE(data.lastPageInfo.b_nextPage) << "without page_info there is no next page";
  EXPECT_EQ(command.a_param["end_cursor"], "a b&c") << "no page_info keeps the cursor";

  // Two replies that must fail: a status given as a word, which this list reader does not accept
  // although ReadInvitationStatus does, and a reply without invitation_count. A missing list or
  // page_info is tolerated, a missing count is not.
  command.Execute(Json::Parse(R"({"invitation_count": 1, "invitation_reward_point": 0, "result_text": "",
    "invitation_list": [{"idx": 1, "invitation_status": "Accept"}]})"));
  command.Execute(Json::Parse(R"({"invitation_reward_point": 0, "result_text": ""})"));
  EXPECT_THAT(listed, testing::ElementsAre(testing::Pair(true, ""), testing::Pair(true, ""), testing::Pair(true, ""),
                                           testing::Pair(false, InviteFriendDataCommand::kParseFailed),
                                           testing::Pair(false, InviteFriendDataCommand::kParseFailed)));
}

// Rows meet invitations by digits, the last of several wins, and the rows sort by status, then by name.
TEST_F(InviteData, ContactsMergeByDigitsAndSortByStatusThenName) {
  // Entries 1 and 2 both reduce to 01023456789, so 홍길동 gets id 2 and REGISTED from the later one.
  // "+82 10-3456-7890" reduces to 821034567890 and meets entry 3. Entry 4 and 나다은 both lack digits
  // and must not be paired with each other.
  command.Execute(Json::Parse(R"({"invitation_count": 4, "invitation_reward_point": 0, "result_text": "",
    "invitation_list": [{"idx": 1, "invitation_tel_number": "010*2345*6789", "invitation_status": 0},
                        {"idx": 2, "invitation_tel_number": "01023456789", "invitation_status": 1},
                        {"idx": 3, "invitation_tel_number": "821034567890", "invitation_status": 2},
                        {"idx": 4, "invitation_tel_number": "", "invitation_status": 0}]})"));
  command.ParsingContactList(Contacts({{"홍길동", "010-2345-6789"},
                                       {"김가람", "+82 10-3456-7890"},
                                       {"나다은", ""},
                                       {"가나다", "01099998888"},
                                       {"이봄이", "010 9999 7777"}}));
  EXPECT_THAT(merged, testing::ElementsAre(true));
  // EARN_REWARD comes first, then REGISTED, then the three INIT rows by name.
  EXPECT_THAT(Order(), testing::ElementsAre("김가람", "홍길동", "가나다", "나다은", "이봄이"));
  const auto& rows = command.inviteInfoData.a_nativeContactInfo;
  EXPECT_EQ(rows[1]->i_idx, 2);
  EXPECT_EQ(rows[1]->status_invitation, STATUS::REGISTED);
  EXPECT_EQ(rows[3]->status_invitation, STATUS::INIT) << "an invitation without digits is nobody's";
  EXPECT_EQ(command.a_param["end_cursor"], "") << "the next list starts again";

  // The same number in two spellings: after both calls the status must be INVITE and no further.
  // The row is still found at index 4, so the update does not sort again; a new sort would have
  // moved it ahead of the INIT rows.
  command.UpdateInviteInfo("010 9999 7777");
  command.UpdateInviteInfo("01099997777");
  EXPECT_EQ(rows[4]->status_invitation, STATUS::INVITE);
}

// A failed list keeps the entries read before the fault, and none half read: a later merge gives no row its id.
TEST_F(InviteData, AnUnreadableEntryIsNotKeptHalfRead) {
  // The second entry breaks only at its status, after a good id and number, so an entry may join
  // the list only once it is read completely.
  command.Execute(Json::Parse(R"({"invitation_count": 2, "invitation_reward_point": 0, "result_text": "",
    "invitation_list": [{"idx": 1, "invitation_tel_number": "01011112222", "invitation_status": 0},
                        {"idx": 2, "invitation_tel_number": "01033334444", "invitation_status": "Accept"}]})"));
  EXPECT_THAT(listed, testing::ElementsAre(testing::Pair(false, InviteFriendDataCommand::kParseFailed)));
  ASSERT_EQ(command.inviteInfoData.a_inviteInfo.size(), 1u);
  EXPECT_EQ(command.inviteInfoData.a_inviteInfo[0].i_idx, 1);

  command.ParsingContactList(Contacts({{"홍길동", "010-1111-2222"}, {"김가람", "010-3333-4444"}}));
  const auto& rows = command.inviteInfoData.a_nativeContactInfo;
  ASSERT_EQ(rows.size(), 2u);
  // INVITE sorts ahead of INIT, which puts 홍길동 first although 김가람 comes earlier by name.
  EXPECT_EQ(rows[0]->s_nick, "홍길동");
  EXPECT_EQ(rows[0]->i_idx, 1);
  // The number of 김가람 matches the dropped entry, so an id of 2 here would mean that half-read data
  // had leaked into the merge.
  EXPECT_EQ(rows[1]->i_idx, 0);
  EXPECT_EQ(rows[1]->status_invitation, STATUS::INIT);
}

// A reward reply marks its row and gives the balance only when it carries one.
TEST_F(InviteData, ARewardReplyMarksItsRowAndGivesOnlyACarriedBalance) {
  command.Execute(Json::Parse(R"({"invitation_count": 1, "invitation_reward_point": 0, "result_text": "",
    "invitation_list": [{"idx": 7, "invitation_tel_number": "01011112222", "invitation_status": 1}]})"));
  // The merge has to come before the reward: it copies id 7 onto the row, and the reward looks the
  // row up by that id.
  command.ParsingContactList(Contacts({{"홍길동", "010-1111-2222"}}));
  auto& data = command.inviteInfoData;
  data.ParsingRewardInfo(7, Json::Parse(R"({"invitation_count": 1, "invitation_reward_point": "500",
                                            "mb_leaflet_point": "12500", "result_text": "받았어요"})"));
  EXPECT_EQ(data.a_nativeContactInfo[0]->status_invitation, STATUS::EARN_REWARD);
  EXPECT_EQ(data.ul_accHaveLeafletPoint, 12500u);
  EXPECT_EQ(data.i_invitedEarnRewardPoint, 500);
  EXPECT_EQ(data.s_earnMsg, "받았어요");
  // The balance of 12500 from the reply before must not linger; without mb_leaflet_point the
  // optional is emptied.
  data.ParsingRewardInfo(7,
                         Json::Parse(R"({"invitation_count": 1, "invitation_reward_point": 500, "result_text": ""})"));
  EXPECT_EQ(data.ul_accHaveLeafletPoint, std::nullopt);

  // A reward for a row no longer listed still gives the balance, and keeps the message of the last listed one.
  data.s_earnMsg = "받았어요";
  data.ParsingRewardInfo(8, Json::Parse(R"({"invitation_count": 2, "invitation_reward_point": 1000,
                                            "mb_leaflet_point": 13000, "result_text": "다른 초대"})"));
  EXPECT_EQ(data.i_invitedFriendCnt, 2);
  EXPECT_EQ(data.ul_accHaveLeafletPoint, 13000u);
  EXPECT_EQ(data.s_earnMsg, "받았어요");
}

// A good reply is told once as good: a fault of the handler's own is not taken for one of the reply.
TEST_F(InviteData, AHandlerThatFailsIsNotToldAgainAsAFailedReply) {
  // Records before it throws, so a second call with a failure would show up as a second entry in
  // listed. The exception has to leave Execute unchanged, which means the handler must run outside
  // whatever catches parse faults.
  command.cb_complete = {this, [this](bool success, const std::string& error) {
                           listed.emplace_back(success, error);
                           if (success) throw std::runtime_error("the handler's own fault");
                         }};
  EXPECT_THROW(command.Execute(Json::Parse(R"({"invitation_count": 0, "invitation_reward_point": 0,
                                                "result_text": ""})")),
               std::runtime_error);
  EXPECT_THAT(listed, testing::ElementsAre(testing::Pair(true, "")));
}

TEST(InvitationStatus, ANameOrItsDigitReadsAsTheSameState) {
  using State = InvitationState;
  // Spaces around a digit are ignored, while names must match in case. Unlike the list reader,
  // which falls back to INIT, an unknown text gives no state here.
  const std::pair<std::string_view, std::optional<State>> cases[] = {{"Invitation", State::Invitation},
                                                                     {"0", State::Invitation},
                                                                     {"Accept", State::Accept},
                                                                     {"1", State::Accept},
                                                                     {" 2 ", State::CompleteGetReward},
                                                                     {"CompleteGetReward", State::CompleteGetReward},
                                                                     {"accept", std::nullopt},
                                                                     {"3", std::nullopt},
                                                                     {"", std::nullopt}};
  for (const auto& [text, state] : cases) EXPECT_EQ(ReadInvitationStatus(text), state) << text;
}

// Only "Y" in either case counts as read, and a leaflet row keeps its texts as received.
TEST(MyPageHistories, RowsAreReadAsTheyCame) {
  API::GetNotificationListResponse notices;
  // The flag doubles as the title, and the rows are expected in the order of the notices.
  for (const char* flag : {"y", "Y", "N", "", "1"}) notices.data.push_back({.title = flag, .read_flag = flag});
  std::vector<bool> read;
  for (const auto& row : UIMyPage_pushHistory::MakeListData(notices)) {
    // Casting to a reference throws std::bad_cast if a row is of another type, so a wrong type
    // fails the test instead of being read.
    read.push_back(dynamic_cast<const UIMyPage_historyPushListItemData&>(*row).b_read);
  }
  EXPECT_THAT(read, testing::ElementsAre(true, true, false, false, false));

  // The status arrives as the number 2 and is kept as the text "2"; the amount keeps its comma
  // because it is never turned into a number.
  const auto rows = UIMyPage_leafletHistory::MakeListData(Json::Parse(
      R"({"data": [{"date": "2026-03-01", "leaflet_point_status": 2, "leaflet_point": "1,000", "contents": "교환"}]})"));
  ASSERT_EQ(rows.size(), 1u);
  const auto& row = dynamic_cast<const UIMyPage_leafletHistoryListItemData&>(*rows[0]);
  EXPECT_EQ(row.s_leafletListStatus, "2");
  EXPECT_EQ(row.s_amount, "1,000");
  // An object in place of the data array gives no rows and does not throw.
  EXPECT_TRUE(UIMyPage_leafletHistory::MakeListData(Json::Parse(R"({"data": {}})")).empty());
}

}  // namespace
}  // namespace Trovi
