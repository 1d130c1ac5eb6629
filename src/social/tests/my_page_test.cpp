#include <functional>

#include <gmock/gmock.h>

#include "core/motion/button_scale.h"
#include "core/overlay/message_box.h"
#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/format.h"
#include "engine/scene/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "feed/spread/ui_spread_video_list_item.h"
#include "feed/tests/feed_fixture.h"
#include "feed/tests/real_time.h"
#include "feed/widget/ui_video_player.h"
#include "main/shell/ui_main_page_manager.h"
#include "net/images/quarno_image_loader.h"
#include "shop/coupons/ui_coupon_page.h"
#include "social/invite/friend_page/ui_friend_info_popup.h"
#include "social/invite/histories/my_page_histories.h"
#include "social/pages/my_page_thumbnail_item.h"
#include "social/pages/my_page_thumbnail_list.h"
#include "social/pages/ui_my_page_popup.h"
#include "social/pages/ui_popup_video_list.h"
#include "social/profile/ui_follow_n_following_popup.h"
#include "social/profile/ui_profile_image_popup.h"
#include "video_maker/shell/ui_make_video.h"

namespace Trovi {
namespace {

using testing::Contains;
using testing::Not;
using TAB = UIMyPagePopup::VIDEO_LIST_TAB_TYPE;

// The feed's fixture: a signed-in member and the players' pools.
class MyPage : public FeedTest {
 protected:
  Ref<UIMyPagePopup> Open() {
    const auto page = OpenMyPage();
    app->WaitForIdle();
    return page;
  }
  std::string Text(std::string_view name) const { return app->Find(name)->Require<engine::Text>()->Value(); }
  static std::vector<int> Ids(const Ref<UIMyPageThumbnailList>& list) {
    std::vector<int> ids;
    for (const auto& row : list->Rows()) ids.push_back(row->i_idx);
    return ids;
  }
  // The cell that shows that row now.
  static Ref<UIMyPageThumbnailListItem> CellOf(const Ref<UIMyPageThumbnailList>& list, int row) {
    const auto item = list->GetListItem(row);
    return item ? item.As<UIMyPageThumbnailListItem>() : nullptr;
  }
};

TEST_F(MyPage, OpensOnTheMembersOwnVideosAndPagesOnByTheEscapedCursorToTheEnd) {
  const auto page = Open();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->CurrentTab(), TAB::MY);
  EXPECT_EQ(Text("label_nick"), "산책왕");
  EXPECT_EQ(Text("label_profileDescription"), "오늘도 동네 한 바퀴!");
  EXPECT_EQ(Text("label_basketHistoryInfo").rfind("AR농구게임 랭킹-", 0), 0u);
  EXPECT_EQ(Text("label_bossHistoryInfo"), "보스전 랭킹-참여이력 없음");

  const auto list = page->List(TAB::MY);
  ASSERT_EQ(list->Rows().size(), 40u);
  const auto first = server.LastRequest("AI276");
  EXPECT_EQ(first.Value("limit"), "40");
  EXPECT_THAT(first.keys, Not(Contains("end_cursor")));
  EXPECT_THAT(first.keys, Not(Contains("mb_no")));

  EXPECT_TRUE(list->LoadVideoListData(true, false));
  app->WaitForIdle();
  // The form's own escape is undone once on arrival; what is left is the list's escape of the cursor.
  const std::string sent = server.LastRequest("AI276").Value("end_cursor");
  EXPECT_NE(sent.find("%2B09%3A00"), std::string::npos) << sent;
  const Json videos = server.State("/videos");
  const int64_t me = std::stoll(PlayerInfo::GetInstnace()->_s_no());
  const auto own =
      std::ranges::count_if(videos.Items(), [me](const Json& video) { return video["mb_no"].AsInt64() == me; });
  EXPECT_GT(own, 40);
  EXPECT_EQ(static_cast<int64_t>(list->Rows().size()), own);
  const auto ids = Ids(list);
  EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size());

  const int asked = server.Count("AI276");
  EXPECT_FALSE(list->LoadVideoListData(true, false));
  EXPECT_EQ(server.Count("AI276"), asked);
}

// The claim is applied to the video that was pressed, by the claim that was sent, though the grid moved meanwhile.
TEST_F(MyPage, ARewardIsCreditedOnceOnThePressedVideoEvenAfterTheGridMoved) {
  const auto page = Open();
  const auto list = page->List(TAB::MY);
  const auto cell = CellOf(list, 2);
  ASSERT_TRUE(cell);
  const int idx = cell->Idx();
  EXPECT_EQ(cell->Object()->Find<engine::Text>("label_rewardBtn")->Value(), "300LP\n받기");
  const uint64_t before = PlayerInfo::GetInstnace()->_i_haveLeafletPoint();

  server.Delay("AI748", 600);
  app->Tap(cell->Object()->Find("btn_reward"));
  list->SetMoveCuePoint(-4);
  list->ViewVideoList();
  app->Step(2);
  ASSERT_NE(cell->Idx(), idx);  // the cell shows another video now
  const int other = cell->Idx();
  const auto otherStatus = list->FindRow(other)->rewardStatus;
  app->WaitForIdle();
  ASSERT_EQ(server.Count("AI748"), 1);
  EXPECT_EQ(server.LastRequest("AI748").Value("idx"), std::to_string(idx));
  EXPECT_EQ(list->FindRow(idx)->rewardStatus, UISpreadVideoListItemData::REWARD_STATUS::RECEIVED);
  EXPECT_EQ(PlayerInfo::GetInstnace()->_i_haveLeafletPoint(), before + 300);
  EXPECT_EQ(list->FindRow(other)->rewardStatus, otherStatus);  // not marked by mistake
  app->Tap("OK");

  // The server keeps it: the page shown again has it received, and a second claim is refused.
  page->LaunchPanel(false);
  Open();
  EXPECT_EQ(page->List(TAB::MY)->FindRow(idx)->json_data["reward_lp_status"].AsString(), "received");
}

// A pull at the top asks for the newest page without the cursor, puts what is new in front, each video once even when
// the page repeats it, and keeps the cursor of the pages below.
TEST_F(MyPage, APullAtTheTopPutsTheNewestInFrontAndKeepsTheCursor) {
  const auto page = Open();
  const auto list = page->List(TAB::MY);
  ASSERT_EQ(list->Rows().size(), 40u);
  const auto cursor = list->Cursor().Last();
  ASSERT_TRUE(cursor && cursor->b_nextPage());
  const int first = list->Rows().front()->i_idx;
  server.Reply("AI276", R"({"result": "ok", "result_text": "", "videos": [)" + VideoJson(99999) + "," +
                            VideoJson(99999) + "," + VideoJson(first) +
                            R"(], "page_info": {"next_page": "false", "end_cursor": ""}})");
  EXPECT_TRUE(list->LoadVideoListData(true, true));
  app->WaitForIdle();
  EXPECT_THAT(server.LastRequest("AI276").keys, Not(Contains("end_cursor")));
  ASSERT_EQ(list->Rows().size(), 41u);
  EXPECT_EQ(list->Rows()[0]->i_idx, 99999);
  EXPECT_EQ(list->Rows()[1]->i_idx, first);
  EXPECT_EQ(list->Cursor().Last()->end_cursor, cursor->end_cursor);
}

// An empty first page shows the empty look; with no rows held the end-page guard does not apply, so each pull past the
// end asks for the first page again, without a cursor, and springs back when nothing comes.
TEST_F(MyPage, AnEmptyTabShowsItsEmptyLookAndAsksForTheFirstPageAgain) {
  constexpr char kEmpty[] =
      R"({"result": "ok", "result_text": "", "videos": [], "page_info": {"next_page": "false", "end_cursor": "z"}})";
  server.Reply("AI722", kEmpty, 2);
  const auto page = Open();
  page->ChangeVideoListType(TAB::FAVORITE);
  app->WaitForIdle();
  const auto list = page->List(TAB::FAVORITE);
  EXPECT_TRUE(list->Rows().empty());
  EXPECT_TRUE(app->Sees("empty_favorite"));
  const int asked = server.Count("AI722");

  server.Delay("AI722", 300);
  list->DispatchEvent(QuarnoViewListUGUI::S_LIST_NEXT_LIMITED_FLIKING_EVENT);
  EXPECT_FALSE(list->_b_enabled());  // held still while the page is on its way
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI722"), asked + 1);
  EXPECT_THAT(server.LastRequest("AI722").keys, Not(Contains("end_cursor")));
  EXPECT_TRUE(list->Rows().empty());
  EXPECT_TRUE(list->_b_enabled());
}

// A page without a cursor is the last: the next pull asks for nothing. Deleting the grid's only video there closes
// the video list, which has nothing left to show.
TEST_F(MyPage, APageWithoutACursorEndsTheGridAndDeletingItsOnlyVideoClosesTheVideoList) {
  server.Reply("AI722", R"({"result": "ok", "result_text": "", "videos": [)" + VideoJson(4100) + "]}");
  const auto page = Open();
  page->ChangeVideoListType(TAB::FAVORITE);
  app->WaitForIdle();
  const auto list = page->List(TAB::FAVORITE);
  ASSERT_EQ(list->Rows().size(), 1u);
  EXPECT_FALSE(list->Cursor().Last());
  const int asked = server.Count("AI722");
  EXPECT_FALSE(list->LoadVideoListData(true, false));
  EXPECT_EQ(server.Count("AI722"), asked);

  list->ExecOnClickItem(0);
  ASSERT_TRUE(UIPopupVideoList::IsActive());
  UIPopupVideoList::GetInstance()->DeleteVideo(4100);
  EXPECT_TRUE(list->Rows().empty());
  EXPECT_FALSE(UIPopupVideoList::IsActive());
  EXPECT_TRUE(app->Sees("empty_favorite"));
}

// The event tab's rows are the banners, numbered by position, without a view count or a public icon; a press hands its
// banner on as the feed's banners are handled.
TEST_F(MyPage, TheEventTabListsItsBannersByPositionAndOpensThePressedOne) {
  server.Reply("AI747", R"({"result": "ok", "result_text": "", "banners": [
      {"box_banner_image_url": "contents/live/banners/a.png", "content_url": "https://trovi.example/a", "tag": []},
      {"box_banner_image_url": "contents/live/banners/b.png", "content_url": "https://trovi.example/b", "tag": []}]})");
  const auto page = Open();
  page->ChangeVideoListType(TAB::EVENT);
  app->WaitForIdle();
  const auto list = page->List(TAB::EVENT);
  ASSERT_EQ(list->Rows().size(), 2u);
  for (int row = 0; row < 2; ++row) {
    const auto& record = *list->Rows()[static_cast<size_t>(row)];
    EXPECT_EQ(record.i_idx, row);
    EXPECT_EQ(record.json_data["view_cnt"].AsInt(), 0);
    EXPECT_EQ(record.json_data["secret_flag"].AsString(), "false");
  }
  const auto cell = CellOf(list, 1);
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->Object()->Find<engine::Text>("label_playCnt")->Value(), "");
  EXPECT_FALSE(cell->Object()->Find("img_publicIcon")->ActiveSelf());

  list->OnClickItem(1);
  EXPECT_EQ(phone.browser->opened, std::vector<std::string>{"https://trovi.example/b"});
  EXPECT_FALSE(UIPopupVideoList::IsActive());
}

// Back from a recording, my page closes what lay over it and forgets its own videos only after an upload.
TEST_F(MyPage, AfterAnUploadWhatLayOverThePageClosesAndItsOwnVideosStartOver) {
  const auto page = Open();
  const auto list = page->List(TAB::MY);
  UIFriendInfoPopup::Open("9001");
  app->WaitForIdle();
  UIPopupVideoList::GetInstance()->SetActive(true, SpreadPageDataManager::VIDEO_POPUP_TYPE::MYPAGE_MY);
  page->AfterRecordLaunchPanel(false);
  EXPECT_TRUE(UIFriendInfoPopup::IsActive());
  EXPECT_TRUE(UIPopupVideoList::IsActive());
  EXPECT_EQ(list->Rows().size(), 40u);

  page->AfterRecordLaunchPanel(true);
  EXPECT_FALSE(UIFriendInfoPopup::IsActive());
  EXPECT_FALSE(UIPopupVideoList::IsActive());
  EXPECT_TRUE(list->Rows().empty());
  EXPECT_FALSE(list->Cursor().Last());
}

// A video without a reward says so on its badge; pressing it confirms that with the server, and the badge says that.
TEST_F(MyPage, ANoRewardBadgeIsConfirmedWithTheServer) {
  const auto page = Open();
  const auto list = page->List(TAB::MY);
  const auto& rows = list->Rows();
  const auto at = std::ranges::find_if(rows, [](const SpreadVideo& row) {
    return row->rewardStatus == UISpreadVideoListItemData::REWARD_STATUS::NO_REWARD;
  });
  ASSERT_NE(at, rows.end());
  const int row = static_cast<int>(at - rows.begin());
  const int idx = (*at)->i_idx;
  list->SetMoveCuePoint(-static_cast<float>(row / list->i_wNum));
  list->ViewVideoList();
  app->Step(40);
  const auto cell = CellOf(list, row);
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->Object()->Find<engine::Text>("label_rewardBtn")->Value(), "미지급");
  app->Tap(cell->Object()->Find("btn_reward"));
  app->WaitForText("보상 없음을 확인했어요.");
  EXPECT_EQ(server.LastRequest("AI749").Value("idx"), std::to_string(idx));
  EXPECT_EQ(server.Count("AI748"), 0);
  EXPECT_EQ(list->FindRow(idx)->rewardStatus, UISpreadVideoListItemData::REWARD_STATUS::NO_REWARD_CONFIRM);
  EXPECT_TRUE(cell->Object()->Find("obj_noRewardImg")->ActiveSelf());
}

// A refused claim is told once, leaves the badge as it was and lets the button be pressed again.
TEST_F(MyPage, ARefusedRewardIsToldOnceAndCanBeClaimedAgain) {
  const auto page = Open();
  const auto list = page->List(TAB::MY);
  const auto cell = CellOf(list, 2);
  ASSERT_TRUE(cell);
  const int idx = cell->Idx();
  server.Reply("AI748", R"({"result": "fail", "result_text": "잠시 후 다시 받아 주세요."})");
  app->Tap(cell->Object()->Find("btn_reward"));
  app->WaitForText("잠시 후 다시 받아 주세요.");
  app->WaitForIdle();
  const auto boxes = SceneObject::FindAllAnywhere<QuarnoMessageBox_new>();
  EXPECT_EQ(std::ranges::count_if(boxes, [](const auto& box) { return box->Object()->ActiveInHierarchy(); }), 1);
  EXPECT_EQ(list->FindRow(idx)->rewardStatus, UISpreadVideoListItemData::REWARD_STATUS::WAITING_RECEIVE);
  EXPECT_TRUE(cell->Object()->Find<engine::Button>("btn_reward")->Interactable());
}

// A reply to the request of an earlier show never enters the list: the slow first answer comes after the second.
TEST_F(MyPage, AReplyOfAnEarlierShowIsDropped) {
  const auto page = Open();
  const auto list = page->List(TAB::MY);
  server.Delay("AI276", 3000);  // long enough that the later answer comes first on a busy machine too
  server.Reply("AI276", R"({"result": "ok", "result_text": "", "host_url": {"amazon": "http://a/", "cdn": "http://a/"},
    "videos": [)" + VideoJson(99999) +
                            R"(], "page_info": {"next_page": "false", "end_cursor": ""}})");
  list->SetActive(true);
  // The slow answer goes to the request that reaches the server first, so the second is sent only after it.
  app->WaitUntil([&] { return server.Count("AI276") == 2; });
  list->SetActive(true);
  app->WaitForIdle();
  ASSERT_EQ(server.Count("AI276"), 3);
  EXPECT_EQ(Ids(list), std::vector<int>{99999});
}

TEST_F(MyPage, TheChosenTabIsReloadedAtTheNextShowAndTheBackKeyClosesThePage) {
  const auto page = Open();
  app->Tap("tab_favorite");
  app->WaitForIdle();
  EXPECT_EQ(page->CurrentTab(), TAB::FAVORITE);
  const int asked = server.Count("AI722");
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(page->List(TAB::FAVORITE)->Rows().size(), 3u);  // the three videos the member likes

  app->Back();
  app->Step(2);
  EXPECT_FALSE(UIMyPagePopup::IsActive());
  page->LaunchPanel(true);
  page->LaunchPanel(true);
  app->WaitForIdle();
  EXPECT_EQ(page->CurrentTab(), TAB::FAVORITE);
  EXPECT_EQ(server.Count("AI722"), asked + 2);
  EXPECT_EQ(PopupListManager::GetInstance()->a_popupList().size(), 1u);

  // The counts open the member's own follow lists.
  app->Tap("btn_following");
  app->WaitForIdle();
  EXPECT_TRUE(FindOpenPopup<UIFollowNFollowingPopUp>());
}

// The chosen tab's background lights up in the brand's wash and fades back to clear, the others staying clear; it
// alone gives no press feedback.
TEST_F(MyPage, AChosenTabFlashesItsBackgroundAndAloneGivesNoPressFeedback) {
  Open();
  const auto background = [&](std::string_view tab) {
    const Ref<SceneObject> picture = app->Find(tab)->Find("TabBG");
    return picture ? picture->GetComponent<Image>() : nullptr;
  };
  const Ref<Image> chosen = background("tab_favorite");
  ASSERT_TRUE(chosen);
  app->Tap("tab_favorite");
  app->WaitUntil([&] { return chosen->GetColor().a > 0.15f; }, 2);
  EXPECT_EQ(background("tab_my")->GetColor().a, 0);
  app->WaitUntil([&] { return chosen->GetColor().a == 0; }, 2);
  for (const auto* tab : {"tab_my", "tab_favorite", "tab_videoMsg", "tab_event"}) {
    const auto feedback = app->Find(tab)->GetComponent<QuarnoButtonScaleUGUI>();
    ASSERT_TRUE(feedback) << tab;
    EXPECT_EQ(feedback->Enabled(), std::string_view(tab) != "tab_favorite") << tab;
  }
}

// A second tap on the chosen tab leaves it chosen, on my page as on another member's.
TEST_F(MyPage, TappingTheChosenTabAgainLeavesItChosen) {
  const std::function<Ref<SceneObject>()> pages[] = {[] { return OpenMyPage()->Object(); },
                                                     [] { return UIFriendInfoPopup::Open("9002")->Object(); }};
  for (const auto& open : pages) {
    const Ref<SceneObject> page = open();
    app->WaitForIdle();
    const auto isOn = [&](std::string_view tab) { return page->Find(tab)->Require<Toggle>()->IsOn(); };
    for (int tap = 0; tap < 2; ++tap) {
      app->Tap(page->Find("tab_favorite"));
      app->WaitForIdle();
    }
    EXPECT_TRUE(isOn("tab_favorite")) << page->Name();
    EXPECT_FALSE(isOn("tab_my")) << page->Name();
  }
}

// The coupon shortcuts close my page and tell the coupon page which list it would open on.
TEST_F(MyPage, TheCouponShortcutsChooseTheCouponList) {
  for (const auto& [button, inventory] : {std::pair{"btn_coupon", true}, std::pair{"btn_couponPiece", false}}) {
    SCOPED_TRACE(button);
    UICouponPage::ShowCouponInventory() = !inventory;
    Open();
    app->Tap(button);
    app->WaitForIdle();
    EXPECT_EQ(UICouponPage::ShowCouponInventory(), inventory);
    EXPECT_FALSE(UIMyPagePopup::IsActive());
  }
}

// The top shows the first token with two decimals and the points as "#,###" writes them, nothing for none.
TEST_F(MyPage, TheTopShowsTheBalancesAsTheyChange) {
  Open();
  const auto player = PlayerInfo::GetInstnace();
  ASSERT_FALSE(player->PlayerData.myPage.symbol_list.empty());
  const std::string first = player->PlayerData.myPage.symbol_list.front().symbol;
  struct Case {
    std::string token;
    uint64_t points;
    std::string tokenText, pointsText;
  };
  for (const Case& c : {Case{"1234.5", 0, "1,234.50", " LP"}, Case{"0", 1234567, "0.00", "1,234,567 LP"}}) {
    player->SetHaveLeafletPoint(c.points);
    player->SetTokenCount(first, c.token);
    EXPECT_EQ(Text("label_qrbCoinValue"), c.tokenText) << c.token;
    EXPECT_EQ(Text("label_lpValue"), c.pointsText) << c.points;
  }
  // With no token at all the top only logs: both labels keep what they showed.
  player->PlayerData.myPage.symbol_list.clear();
  player->SetHaveLeafletPoint(5);
  EXPECT_EQ(Text("label_qrbCoinValue"), "0.00");
  EXPECT_EQ(Text("label_lpValue"), "1,234,567 LP");
}

// The histories take their rows as they come: a point reply without rows, or an entry that lacks a field, ends the
// rows there and says which,
// and a notice is read when its flag is "Y" in either case.
TEST_F(MyPage, TheHistoriesReadTheirRowsAsTheyCome) {
  const ViewListRows points = UIMyPage_leafletHistory::MakeListData(Json::Parse(R"({"data": [
    {"date": "2026-01-02", "leaflet_point_status": "1", "leaflet_point": "100", "contents": "걷기 적립"},
    {"date": "2026-01-03", "leaflet_point_status": "2", "leaflet_point": "50"},
    {"date": "2026-01-04", "leaflet_point_status": "0", "leaflet_point": "70", "contents": "쿠폰 구매"}]})"));
  EXPECT_EQ(points.size(), 1u);
  app->WaitForText("포인트 내역에 contents 값이 없습니다");
  EXPECT_TRUE(UIMyPage_leafletHistory::MakeListData(Json::Parse(R"({"data": []})")).empty());
  EXPECT_TRUE(UIMyPage_leafletHistory::MakeListData(Json::Parse(R"({"result": "ok"})")).empty());
  app->WaitForText("포인트 내역에 data 값이 없습니다");

  API::GetNotificationListResponse notices;
  for (const char* flag : {"y", "Y", "N", "", "1"}) notices.data.push_back({.title = "알림", .read_flag = flag});
  std::vector<bool> read;
  for (const auto& row : UIMyPage_pushHistory::MakeListData(notices)) {
    read.push_back(std::dynamic_pointer_cast<UIMyPage_historyPushListItemData>(row)->b_read);
  }
  EXPECT_THAT(read, testing::ElementsAre(true, true, false, false, false));
}

// An earned row's icon is cut from the earning texture and a used row's from the using one, each at the icon's size;
// a notice shows the read sprite once read and the unread one before.
TEST_F(MyPage, TheHistoryRowsShowTheTemplatesPictures) {
  const auto leaflets = UIMyPage_leafletHistory::GetInstance();
  leaflets->LaunchPanel(true, Json::Parse(R"({"data": [
    {"date": "2026-01-02", "leaflet_point_status": "1", "leaflet_point": "100", "contents": "걷기 적립"},
    {"date": "2026-01-03", "leaflet_point_status": "2", "leaflet_point": "50", "contents": "쿠폰 구매"}]})"));
  app->WaitFor("쿠폰 구매");
  const auto points = leaflets->Object()->Child<QuarnoViewListUGUI>("list_history");
  for (const auto& [row, file] : {std::pair{0, "get"}, {1, "use"}}) {
    SCOPED_TRACE(file);
    const auto icon = points->GetListItem(row)->Object()->Child<Image>("img_useIcon");
    const TexturePtr shown = icon->GetSprite().GetTexture();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Width(), 80);
    EXPECT_EQ(shown->Height(), 80);
    const TexturePtr drawn = Resources::LoadTexture(
        std::string("ui/atlas/uihistroyleafletpointpopup/UIHistroyLeafletPointPopUp/") + file, 80.f / 128);
    EXPECT_TRUE(std::ranges::equal(shown->Pixels(), drawn->Pixels()));
  }
  leaflets->LaunchPanel(false);
  app->WaitUntil([&] { return !leaflets->Object()->ActiveSelf(); }, 5);

  API::GetNotificationListResponse reply;
  reply.data.push_back({.title = "읽은 알림", .read_flag = "y"});
  reply.data.push_back({.title = "새 알림", .read_flag = "N"});
  const auto notices = UIMyPage_pushHistory::GetInstance();
  notices->LaunchPanel(true, reply);
  app->WaitFor("새 알림");
  const auto list = notices->Object()->Child<QuarnoViewListUGUI>("list_history");
  for (const auto& [row, sprite] : {std::pair{0, "read"}, {1, "readYet"}}) {
    EXPECT_EQ(list->GetListItem(row)->Object()->Child<Image>("img_dispReadIcon")->GetSprite().Name(), sprite);
  }
}

// The back key closes a history at once while it still zooms in, with no zoom out; a zero balance reads "0".
TEST_F(MyPage, TheBackKeyClosesAHistoryAtOnceWhileItZooms) {
  PlayerInfo::GetInstnace()->MyInfo().haveLeafletPoint = 0;  // the kept load-data reply's balance
  const auto leaflets = UIMyPage_leafletHistory::GetInstance();
  leaflets->LaunchPanel(true, Json::Parse(R"({"data": []})"));
  app->Step();
  EXPECT_EQ(app->TextOf("obj_myPageLeafletHistory/label_point"), "0");
  EXPECT_LT(leaflets->Object()->Child("panel")->LocalScale().x, 1) << "still zooming in";
  app->Back();
  EXPECT_FALSE(leaflets->Object()->ActiveSelf());
}

// Another member finds none of the first member's videos, likes or messages.
TEST_F(MyPage, AnotherMemberSeesNoneOfTheFirstMembersLists) {
  Open()->LaunchPanel(false);
  server.SeedMember(R"({"id": "second@trovi.example", "nickname": "둘째"})");
  SignIn("second@trovi.example");
  const auto page = Open();
  EXPECT_EQ(Text("label_nick"), "둘째");
  for (const TAB tab : {TAB::MY, TAB::FAVORITE, TAB::VIDEO_MSG}) {
    page->ChangeVideoListType(tab);
    app->WaitForIdle();
    EXPECT_TRUE(page->List(tab)->Rows().empty()) << static_cast<int>(tab);
  }
  EXPECT_TRUE(app->Sees("empty_videoMsg"));
}

TEST_F(MyPage, ADeletionInTheVideoListReopensItOnTheVideoThatFollowed) {
  const auto page = Open();
  const auto list = page->List(TAB::MY);
  list->ExecOnClickItem(3);
  const auto popup = UIPopupVideoList::GetInstance();
  EXPECT_TRUE(UIPopupVideoList::IsActive());
  EXPECT_FLOAT_EQ(popup->GetMoveCuePoint(), -3);
  const int fifth = list->Rows()[4]->i_idx;
  popup->DeleteVideo(list->Rows()[2]->i_idx);
  EXPECT_EQ(list->Rows().size(), 39u);
  EXPECT_FLOAT_EQ(popup->GetMoveCuePoint(), -3);
  EXPECT_EQ(popup->Rows()[3]->i_idx, fifth);
  popup->DeleteVideo(123456);
  EXPECT_FLOAT_EQ(popup->GetMoveCuePoint(), 0);
}

// A drag that starts towards the next video pauses the one on screen at once.
TEST_F(MyPage, ADragInTheVideoListPausesTheVideoItLeaves) {
  const auto page = Open();
  page->List(TAB::MY)->ExecOnClickItem(1);
  const auto popup = UIPopupVideoList::GetInstance();
  const auto left = popup->GetListItem(1).As<UISpreadVideoListItem>();
  ASSERT_TRUE(left);
  ASSERT_TRUE(PlayUntil(*app, [&] { return left->Player()->IsPlaying(); }));
  popup->SlideCuePoint(-2, 30, Ease::Linear);  // the list hardly moves: only the drag's start can pause it
  popup->DispatchEvent(QuarnoViewListUGUI::S_LIST_DRAGIMG_SNAP_START_EVENT);
  EXPECT_TRUE(PlayUntil(
      *app, [&] { return !left->Player()->IsPlaying(); }, 3));
}

// The record button leaves the list for the video maker.
TEST_F(MyPage, TheRecordButtonClosesTheVideoListForTheMaker) {
  const auto page = Open();
  page->List(TAB::MY)->ExecOnClickItem(1);
  app->WaitForIdle();
  ASSERT_TRUE(UIPopupVideoList::IsActive());
  app->Tap("btn_gotoRecordScene");
  app->WaitForIdle();
  EXPECT_FALSE(UIPopupVideoList::IsActive());
  const auto maker = UIMakeVideo::Existing();
  ASSERT_TRUE(maker);
  EXPECT_TRUE(maker->Object()->ActiveInHierarchy());
}

// The own picture on one's own video goes back from the video list to the page that opened it.
TEST_F(MyPage, TheOwnPictureOnAnOwnVideoClosesTheVideoList) {
  const auto page = Open();
  page->List(TAB::MY)->ExecOnClickItem(0);
  app->WaitForIdle();
  const auto popup = UIPopupVideoList::GetInstance();
  ASSERT_TRUE(UIPopupVideoList::IsActive());
  const auto item = popup->GetListItem(0).As<UISpreadVideoListItem>();
  ASSERT_TRUE(item);
  ASSERT_EQ(std::to_string(item->GetItemData()->i_mbNo), PlayerInfo::GetInstnace()->_s_no());
  app->Tap(item->Object()->Find("btn_profile"));
  app->WaitForIdle();
  EXPECT_FALSE(UIPopupVideoList::IsActive());
  EXPECT_TRUE(UIMyPagePopup::IsActive());
}

}  // namespace
}  // namespace Trovi

namespace Trovi {
namespace {

using TYPE = SpreadPageDataManager::VIDEO_POPUP_TYPE;

// Another member's page has the record button too: it rises with its invitation and opens the maker.
TEST_F(MyPage, AnotherMembersPageRaisesTheRecordButton) {
  const auto page = UIFriendInfoPopup::Open("9002");
  ASSERT_TRUE(page);
  app->Wait(1.5);
  const auto button = page->Object()->Find("cameraBtn");
  ASSERT_TRUE(button);
  EXPECT_TRUE(page->Object()->Find("obj_tooltip")->ActiveInHierarchy());
  app->Tap(button);
  app->WaitFor("btn_startCapture");
}

// Another member's grid sends its fields in their order: the cursor, the member, the page size.
TEST_F(MyPage, AnotherMembersGridSendsTheCursorTheMemberAndTheLimitInOrder) {
  server.Reply("AI740", R"({"result": "ok", "result_text": "", "videos": [)" + VideoJson(4001) +
                            R"(], "page_info": {"next_page": "true", "end_cursor": "c 1"}})");
  const auto page = UIFriendInfoPopup::Open("9002");
  ASSERT_TRUE(page);
  app->WaitForIdle();
  const auto first = server.LastRequest("AI740").keys;
  EXPECT_THAT(std::vector(first.begin(), first.begin() + 2), testing::ElementsAre("mb_no", "limit"));

  const auto list = page->List(UIFriendInfoPopup::VIDEO_LIST_TAB_TYPE::MY);
  ASSERT_TRUE(list->LoadVideoListData(true, false));
  app->WaitForIdle();
  const auto next = server.LastRequest("AI740").keys;
  EXPECT_THAT(std::vector(next.begin(), next.begin() + 3), testing::ElementsAre("end_cursor", "mb_no", "limit"));
}

// Another member's page offers the player's own point history and battery purchase, as my page does.
TEST_F(MyPage, AnotherMembersPageOpensThePlayersPointHistoryAndBatteryPurchase) {
  const auto page = UIFriendInfoPopup::Open("9002");
  ASSERT_TRUE(page);
  app->Tap(page->Object()->Find("btn_chargeBatter"));
  app->WaitForText("구매하시겠습니까?");
  app->Tap("아니오");
  app->Tap(page->Object()->Find("btn_gotoUseLPHistory"));
  app->WaitFor("UILPUsageHistoryPopUp");
}

// Another member's picture comes into the page's loader, which starts each page empty; a tap on it opens the picture
// that the loader shows.
TEST_F(MyPage, AnotherMembersPictureLoadsAfreshAndOpensLarge) {
  const std::string picture = server.Url() + "/pictures/avatar/default.png";
  server.PatchReply("AI726", R"({"mb_profile_img_url": ")" + picture + R"("})");
  const auto page = UIFriendInfoPopup::Open("9001");
  const auto loader = page->Object()->Find<QuarnoImageLoader>("imgLoader");
  ASSERT_TRUE(loader);
  app->WaitUntil([&] { return loader->Status() == QuarnoImageLoader::LOAD_STATUS::LOADED; });
  EXPECT_EQ(loader->_s_thumbnailURL(), picture);
  page->LaunchPanel(false);

  server.Delay("AI726", 500);
  UIFriendInfoPopup::Open("9002");
  EXPECT_EQ(loader->_s_thumbnailURL(), "") << "the last member's picture stays out of the new page";
  app->WaitUntil([&] { return loader->Status() == QuarnoImageLoader::LOAD_STATUS::LOADED; });
  EXPECT_NE(loader->_s_thumbnailURL(), picture);
  app->Tap("btn_profile");
  app->WaitFor("UIProfileImagePopUp");
  EXPECT_EQ(UIProfileImagePopUp::Param().ProfileURL, loader->_s_thumbnailURL());
}

// Another member's page shows where that member stands in the games; a profile without a ranking says it could not
// read it all, and keeps what it read.
TEST_F(MyPage, AnotherMembersRankingsAreShownAndAMissingOneIsTold) {
  UIFriendInfoPopup::Open("9001");
  app->WaitForIdle();
  EXPECT_EQ(Text("label_basketHistoryInfo"), "AR농구게임 랭킹-1");
  EXPECT_EQ(Text("label_bossHistoryInfo"), "보스전 랭킹-참여이력 없음");

  server.PatchReply("AI726", R"({"mb_boss_ranking": null})");
  UIFriendInfoPopup::Open("9002");
  app->WaitForText("프로필 일부 정보 로딩에 오류가 있습니다! 다시 시도해 주세요");
  EXPECT_EQ(Text("label_basketHistoryInfo"), "AR농구게임 랭킹-2");
}

// Only the profile's own "1" shows another member as followed. Each state the button takes moves it from the other
// state's colour to its own over half a second: a showing whose state is unchanged, and a follow.
TEST_F(MyPage, AnotherMembersFollowButtonTakesOnlyTheProfilesOneAndMovesToItsColour) {
  const auto colour = [&](std::string_view property) {
    return Color::FromArgb(app->Find("btn_follow")->Get(property).AsString(), Color::Black());
  };
  const auto showsFor = [&](std::string_view state, std::string_view property) {
    app->WaitUntil([&] { return Text("label_nick") != "" && app->TextOf("btn_follow") == state; });
    EXPECT_NE(colour("fill"), colour(property)) << "starts from the other state's colour";
    app->WaitUntil([&] { return colour("fill") == colour(property); }, 2);
  };
  for (const char* patch : {R"({"is_following": null})", R"({"is_following": "true"})", R"({"is_following": "Y"})"}) {
    server.PatchReply("AI726", patch);
    const auto page = UIFriendInfoPopup::Open("9001");
    showsFor(UIFriendProfile::kFollow, "c_followBtnColor");
    page->LaunchPanel(false);
  }
  UIFriendInfoPopup::Open("9001");
  showsFor(UIFriendProfile::kFollowing, "c_followingBtnColor");
  const std::string icon = app->Find("btn_follow")->Get("icon").AsString();
  app->Tap("btn_follow");
  app->WaitUntil([&] { return app->TextOf("btn_follow") == UIFriendProfile::kFollow; });
  EXPECT_NE(colour("fill"), colour("c_followBtnColor"));
  app->WaitUntil([&] { return colour("fill") == colour("c_followBtnColor"); }, 2);
  EXPECT_EQ(server.Count("AI715"), 1);
  EXPECT_EQ(app->Find("btn_follow")->Get("icon").AsString(), icon) << "only the words and the colour tell the state";
}

// A follow still on its way when the page is shown again: the reply turns the state it was sent from, so the button
// reads as the server now has it, not as the fresh profile's state turned round.
TEST_F(MyPage, AFollowAnsweredAfterThePageShowedAgainLeavesTheMemberShownFollowed) {
  server.PatchReply("AI726", R"({"is_following": "0"})");
  UIFriendInfoPopup::Open("9001");
  app->WaitUntil([&] { return Text("label_nick") != ""; });
  server.Delay("AI714", 1500);
  app->Tap("btn_follow");
  server.PatchReply("AI726", R"({"is_following": "1"})");
  UIFriendInfoPopup::Open("9001");
  ASSERT_TRUE(app->WaitInRealTime([&] { return server.Count("AI714") == 1; }));
  app->WaitForIdle();
  EXPECT_EQ(app->TextOf("btn_follow"), UIFriendProfile::kFollowing);
}

class MemberPagesAtHome : public AppTest {
 protected:
  MemberPagesAtHome() { StartAtHome(); }
};

// The main pages' bottom toggles stay hidden while either member page is shown, and come back with the last one.
TEST_F(MemberPagesAtHome, TheBottomTogglesComeBackOnlyWithTheLastMemberPageClosed) {
  const auto shell = UIMainPageManager::Instance();
  ASSERT_TRUE(shell && shell->PageToggleGroup);
  OpenMyPage();
  app->WaitForIdle();
  const auto other = UIFriendInfoPopup::Open("9001");
  app->WaitForIdle();
  EXPECT_FALSE(shell->PageToggleGroup->ActiveSelf());
  other->LaunchPanel(false);
  EXPECT_FALSE(shell->PageToggleGroup->ActiveSelf());
  app->Back();
  app->Step(2);
  EXPECT_FALSE(UIMyPagePopup::IsActive());
  EXPECT_TRUE(shell->PageToggleGroup->ActiveSelf());
}

class VideoListPopup : public MyPage {
 protected:
  std::vector<SpreadVideo> Rows(int count) const {
    std::vector<SpreadVideo> rows;
    for (int idx = 1; idx <= count; ++idx) {
      rows.push_back(std::make_shared<UISpreadVideoListItemData>(idx, Json::Parse(VideoJson(idx)),
                                                                 VIDEO_LIST_TYPE::favorite_videos));
    }
    return rows;
  }
  Ref<UIPopupVideoList> Show(TYPE type, std::optional<VideoPageInfo> cursor, UIPopupVideoList::Owner owner = {}) {
    SpreadPageDataManager::s_host_amazon() = server.Url() + "/contents/live/";
    SpreadPageDataManager::s_host_cdn() = SpreadPageDataManager::s_host_amazon();
    const auto popup = UIPopupVideoList::GetInstance();
    popup->SetActive(true, type);
    popup->DataProviderListData(Rows(4), -3, cursor, std::move(owner));
    app->Step(20);
    return popup;
  }
};

// Each grid pages on with its own command and owner; a hashtag grid names its own tag, whatever page is open.
TEST_F(VideoListPopup, TheNextPageIsAskedForWithTheGridsCommandAndOwner) {
  struct Case {
    TYPE type;
    const char* code;
    std::map<std::string, std::string> form;
  };
  const VideoPageInfo more{"true", "7@2026-03-02T09:00:00+09:00"};
  for (const Case& c :
       {Case{TYPE::MYPAGE_MY, "AI276", {{"limit", "40"}}}, Case{TYPE::MYPAGE_EVENT, "AI747", {{"limit", "40"}}},
        Case{TYPE::FRIEND_VIDEO, "AI740", {{"limit", "40"}, {"mb_no", "9002"}}},
        Case{TYPE::FRIEND_EVENT, "AI747", {{"limit", "40"}, {"mb_no", "9002"}}},
        Case{TYPE::HASHTAG_PAGE, "AI742", {{"limit", "40"}, {"tag_id", "4"}}}}) {
    const auto popup = Show(c.type, more, {.mb_no = "9002", .tag_id = "4"});
    auto expected = c.form;
    expected["end_cursor"] =
        "7%40"
        "2026-03-02T09%3A00%3A00%2B09%3A00";
    EXPECT_EQ(popup->RequestForm(), expected) << c.code;
    EXPECT_FLOAT_EQ(popup->GetMoveCuePoint(), -3);
  }
}

TEST_F(VideoListPopup, AGridWithoutANextPageNeverAsksAndRepeatsAddNothing) {
  const auto ended = Show(TYPE::MYPAGE_FAVORITE, VideoPageInfo{"false", "x"});
  ended->DispatchEvent(QuarnoViewListUGUI::S_LIST_NEXT_LIMITED_FLIKING_EVENT);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI722"), 0);
  ended->Object()->Destroy();
  app->Step();

  // A grid that had no cursor asks for the first page; a page of videos it holds adds nothing.
  const auto popup = Show(TYPE::MYPAGE_FAVORITE, std::nullopt);
  server.Reply("AI722", R"({"result": "ok", "result_text": "", "host_url": {"amazon": "http://a/", "cdn": "http://a/"},
    "videos": [)" + VideoJson(2) +
                            R"(], "page_info": {"next_page": "true", "end_cursor": "c2"}})");
  popup->DispatchEvent(QuarnoViewListUGUI::S_LIST_NEXT_LIMITED_FLIKING_EVENT);
  app->WaitForIdle();
  ASSERT_EQ(server.Count("AI722"), 1);
  EXPECT_THAT(server.LastRequest("AI722").keys, Not(Contains("end_cursor")));
  EXPECT_EQ(popup->Rows().size(), 4u);
  EXPECT_TRUE(popup->_b_enabled());
  EXPECT_EQ(popup->RequestForm().at("end_cursor"), "c2");
}

// A refused page keeps the rows and the cursor and lets the list move again; a page without a cursor adds its new
// videos and ends the cursor, so that the next pull asks for the first page.
TEST_F(VideoListPopup, ARefusedPageKeepsTheRowsAndAPageWithoutACursorEndsIt) {
  const auto popup = Show(TYPE::MYPAGE_FAVORITE, VideoPageInfo{"true", "c4"});
  server.Reply("AI722", R"({"result": "fail", "result_text": "잠시 후 다시 시도해 주세요."})");
  popup->DispatchEvent(QuarnoViewListUGUI::S_LIST_NEXT_LIMITED_FLIKING_EVENT);
  EXPECT_FALSE(popup->_b_enabled());
  app->WaitForIdle();
  EXPECT_EQ(popup->Rows().size(), 4u);
  EXPECT_TRUE(popup->_b_enabled());
  EXPECT_EQ(popup->RequestForm().at("end_cursor"), "c4");
  app->Tap("OK");

  server.Reply("AI722", R"({"result": "ok", "result_text": "", "host_url": {"amazon": "http://a/", "cdn": "http://a/"},
    "videos": [)" + VideoJson(4) +
                            "," + VideoJson(5) + "]}");
  popup->DispatchEvent(QuarnoViewListUGUI::S_LIST_NEXT_LIMITED_FLIKING_EVENT);
  app->WaitForIdle();
  ASSERT_EQ(popup->Rows().size(), 5u);
  EXPECT_EQ(popup->Rows()[4]->i_idx, 5);
  EXPECT_FLOAT_EQ(popup->GetMoveCuePoint(), -3);
  EXPECT_FALSE(popup->Cursor().Last());
  EXPECT_EQ(popup->RequestForm().count("end_cursor"), 0u);
}

// The merge drops every repeat, the handed-over rows' own too, the first of each staying.
TEST_F(VideoListPopup, APageMergedInDropsEveryRepeat) {
  const auto popup = Show(TYPE::MYPAGE_FAVORITE, VideoPageInfo{"true", "c4"});
  auto rows = Rows(3);
  rows.insert(rows.begin() + 1, rows[1]);
  popup->DataProviderListData(rows, -1, VideoPageInfo{"true", "c4"});
  server.Reply("AI722", R"({"result": "ok", "result_text": "", "host_url": {"amazon": "http://a/", "cdn": "http://a/"},
    "videos": [)" + VideoJson(3) +
                            "," + VideoJson(5) + "]}");
  popup->DispatchEvent(QuarnoViewListUGUI::S_LIST_NEXT_LIMITED_FLIKING_EVENT);
  app->WaitForIdle();
  std::vector<int> shown;
  for (const SpreadVideo& row : popup->Rows()) shown.push_back(row->i_idx);
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 5}));
  EXPECT_TRUE(popup->_b_enabled());
}

// Shown, the list clears the recording's hashtag; the video it comes to rest on gives the recording its own.
TEST_F(VideoListPopup, TheVideoTheListRestsOnGivesTheRecordingItsHashtag) {
  SpreadPageDataManager::AssignHashtag("지난태그");
  const auto popup = UIPopupVideoList::GetInstance();
  popup->SetActive(true, TYPE::MYPAGE_MY);
  EXPECT_EQ(SpreadPageDataManager::GetHashtag(), "");
  std::vector<SpreadVideo> rows;
  for (int idx = 1; idx <= 4; ++idx) {
    rows.push_back(std::make_shared<UISpreadVideoListItemData>(
        idx, Json::Parse(VideoJson(idx, Format(R"(, "tag": "태그{0}")", idx))), VIDEO_LIST_TYPE::favorite_videos));
  }
  popup->DataProviderListData(rows, -2, std::nullopt);
  app->Step(20);
  popup->DispatchEvent(QuarnoViewListUGUI::S_LIST_COMPLETE_FLICKING_SNAP_EVENT);
  EXPECT_EQ(SpreadPageDataManager::GetHashtag(), "태그3");
}

// The back key closes the list; hidden, it keeps its rows and cursor until the next hand-over.
TEST_F(VideoListPopup, TheBackKeyClosesTheListWhichKeepsItsRows) {
  const auto popup = Show(TYPE::MYPAGE_FAVORITE, VideoPageInfo{"true", "c4"});
  app->Back();
  app->Step(2);
  EXPECT_FALSE(UIPopupVideoList::IsActive());
  EXPECT_EQ(popup->Rows().size(), 4u);
  EXPECT_EQ(popup->RequestForm().at("end_cursor"), "c4");
}

// A hashtag strip hands over no cursor: the popup, open before with another tag's cursor, forgets it.
TEST_F(VideoListPopup, AnOpenerWithoutACursorLeavesNoneOfTheOneBefore) {
  Show(TYPE::HASHTAG_PAGE, VideoPageInfo{"true", "7@2026-03-02T09:00:00+09:00"}, {.tag_id = "4"});
  const auto popup = Show(TYPE::HASHTAG_PAGE, std::nullopt, {.tag_id = "9"});
  EXPECT_EQ(popup->RequestForm(), (std::map<std::string, std::string>{{"limit", "40"}, {"tag_id", "9"}}));
}

}  // namespace
}  // namespace Trovi
