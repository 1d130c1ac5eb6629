#include <gmock/gmock.h>

#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "core/view_list/quarno_view_list.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/scene/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "platform/address_book.h"
#include "platform/android_bridge.h"
#include "platform/files.h"
#include "platform/permissions.h"
#include "platform/storage.h"
#include "social/invite/doors.h"
#include "social/invite/histories/history_loaders.h"
#include "social/invite/histories/my_page_histories.h"
#include "social/invite/older/invite_contact_item.h"
#include "social/invite/older/ui_invite_friend_popup.h"
#include "social/invite/older/ui_invite_message_popup.h"
#include "social/invite/older/ui_invite_search_popup.h"
#include "social/invite/ui_friend_invite_test_popup.h"
#include "social/invite/ui_invite_friend_cell.h"
#include "social/invite/ui_invite_friend_popup.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

using platform::Permissions;

class Invitations : public AppTest {
 protected:
  // The ready member's seeded invitations are for 010-2345-6789 (joined) and 010-9876-5432 (sent).
  void SetUp() override {
    phone.device->contacts = {{.name = "김하늘", .phone = "010-2345-6789"},
                              {.name = "이도윤", .phone = "+82 10-3456-7890"},
                              {.name = "박서연", .phone = "01098765432"},
                              {.name = "<b>최\n민준</b>", .phone = "010,1111?body=x&2222#"}};
  }

  static Ref<UIInviteFriendCell> Row(const std::string& phoneNumber) {
    for (const auto& cell :
         FindOpenPopup<UIInviteFriendPopUp>()->Object()->GetComponentsInChildren<UIInviteFriendCell>()) {
      if (cell->Object()->ActiveInHierarchy() && cell->PhoneNumber() == phoneNumber) return cell;
    }
    return nullptr;
  }

  static std::string Label(const std::string& phoneNumber) {
    return Row(phoneNumber)->Object()->Child("Invitation_Btn")->Get("text").AsString();
  }
  static bool Pressable(const std::string& phoneNumber, std::string_view button) {
    const Ref<SceneObject> found = Row(phoneNumber)->Object()->Child(button);
    return found->ActiveInHierarchy() && found->GetComponent<Button>()->Interactable();
  }

  void InviteRow(const std::string& phoneNumber) {
    app->Tap(Row(phoneNumber)->Object()->Child("Invitation_Btn"));
    app->Tap("Yes_Btn");
    app->WaitForIdle();
  }

  // The text messages that the phone's composer was given.
  std::vector<Json> Sent() const {
    std::vector<Json> sent;
    const std::string path = phone.DataFolder() + "/outbox.jsonl";
    if (!platform::Files::Exists(path)) return sent;
    for (const std::string& line : Split(platform::Files::ReadText(path), '\n')) {
      const std::optional<Json> json = Json::TryParse(line);
      if (json && (*json)["kind"].AsString() == "sms") sent.push_back(*json);
    }
    return sent;
  }
};

// Contacts meet the server's invitations by digits, however either side writes them; an invitation texts one
// recipient of digits the server's message whole, and the row turns to "초대중" at once.
TEST_F(Invitations, AContactIsInvitedByATextMessageToItsDigitsAlone) {
  SignIn();
  // The rows take the invitations that have come when they are bound, so the contacts wait for the list.
  phone.permissions->holds = true;
  ShowPopup<UIInviteFriendPopUp>();
  app->WaitUntil([&] { return app->TextOf("InvitationCount_Text") == "초대한 친구 3명"; });
  phone.permissions->AnswerHeld();
  app->WaitFor("김하늘");
  app->WaitForIdle();
  EXPECT_EQ(phone.permissions->asked[std::string(Permissions::kContacts)], 1) << "the plugin's read, and only that";
  EXPECT_EQ(app->TextOf("InvitationPoint_Text"), "500");
  EXPECT_EQ(Label("010-2345-6789"), "초대 완료");
  EXPECT_FALSE(Pressable("010-2345-6789", "Invitation_Btn"));
  EXPECT_EQ(Label("01098765432"), "초대중") << "a number stored without dashes still finds its invitation";
  EXPECT_EQ(Label("+82 10-3456-7890"), "복돈보내기");
  EXPECT_TRUE(app->SeesText("<b>최 민준</b>")) << "a name is shown as it stands, on one line";
  app->Wait(0.5);
  app->Shot("invite-friends");

  InviteRow("+82 10-3456-7890");
  EXPECT_EQ(server.LastRequest("AI758").Value("invitation_tel_number"), "+82 10-3456-7890");
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0]["recipients"].Dump(), R"(["+821034567890"])");
  const std::string message = Sent()[0]["body"].AsString();
  EXPECT_THAT(message, testing::HasSubstr("산책왕님이 트로비에 초대했어요!"));
  EXPECT_THAT(message, testing::HasSubstr("?from=sms&code="));
  EXPECT_THAT(message, testing::EndsWith("#invite"));
  EXPECT_EQ(Label("+82 10-3456-7890"), "초대중");
  EXPECT_TRUE(Pressable("+82 10-3456-7890", "ReInvitation_Btn"));
  EXPECT_TRUE(Pressable("+82 10-3456-7890", "Invitation_Btn"));
  app->WaitUntil([&] { return app->TextOf("InvitationCount_Text") == "초대한 친구 4명"; });

  InviteRow("010,1111?body=x&2222#");
  ASSERT_EQ(Sent().size(), 2u);
  EXPECT_EQ(Sent()[1]["recipients"].Dump(), R"(["01011112222"])");
  EXPECT_THAT(Sent()[1]["body"].AsString(), testing::StartsWith(message.substr(0, message.find("code="))));
  app->Shot("invite-friends-sent");
}

// A row takes the invitations as they stand when it is bound: a list that comes later changes no row on the screen
// until it is bound again. Only the contact with a photo shows one.
TEST_F(Invitations, ALaterListReachesARowOnlyWhenItIsBoundAgain) {
  phone.device->contacts[0].photo =
      platform::Contact::Photo{.width = 40, .height = 30, .file = engine::Texture::Create(40, 30)->EncodePng()};
  SignIn();
  const auto popup = ShowPopup<UIInviteFriendPopUp>();
  app->WaitUntil([&] { return app->TextOf("InvitationCount_Text") == "초대한 친구 3명" && Row("010-2345-6789"); });
  app->WaitForIdle();
  ASSERT_EQ(Label("010-2345-6789"), "초대 완료");
  const auto photo = [&](const std::string& phoneNumber) {
    return Row(phoneNumber)->Object()->Child<RawImage>("Profile_RawImg");
  };
  EXPECT_TRUE(photo("010-2345-6789")->Object()->ActiveSelf());
  ASSERT_TRUE(photo("010-2345-6789")->GetTexture());
  EXPECT_EQ(photo("010-2345-6789")->GetTexture()->Width(), 40);
  EXPECT_FALSE(photo("01098765432")->Object()->ActiveSelf());

  server.PatchReply("AI757", R"({"invitation_count": 1, "invitation_list": [
      {"idx": 1, "invitation_tel_number": "010*2345*6789", "invitation_status": "0"}]})");
  popup->RequestGetInvitationList();
  app->WaitUntil([&] { return app->TextOf("InvitationCount_Text") == "초대한 친구 1명"; });
  app->WaitForIdle();
  EXPECT_EQ(Label("010-2345-6789"), "초대 완료");
  EXPECT_EQ(Label("01098765432"), "초대중");

  popup->Child<RecyclingList>("ScrollView")->ReloadKeepingPosition();
  app->WaitForIdle();
  EXPECT_EQ(Label("010-2345-6789"), "초대중");
  EXPECT_TRUE(Pressable("010-2345-6789", "ReInvitation_Btn"));
  EXPECT_EQ(Label("01098765432"), "복돈보내기");
}

// While the phone reads its contacts the overlay's spinner is the only one; a read that fails says so and leaves the
// list empty and usable.
TEST_F(Invitations, AFailedContactReadSaysSoAndLeavesTheListEmpty) {
  SignIn();
  phone.permissions->holds = true;  // the plugin's own read waits on its permission answer
  ShowPopup<UIInviteFriendPopUp>();
  app->WaitUntil([&] { return phone.permissions->asked[std::string(Permissions::kContacts)] == 1; });
  EXPECT_TRUE(app->Sees("Block_Object"));
  EXPECT_FALSE(app->Sees("ListLoading")) << "a second spinner beneath the overlay's";
  platform::AndroidBridge::SendMessage(platform::AndroidBridge::kPluginObject, "PhoneNumberInfoResponse", "false");
  Confirm("연락처 불러오기 실패");
  EXPECT_FALSE(app->Sees("Block_Object"));
  EXPECT_TRUE(app->SeesText("초대할 연락처가 없어요"));
}

// A refusal says why and stays refused until the popup opens again; a contact answer after closing, failed or not,
// reaches nobody.
TEST_F(Invitations, ARefusedPermissionShowsWhyAndALateAnswerIsDropped) {
  SignIn();
  phone.permissions->answers[std::string(Permissions::kContacts)] = Permissions::Answer::Denied;
  ShowPopup<UIInviteFriendPopUp>();
  Confirm("권한 설정을 하셔야 친구 초대가 가능합니다.");
  EXPECT_TRUE(app->Sees("PermissionError_Text"));
  EXPECT_FALSE(app->SeesText("김하늘"));
  EXPECT_EQ(phone.permissions->asked[std::string(Permissions::kContacts)], 1);
  app->Shot("invite-friends-refused");

  phone.permissions->answers.clear();
  phone.permissions->holds = true;
  app->Tap("Close_Btn");
  ShowPopup<UIInviteFriendPopUp>();
  app->WaitUntil([&] { return phone.permissions->asked[std::string(Permissions::kContacts)] == 2; });
  app->Tap("Close_Btn");
  app->WaitUntilGone("UIInviteFriendPopUp");
  platform::AndroidBridge::SendMessage(platform::AndroidBridge::kPluginObject, "PhoneNumberInfoResponse", "false");
  phone.permissions->AnswerHeld();
  app->WaitForIdle();
  EXPECT_FALSE(app->SeesText("연락처 불러오기 실패")) << "the failed read of a closed popup says nothing";
}

// The contact list, the invitation popup's reduced twin: refused, only the reason; allowed, the contacts as they are,
// with nothing to invite.
TEST_F(Invitations, TheContactListShowsOnlyWhyWhenRefusedAndTheContactsOnceAllowed) {
  SignIn();
  phone.permissions->answers[std::string(Permissions::kContacts)] = Permissions::Answer::Denied;
  ShowPopup<UIFriendInviteTestPopUp>();
  Confirm("권한 설정을 하셔야 친구 초대가 가능합니다.");
  EXPECT_FALSE(app->SeesText("김하늘"));
  app->Tap("Close_Btn");
  app->WaitUntilGone("UIFriendInviteTestPopUp");

  // Switched off and on while it waits for the answer, the popup still takes it.
  phone.permissions->answers.clear();
  phone.permissions->holds = true;
  const auto popup = ShowPopup<UIFriendInviteTestPopUp>();
  app->WaitUntil([&] { return phone.permissions->asked[std::string(Permissions::kContacts)] == 2; });
  popup->Object()->SetActive(false);
  popup->Object()->SetActive(true);
  phone.permissions->AnswerHeld();
  app->WaitUntil([] { return FindOpenPopup<UIFriendInviteTestPopUp>()->Contacts().size() == 4; });
  EXPECT_EQ(popup->CurrentState(), UIFriendInviteTestPopUp::STATE::NORMAL_STATE);
  app->WaitForIdle();
  EXPECT_TRUE(app->SeesText("김하늘"));
  EXPECT_TRUE(app->SeesText("+82 10-3456-7890"));
  EXPECT_FALSE(app->SeesText("복돈보내기"));
  app->Shot("contact-list");
  app->Tap("Close_Btn");
  app->WaitForIdle();
  EXPECT_EQ(PluginManager::Instance()->PhoneNumberInfoResponseMsg, nullptr);
}

class OlderInvitations : public Invitations {
 protected:
  static Ref<Quarno::InviteContactItem> Item(const std::string& phoneNumber) {
    const auto page = Quarno::UIInviteFriendPopup::GetInstance();
    for (const auto& item : page->Object()->GetComponentsInChildren<Quarno::InviteContactItem>()) {
      if (item->Object()->ActiveInHierarchy() && item->Data() && item->Data()->s_phoneNum == phoneNumber) return item;
    }
    return nullptr;
  }
  static std::string ButtonOf(const std::string& phoneNumber) {
    return Item(phoneNumber)->Object()->Child("btn_invite")->Get("text").AsString();
  }
  // Until both the invitations and the contacts are in the rows, in whichever order they came.
  void Open() {
    SignIn();
    OpenInvitationPage();
    app->WaitUntil(
        [&] { return app->SeesText("초대한 친구 3명") && Item("010-2345-6789") && Item("+82 10-3456-7890"); });
    app->WaitForIdle();
  }
  // The refusal notice, once, then the page closed without asking for the list.
  void ExpectRefused() {
    Confirm("주소록, 전화 권한 설정을 허용하셔야 합니다");
    app->WaitForIdle();
    EXPECT_FALSE(app->SeesText("주소록, 전화 권한"));
    EXPECT_FALSE(Quarno::UIInviteFriendPopup::GetInstance()->Object()->ActiveSelf());
    EXPECT_EQ(server.Count("AI757"), 0);
  }
};

// Rows come sorted by how far each invitation has come; a joined friend's reward is claimed once, and the row then no
// longer reacts; an invitation texts the contact's digits.
TEST_F(OlderInvitations, AJoinedFriendsRewardIsClaimedOnceAndAContactIsInvited) {
  Open();
  EXPECT_EQ(phone.permissions->asked.size(), 0u) << "both permissions were granted already";
  EXPECT_EQ(app->TextOf("label_invitedFriendCnt"), "초대한 친구 3명");
  std::vector<std::string> order;
  for (const auto& row : Quarno::UIInviteFriendPopup::GetInstance()->DataCommand().inviteInfoData.a_nativeContactInfo) {
    order.push_back(row->s_nick);
  }
  EXPECT_THAT(order, testing::ElementsAre("김하늘", "박서연", "<b>최\n민준</b>", "이도윤"));
  // A name stands as the phone wrote it, line break and markup signs included.
  EXPECT_EQ(Item("010,1111?body=x&2222#")->Object()->Child<Text>("label_nick")->Value(), "<b>최\n민준</b>");
  EXPECT_EQ(ButtonOf("010-2345-6789"), "보상 받기");
  EXPECT_EQ(ButtonOf("01098765432"), "초대중");
  app->Wait(1);
  app->Shot("older-invite-friends");

  const uint64_t points = PlayerInfo::GetInstnace()->_i_haveLeafletPoint();
  app->Tap(Item("010-2345-6789")->Object()->Child("btn_invite"));
  Confirm("친구 초대 보상 500LP를 받았어요!");
  EXPECT_EQ(PlayerInfo::GetInstnace()->_i_haveLeafletPoint(), points + 500);
  EXPECT_EQ(ButtonOf("010-2345-6789"), "보상 완료");
  EXPECT_EQ(app->TextOf("label_inviteFriendPoint"), "1,000");
  app->Tap(Item("010-2345-6789")->Object()->Child("btn_invite"));
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI760"), 1);

  app->Tap(Item("+82 10-3456-7890")->Object()->Child("btn_invite"));
  // The page behind darkens as the question opens, and the question fades in after it.
  const auto dim = Quarno::UIInviteMessasgePopup::GetInstance()->Object()->Find("img_blackBG");
  EXPECT_LT(dim->Opacity(), 0.5f);
  app->WaitUntil([&] { return dim->Opacity() >= 0.82f && app->SeesText("이도윤"); }, 2);
  EXPECT_EQ(app->TextOf("label_targetNick"), "이도윤");
  app->Shot("older-invite-message");
  app->Tap("btn_ok");
  app->WaitForIdle();
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0]["recipients"].Dump(), R"(["+821034567890"])");
  EXPECT_THAT(Sent()[0]["body"].AsString(), testing::EndsWith("#invite"));
  EXPECT_EQ(ButtonOf("+82 10-3456-7890"), "초대중");
  EXPECT_TRUE(Item("+82 10-3456-7890")->Object()->Child("btn_reInvite")->ActiveInHierarchy());
}

// A new state moves the invite button's colour; binding the row again with that state sets the colour at once.
TEST_F(OlderInvitations, ARowBoundAgainWithItsStateSetsItsColourAtOnce) {
  Open();
  const auto item = Item("+82 10-3456-7890");
  const auto button = item->Object()->Child("btn_invite");
  const std::string inviting = "#FFEFEDFF";  // the brand tint
  item->Data()->status_invitation = InviteFriendDataCommand::STATUS_INVITATION::INVITE;
  item->UpdateInviteState();
  app->Step(3);
  EXPECT_NE(button->Get("fill").AsString(), inviting) << "the colour moves";
  item->UpdateInviteState();
  EXPECT_EQ(button->Get("fill").AsString(), inviting);

  item->Data()->status_invitation = InviteFriendDataCommand::STATUS_INVITATION::REGISTED;
  item->UpdateInviteState();
  app->WaitUntil([&] { return button->Get("fill").AsString() == "#FFFFB020"; }, 2);  // the points colour
}

// The info area, the search area and the guide fade in one after the other as the page sets its stage.
TEST_F(OlderInvitations, TheAreasFadeInOneAfterTheOther) {
  SignIn();
  OpenInvitationPage();
  const auto page = Quarno::UIInviteFriendPopup::GetInstance()->Object();
  const auto info = page->Find("tran_inviteInfoArea");
  const auto guide = page->Find("label_inviteGuide");
  app->WaitUntil([&] { return info->Opacity() > 0.5f; }, 5);
  EXPECT_LT(guide->Opacity(), info->Opacity());
  app->WaitUntil([&] { return guide->Opacity() >= 0.99f; }, 5);
}

// The search finds names by the syllable typed, exactly, and an empty field shows every contact again.
TEST_F(OlderInvitations, TheSearchShowsTheContactsWhoseNameHoldsTheWord) {
  phone.device->contacts.push_back({.name = "김도윤", .phone = "010-7777-1234"});
  Open();
  app->Tap("btn_searchFriend");
  const auto field = Quarno::UIInviteSearchPopup::GetInstance()->Object()->Find("img_searchFieldBG");
  ASSERT_TRUE(field) << "the field's frame fades in";
  EXPECT_LT(field->Opacity(), 1.f);
  app->WaitUntil([&] { return field->Opacity() >= 0.99f; }, 2);  // the search shows every contact meanwhile
  app->Type("input_friendNick", " 김 ");
  app->WaitForIdle();
  const auto search = Quarno::UIInviteSearchPopup::GetInstance();
  const auto names = [&] {
    std::vector<std::string> found;
    for (const auto& row : *search->Object()->Child<QuarnoViewListUGUI>("list_searchResult")->GetDataAry()) {
      found.push_back(dynamic_cast<const Quarno::InviteContactItem::NativeContactInfo&>(*row).s_nick);
    }
    return found;
  };
  EXPECT_THAT(names(), testing::UnorderedElementsAre("김하늘", "김도윤"));
  app->Wait(0.5);
  app->Shot("older-invite-search");
  app->Type("input_friendNick", "");
  EXPECT_EQ(names().size(), 5u);
}

// The phone is asked once for each contact's photo: a contact without one keeps the default picture through every
// later binding of its row.
TEST_F(OlderInvitations, EachContactsPhotoIsAskedForOnce) {
  struct CountingBook final : platform::AddressBook {
    void ReadAll(Read read) override { real->ReadAll(std::move(read)); }
    void FetchPhoto(int id, PhotoFetched fetched) override {
      ++asked[id];
      real->FetchPhoto(id, std::move(fetched));
    }
    std::shared_ptr<platform::AddressBook> real = platform::MakeDeviceAddressBook();
    std::map<int, int> asked;
  };
  const auto book = std::make_shared<CountingBook>();
  Provide<platform::AddressBook>(book);
  Open();
  const auto list = Quarno::UIInviteFriendPopup::GetInstance()->Object()->Child<QuarnoViewListUGUI>("list_invites");
  app->WaitForIdle();
  ASSERT_FALSE(book->asked.empty());
  list->DataProvider(list->GetDataAry(), "inviteFriends", list->GetMoveCuePoint(), true);
  app->WaitForIdle();
  for (const auto& [id, times] : book->asked) EXPECT_EQ(times, 1) << "contact " << id;
}

// One refusal among the two answers refuses once: one notice, the page closed, and no list asked for.
TEST_F(OlderInvitations, APermissionRefusedBesideAGrantedOneRefusesOnce) {
  phone.permissions->answers[std::string(Permissions::kPhoneState)] = Permissions::Answer::Denied;
  SignIn();
  OpenInvitationPage();
  ExpectRefused();
}

// A phone whose permission store cannot be read.
struct BrokenPermissions final : Permissions {
  bool IsGranted(std::string_view /*permission*/) const override { throw std::runtime_error("store unreadable"); }
  void Request(std::string_view /*permission*/, Answered /*answered*/) override {
    throw std::runtime_error("store unreadable");
  }
  bool OpenSettings() override { return false; }
};

// A permission check that throws is logged and counts as refused: the notice, and the page closed.
TEST_F(OlderInvitations, APermissionCheckThatThrowsIsLoggedAndRefuses) {
  SignIn();
  Provide<Permissions>(std::make_shared<BrokenPermissions>());
  OpenInvitationPage();
  ExpectRefused();
  EXPECT_TRUE(app->Logged("::Exception UIInviteFriendPopup>ChkPermission store unreadable"));
}

// A pull past the top reloads the list and puts the merged rows in anew; when the reload fails the list still moves
// afterwards.
TEST_F(OlderInvitations, AFailedReloadLeavesTheListMoving) {
  Open();
  const auto list = Quarno::UIInviteFriendPopup::GetInstance()->Object()->Child<QuarnoViewListUGUI>("list_invites");
  app->WaitUntil([&] { return list->_b_enabled(); });
  const auto before = list->GetDataAry();
  const int asked = server.Count("AI757");
  app->Drag("list_invites", {0, -600}, 3);
  app->WaitUntil([&] { return server.Count("AI757") == asked + 1 && list->_b_enabled(); });
  app->WaitForIdle();
  EXPECT_EQ(list->RowCount(), static_cast<int>(before->size()));
  server.Refuse("AI757", "error", "잠시 후 다시 시도해 주세요.");
  app->Drag("list_invites", {0, -600}, 3);
  app->WaitForIdle();
  EXPECT_EQ(Quarno::UIInviteFriendPopup::GetInstance()->ListLoadType(),
            Quarno::UIInviteFriendPopup::LIST_LOAD_TYPE::RELOAD);
  EXPECT_TRUE(app->SeesText("잠시 후 다시 시도해 주세요."));
  EXPECT_TRUE(list->_b_enabled());
}

class Histories : public AppTest {};

// Both histories ask page after page until the server says there is no next one, and show every row once.
TEST_F(Histories, EachHistoryLoadsToItsLastPage) {
  std::string history = "[";
  for (int entry = 0; entry < 45; ++entry) {
    history += Format(R"({0}{"at": {1}, "amount": {2}, "reason": "기록 {3}"})", entry ? "," : "",
                      1772000000 + entry * 60, entry % 3 ? 100 : -50, entry);
  }
  server.SeedMember(R"({"point_history": )" + history + "]}");
  SignIn();
  LeafletHistoryLoader::OpenWholeHistory();
  const auto leaflets = UIMyPage_leafletHistory::GetInstance();
  app->WaitFor("기록 44");
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI205"), 3);
  const auto& rows = *leaflets->Object()->Child<QuarnoViewListUGUI>("list_history")->GetDataAry();
  ASSERT_EQ(rows.size(), 45u);
  EXPECT_EQ(dynamic_cast<const UIMyPage_leafletHistoryListItemData&>(*rows.back()).s_historyContent, "기록 0");
  EXPECT_TRUE(app->SeesText("사용")) << "a use of points";
  app->Wait(1);
  app->Shot("leaflet-history");
  app->Back();
  app->WaitForIdle();
  EXPECT_FALSE(leaflets->Object()->ActiveSelf());

  const int64_t unread = 45 - server.Member()["notices_read"].AsInt64();
  NotificationHistoryLoader::OpenWholeHistory();
  const auto notices = UIMyPage_pushHistory::GetInstance();
  app->WaitForIdle();
  app->Wait(1);
  EXPECT_EQ(server.Count("AI209"), 3);
  EXPECT_EQ(notices->Object()->Child<QuarnoViewListUGUI>("list_history")->RowCount(), 45) << "the service's notices";
  EXPECT_EQ(app->TextOf("obj_myPagePushHistory/label_msgCnt"), std::to_string(unread)) << "unread before this opening";
  app->Shot("push-history");
  app->Tap("obj_myPagePushHistory/btn_exit");
  app->WaitUntil([&] { return !notices->Object()->ActiveSelf(); }, 5);
}

class FriendPage : public AppTest {};

// Another member's page follows and unfollows by the profile's own flag, and a page opened for another member shows
// only that member's videos.
TEST_F(FriendPage, FollowsAndShowsOnlyTheMemberAskedFor) {
  SignIn();
  OpenFriendPage("9001");
  app->WaitFor("냥냥펀치");
  app->WaitForIdle();
  EXPECT_EQ(server.LastRequest("AI740").Value("mb_no"), "9001");
  EXPECT_EQ(app->TextOf("btn_follow"), "팔로잉") << "the ready member follows 9001";
  app->Wait(1);
  app->Shot("friend-page");
  const auto followShows = [&](const char* label) {
    app->WaitUntil([&] { return app->TextOf("btn_follow") == label; });
  };
  app->Tap("btn_follow");
  followShows("팔로우");
  EXPECT_EQ(server.LastRequest("AI715").Value("mb_no"), "9001");
  app->Tap("btn_follow");
  followShows("팔로잉");
  EXPECT_EQ(server.Count("AI714"), 1);
  EXPECT_EQ(server.Count("AI726"), 1) << "a follow does not load the profile again";

  app->Tap("btn_close");
  app->WaitForIdle();
  server.ClearLog();
  OpenFriendPage("9002");
  app->WaitFor("한강러너");
  app->WaitForIdle();
  EXPECT_FALSE(app->SeesText("냥냥펀치"));
  for (const auto& request : server.Requests()) {
    if (request.code == "AI740") {
      EXPECT_EQ(request.Value("mb_no"), "9002");
    }
  }
  EXPECT_GE(server.Count("AI740"), 1);
}

}  // namespace
}  // namespace Trovi
