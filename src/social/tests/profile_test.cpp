#include <functional>
#include <stdexcept>

#include <gmock/gmock.h>

#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "feed/full_screen/ui_full_video_list_popup.h"
#include "feed/player/media_player_pool.h"
#include "feed/tests/feed_fixture.h"
#include "shop/coupons/ui_coupon_page.h"
#include "social/profile/follow_n_following_manager.h"
#include "social/profile/profile_scroller_panel.h"
#include "social/profile/ui_follow_n_following_cell.h"
#include "social/profile/ui_follow_n_following_popup.h"
#include "social/profile/ui_profile_info_cell.h"
#include "social/profile/ui_profile_popup.h"
#include "social/profile/ui_profile_video_cell.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

using UserType = UIProfilePopUp::UserType;
using VideoScrollerType = UIProfilePopUp::VideoScrollerType;

constexpr uint64_t kNeighbour = 9005;  // the ready member does not follow them

// The first `drawn` videos have a thumbnail that the sandbox serves; the others' are missing.
std::string VideoPage(int first, int count, int page, int totalPage, int drawn = 0) {
  std::string videos;
  for (int idx = first; idx < first + count; ++idx) {
    const std::string thumb = idx - first < drawn ? "clip02" : "none" + std::to_string(idx);
    videos += Format(R"({0}{{"idx": {1}, "mb_no": 9005, "memo": "영상", "comment_flag": "true", "like_cnt": 1,
      "share_cnt": 0, "comment_cnt": 0, "video_url": "videos/none.mp4", "thumb_url": "/clips/{2}.jpg",
      "is_like": "false", "user": {{"mb_nick": "올린이", "profile_img_url": "", "is_following": "false"}},
      "sound": {{"singer_name": "", "title": "", "album_image_url": ""}}}})",
                     videos.empty() ? "" : ",", idx, thumb);
  }
  return Format(R"({{"result": "ok", "result_text": "", "is_page": {0}, "total_count": {1}, "total_page": {2},
    "videos": [{3}]}})",
                page, totalPage * 20, totalPage, videos);
}

class Profile : public AppTest {
 protected:
  Profile() {
    VideoPlayer::SetOptions({.audioOutputs = "null"});
    SignIn();
    SceneObject::Create("MediaPlayerPullManager")->AddComponent<MediaPlayerPullManager>();
  }

  Ref<UIProfilePopUp> Open(uint64_t number, UserType type) {
    const auto popup = UIProfilePopUp::Open(number, type, true);
    app->WaitForIdle();
    return popup;
  }

  int64_t Followers(uint64_t number) {
    server.ClearLog();
    const auto probe = Open(number, UserType::Other);
    const int64_t count = static_cast<int64_t>(probe->UserProfileResponse()->mb_follower_cnt);
    HidePopup<UIProfilePopUp>();
    app->WaitForIdle();
    return count;
  }

  // Opens another member's profile holding page 1 of 2, scrolls it to ask for page 2 and, while that page is under
  // way, opens the feed at video 2; `answerPageTwo` readies the server's answer to the page. Returns the feed's list.
  std::shared_ptr<UIFullVideoListPopUp::VideosListParam> OpenFeedWhilePageTwoIsUnderWay(
      Ref<UIProfilePopUp>& popup, const std::function<void()>& answerPageTwo) {
    server.Reply("AI764", VideoPage(1, 20, 1, 2));
    popup = Open(kNeighbour, UserType::Other);
    ProfileScrollerPanelBase& uploaded = popup->Panel(VideoScrollerType::Uploaded);
    answerPageTwo();
    uploaded.Scroller().SetScrollPosition(uploaded.Scroller().StartOf(1));
    app->WaitUntil([&] { return uploaded.IsRequesting(); }, 5);
    uploaded.PlayVideo(2);
    const auto feed = FindOpenPopup<UIFullVideoListPopUp>();
    if (!feed) throw std::runtime_error("the feed did not open");
    return feed->VideoListParam();
  }

  bool Follows(uint64_t number) const {
    const Json member = server.Member();
    for (const Json& followed : member["following"].Items()) {
      if (followed.AsUInt64() == number) return true;
    }
    return false;
  }
};

// The own profile shows the id and the edit button; another's shows exactly one of follow and unfollow, and both
// keep the settings gear. Following from a profile stacked over the own one moves the own following count, the other's
// follower count (in the sandbox too), and unfollowing takes both back.
TEST_F(Profile, FollowingMovesTheCountsOnBothSides) {
  const int64_t before = Followers(kNeighbour);
  const auto mine = Open(UIProfilePopUp::PlayerNumber(), UserType::MySelf);
  EXPECT_TRUE(app->Sees("Id_Text"));
  EXPECT_TRUE(app->Sees("ProfileEdit_Btn"));
  EXPECT_TRUE(app->Sees("Setting_Btn"));
  EXPECT_FALSE(app->Sees("Follow_Btn"));
  const uint64_t following = mine->UserProfileResponse()->mb_following_cnt;
  EXPECT_EQ(following, server.Member()["following"].Size());

  const auto other = Open(kNeighbour, UserType::Other);
  EXPECT_FALSE(other->Child("Id_Text")->ActiveSelf());
  EXPECT_FALSE(other->Child("ProfileEdit_Btn")->ActiveSelf());
  EXPECT_TRUE(other->Child("Setting_Btn")->ActiveSelf());
  EXPECT_TRUE(app->Sees("Follow_Btn"));
  EXPECT_FALSE(app->Sees("Unfollow_Btn"));
  app->Tap("Follow_Btn");
  app->WaitForIdle();
  EXPECT_TRUE(app->Sees("Unfollow_Btn"));
  EXPECT_EQ(server.LastRequest("AI714").Value("mb_no"), std::to_string(kNeighbour));
  EXPECT_TRUE(Follows(kNeighbour));
  EXPECT_EQ(mine->UserProfileResponse()->mb_following_cnt, following + 1);
  HidePopup<UIProfilePopUp>();
  app->WaitForIdle();
  EXPECT_EQ(app->TextOf("FollowingCount_Text"), std::to_string(following + 1));
  EXPECT_EQ(Followers(kNeighbour), before + 1);

  Open(kNeighbour, UserType::Other);
  app->Tap("Unfollow_Btn");
  app->WaitForIdle();
  EXPECT_EQ(mine->UserProfileResponse()->mb_following_cnt, following);
  HidePopup<UIProfilePopUp>();
  app->WaitForIdle();
  EXPECT_EQ(Followers(kNeighbour), before);
}

// The profile's follow flag is a number, and only 1 shows another member as followed.
TEST_F(Profile, OnlyTheFollowFlagOneShowsTheMemberFollowed) {
  for (const auto& [flag, followed] : {std::pair{0, false}, {1, true}, {2, false}, {255, false}}) {
    server.PatchReply("AI726", Format(R"({{"is_following": {0}}})", flag));
    const auto other = Open(kNeighbour, UserType::Other);
    ASSERT_TRUE(other->UserProfileResponse()) << flag;
    EXPECT_EQ(app->Sees("Unfollow_Btn"), followed) << flag;
    EXPECT_EQ(app->Sees("Follow_Btn"), !followed) << flag;
    HidePopup<UIProfilePopUp>();
    app->WaitForIdle();
  }
}

// Unfollows heard while the own profile is open take its following count down to 0 and no further, and never move
// its follower count.
TEST_F(Profile, TheOwnFollowingCountStopsAtZero) {
  const auto mine = Open(UIProfilePopUp::PlayerNumber(), UserType::MySelf);
  const auto& profile = *mine->UserProfileResponse();
  const uint64_t followers = profile.mb_follower_cnt;
  const uint64_t unfollows = profile.mb_following_cnt + 2;
  const auto player = PlayerInfo::GetInstnace();
  for (uint64_t i = 0; i < unfollows; ++i) player->OnChangeFollowerStateCallBack(false, {});
  EXPECT_EQ(profile.mb_following_cnt, 0u);
  EXPECT_EQ(profile.mb_follower_cnt, followers);
  EXPECT_EQ(app->TextOf("FollowingCount_Text"), "0");
  EXPECT_EQ(app->TextOf("FollowerCount_Text"), std::to_string(followers));
}

// An information row bound again shows the tab on view without switching it; a toggle turned on switches the tab, and
// one turned off does nothing.
TEST_F(Profile, AReboundInformationRowShowsTheTabOnView) {
  const auto popup = Open(UIProfilePopUp::PlayerNumber(), UserType::MySelf);
  app->Tap("LikeVideo_Toggle");
  app->WaitForIdle();
  ASSERT_EQ(popup->CurVideoScrollerType(), VideoScrollerType::Like);
  const auto row = popup->Panel(VideoScrollerType::Like).Scroller().CellAt<UIProfileInfoCell>(0);
  ASSERT_TRUE(row);
  row->SetData(popup, UserType::MySelf, UIProfilePopUp::PlayerNumber());
  const auto uploaded = row->Object()->Child<Toggle>("UploadedVideo_Toggle");
  const auto liked = row->Object()->Child<Toggle>("LikeVideo_Toggle");
  EXPECT_TRUE(liked->IsOn());
  EXPECT_FALSE(uploaded->IsOn());
  EXPECT_EQ(popup->CurVideoScrollerType(), VideoScrollerType::Like);

  uploaded->SetIsOn(true);
  EXPECT_EQ(popup->CurVideoScrollerType(), VideoScrollerType::Uploaded);
  liked->SetIsOn(false);
  EXPECT_EQ(popup->CurVideoScrollerType(), VideoScrollerType::Uploaded);
}

// The own counts follow the player's balances: a decimal token balance by its whole part, and nothing held as an
// empty count, as "#,###" writes it.
TEST_F(Profile, TheOwnCountsShowWholeBalancesAndNothingForZero) {
  Open(UIProfilePopUp::PlayerNumber(), UserType::MySelf);
  struct Case {
    std::string qrb;
    uint64_t points;
    std::string qrbText, pointsText;
  };
  const std::vector<Case> cases = {
      {"1250.5", 12500, "1,250", "12,500"},
      {"0.75", 0, "", ""},
      {"1234567", 7, "1,234,567", "7"},
      {"", 1000, "", "1,000"},
      {"many", 1, "", "1"},
  };
  const auto player = PlayerInfo::GetInstnace();
  for (const Case& c : cases) {
    player->SetTokenCount(PlayerInfo::QRB_SYMBOL, c.qrb);
    player->SetHaveLeafletPoint(c.points);
    player->ChangeValueCallBack();
    EXPECT_EQ(app->TextOf("Qrb_Text"), c.qrbText) << c.qrb;
    EXPECT_EQ(app->TextOf("Tp_Text"), c.pointsText) << c.points;
  }
}

// The two coupon shortcuts close the profile and tell the coupon page which list it would open on.
TEST_F(Profile, TheCouponShortcutsChooseTheCouponList) {
  for (const auto& [button, inventory] : {std::pair{"Coupon_Btn", true}, std::pair{"CouponPiece_Btn", false}}) {
    SCOPED_TRACE(button);
    UICouponPage::ShowCouponInventory() = !inventory;
    const auto popup = Open(UIProfilePopUp::PlayerNumber(), UserType::MySelf);
    app->Tap(button);
    app->WaitForIdle();
    EXPECT_EQ(UICouponPage::ShowCouponInventory(), inventory);
    EXPECT_FALSE(popup);
  }
}

// The uploaded tab asks for page 1 at once, and page 2 only once the list has passed the start of row 1; the liked
// tab asks for its first page only when it is shown, as "interest" of the same member.
TEST_F(Profile, TabsPageAsTheyScroll) {
  server.Reply("AI764", VideoPage(1, 20, 1, 2));
  const auto popup = Open(kNeighbour, UserType::Other);
  ASSERT_EQ(server.Count("AI764"), 1);
  const auto first = server.LastRequest("AI764");
  EXPECT_EQ(first.Value("data_type"), "user");
  EXPECT_EQ(first.Value("mb_no"), std::to_string(kNeighbour));
  EXPECT_EQ(first.Value("page"), "1");
  EXPECT_EQ(first.Value("limit"), "20");
  ProfileScrollerPanelBase& uploaded = popup->Panel(VideoScrollerType::Uploaded);
  EXPECT_EQ(uploaded.GetNumberOfCells(uploaded.Scroller()), 7);  // the information row, five rows and an empty one
  app->Wait(0.5);
  EXPECT_EQ(server.Count("AI764"), 1);

  server.Reply("AI764", VideoPage(21, 5, 2, 2));
  uploaded.Scroller().SetScrollPosition(uploaded.Scroller().StartOf(1));
  app->Wait(0.5);
  app->WaitForIdle();
  ASSERT_EQ(server.Count("AI764"), 2);
  EXPECT_EQ(server.LastRequest("AI764").Value("page"), "2");
  EXPECT_EQ(uploaded.Videos().size(), 25u);
  EXPECT_EQ(uploaded.Scroller().ScrollPosition(), 0) << "an arriving page returns the list to its first row";
  uploaded.Scroller().SetScrollPosition(uploaded.Scroller().MaxPosition());
  app->Wait(0.5);
  EXPECT_EQ(server.Count("AI764"), 2);  // the last page is held

  uploaded.Scroller().SetScrollPosition(0);
  app->Tap("LikeVideo_Toggle");
  app->WaitForIdle();
  ASSERT_EQ(server.Count("AI764"), 3);
  EXPECT_EQ(server.LastRequest("AI764").Value("data_type"), "interest");
  EXPECT_EQ(server.LastRequest("AI764").Value("page"), "1");
  EXPECT_EQ(popup->CurVideoScrollerType(), VideoScrollerType::Like);
}

// Below the information row a tab holds a row for every four videos and one more, so that a count that is a multiple
// of four ends in an empty row; a single page asks for nothing more.
TEST_F(Profile, ATabHasARowPerFourVideosAndOneMore) {
  const struct {
    int videos;
    int cells;
  } cases[] = {{0, 2}, {4, 3}, {5, 3}, {8, 4}};
  for (const auto& c : cases) {
    server.ClearLog();
    server.Reply("AI764", VideoPage(1, c.videos, 1, 1));
    const auto popup = Open(kNeighbour, UserType::Other);
    ProfileScrollerPanelBase& uploaded = popup->Panel(VideoScrollerType::Uploaded);
    app->WaitUntil([&] { return !uploaded.IsRequesting(); }, 5);
    EXPECT_EQ(uploaded.GetNumberOfCells(uploaded.Scroller()), c.cells) << c.videos << " videos";
    uploaded.Scroller().SetScrollPosition(uploaded.Scroller().MaxPosition());
    app->WaitForIdle();
    EXPECT_EQ(server.Count("AI764"), 1) << c.videos << " videos";
    HidePopup<UIProfilePopUp>();
    app->WaitForIdle();
  }
}

// The own profile's uploads come by GetMyVideosList without a member number; its liked tab asks "interest" with the
// player's own number.
TEST_F(Profile, TheOwnProfilesTabsAskForItsOwnVideos) {
  const auto popup = Open(UIProfilePopUp::PlayerNumber(), UserType::MySelf);
  ASSERT_EQ(server.Count("AI763"), 1);
  const auto mine = server.LastRequest("AI763");
  EXPECT_THAT(mine.keys, testing::Not(testing::Contains("mb_no")));
  EXPECT_EQ(mine.Value("page"), "1");
  EXPECT_EQ(mine.Value("limit"), "20");
  EXPECT_EQ(server.Count("AI764"), 0);
  app->Tap("LikeVideo_Toggle");
  app->WaitForIdle();
  ASSERT_EQ(server.Count("AI764"), 1);
  EXPECT_EQ(server.LastRequest("AI764").Value("data_type"), "interest");
  EXPECT_EQ(server.LastRequest("AI764").Value("mb_no"), std::to_string(UIProfilePopUp::PlayerNumber()));
}

// A thumbnail pressed while the tab's next page is under way opens the feed at once; the page, when it comes, joins
// both the tab and the feed, and the feed does not ask for it again.
TEST_F(Profile, APageUnderWayReachesTheFeedOpenedMeanwhile) {
  Ref<UIProfilePopUp> popup;
  const auto source = OpenFeedWhilePageTwoIsUnderWay(popup, [&] {
    server.Reply("AI764", VideoPage(21, 5, 2, 2));
    server.Delay("AI764", 500);
  });
  ProfileScrollerPanelBase& uploaded = popup->Panel(VideoScrollerType::Uploaded);
  EXPECT_EQ(source->GetVideoListCount(), 20);
  app->WaitUntil([&] { return !uploaded.IsRequesting(); }, 5);
  EXPECT_EQ(uploaded.Videos().size(), 25u);
  EXPECT_EQ(source->GetVideoListCount(), 25);
  EXPECT_FALSE(source->IsRequest(24));  // the last page is held
  EXPECT_EQ(server.Count("AI764"), 2);
}

// A feed opened while the tab's page was under way asks for that page itself once the profile has closed before the
// page came, rather than wait for it for ever.
TEST_F(Profile, AFeedLeftWaitingByAClosedProfileAsksForThePageItself) {
  Ref<UIProfilePopUp> popup;
  const auto source = OpenFeedWhilePageTwoIsUnderWay(popup, [&] { server.Fault("AI764", "hang"); });
  EXPECT_FALSE(source->IsRequest(19)) << "the profile's page is on its way";

  HidePopup<UIProfilePopUp>();
  app->WaitUntil([&] { return !popup; }, 5);
  EXPECT_TRUE(source->IsRequest(19));
  EXPECT_EQ(source->GetVideoListCount(), 20);
}

// A thumbnail opens the feed at that video with the tab's videos; a page still under way when the popup closes
// reaches nobody.
TEST_F(Profile, AThumbnailOpensTheFeedAndAClosedPopupHearsNoPage) {
  server.Reply("AI764", VideoPage(1, 6, 1, 1));
  const auto popup = Open(kNeighbour, UserType::Other);
  app->Tap("Slot_1");
  app->WaitForIdle();
  const auto feed = UIPopupManager::Instance()->GetOpenPopup<UIFullVideoListPopUp>();
  ASSERT_TRUE(feed);
  EXPECT_EQ(feed->VideoListParam()->GetVideoListCount(), 6);
  HidePopup<UIFullVideoListPopUp>();
  HidePopup<UIProfilePopUp>();
  app->WaitForIdle();

  server.Delay("AI764", 300);
  const auto closing = UIProfilePopUp::Open(kNeighbour, UserType::Other, true);
  app->Step(2);
  HidePopup<UIProfilePopUp>();
  app->Wait(1);
  app->WaitForIdle();
  EXPECT_FALSE(closing);
}

// A recycled row bound to videos whose thumbnails never came shows no picture, not the one it showed before.
TEST_F(Profile, ARecycledRowDropsThePreviousThumbnail) {
  server.Reply("AI764", VideoPage(1, 8, 1, 1, 4));
  const auto popup = Open(kNeighbour, UserType::Other);
  ProfileScrollerPanelBase& uploaded = popup->Panel(VideoScrollerType::Uploaded);
  app->WaitUntil([&] {
    const auto row = uploaded.Scroller().CellAt<UIProfileVideoCell>(1);
    return row && row->Slot(0).Thumnail->GetTexture() != nullptr;
  });
  const auto row = uploaded.Scroller().CellAt<UIProfileVideoCell>(1);
  EXPECT_NE(uploaded.Scroller().CellAt<UIProfileVideoCell>(1)->Slot(3).Thumnail->GetTexture(), nullptr);
  EXPECT_EQ(uploaded.Scroller().CellAt<UIProfileVideoCell>(2)->Slot(0).Thumnail->GetTexture(), nullptr);

  row->SetData(uploaded, 4, uploaded.Videos(), uploaded.Thumbnails(), popup->ContentsURLPrefix());
  for (int slot = 0; slot < UIProfilePopUp::MAX_VIDEO_CELL; ++slot) {
    EXPECT_EQ(row->Slot(slot).DataIndex, 4 + slot);
    EXPECT_EQ(row->Slot(slot).Thumnail->GetTexture(), nullptr) << slot;
  }
}

// A follow list counts the sandbox's followers; following from a row of the player's own list keeps the new state
// in the row's record, so that the row shows it again after scrolling.
TEST_F(Profile, FollowListRowsKeepTheirFollowState) {
  UIFollowNFollowingPopUp::Open(9002, UserType::Other, UIFollowNFollowingPopUp::FOLLOWER_TYPE);
  app->WaitForIdle();
  const auto list = UIPopupManager::Instance()->GetOpenPopup<UIFollowNFollowingPopUp>();
  EXPECT_EQ(app->TextOf("Count_Text"), std::to_string(list->Members().size()) + " 명");
  EXPECT_FALSE(list->Members().empty());
  HidePopup<UIFollowNFollowingPopUp>();
  app->WaitForIdle();

  server.Reply("AI716", R"({"result": "ok", "result_text": "", "followers": []})");
  UIFollowNFollowingPopUp::Open(9002, UserType::Other, UIFollowNFollowingPopUp::FOLLOWER_TYPE);
  app->WaitForIdle();
  EXPECT_TRUE(app->Sees("Empty_Text"));
  EXPECT_EQ(app->TextOf("Count_Text"), "0 명");

  UIFollowNFollowingPopUp::Open(UIProfilePopUp::PlayerNumber(), UserType::MySelf,
                                UIFollowNFollowingPopUp::FOLLOWING_TYPE);
  app->WaitForIdle();
  const auto mine = UIPopupManager::Instance()->GetOpenPopup<UIFollowNFollowingPopUp>();
  ASSERT_FALSE(mine->Members().empty());
  const uint64_t first = mine->Members()[0].mb_no;
  app->Tap("Unfollow_Btn");
  app->WaitForIdle();
  EXPECT_EQ(mine->Members()[0].is_following, "false");
  EXPECT_FALSE(Follows(first));
}

// A follower list fetches the picture of a member followed meanwhile, not of one unfollowed, and its rows and count
// stay as the reply had them; reused as a following list, it goes on listening until it closes.
TEST_F(Profile, AFollowerListFetchesThePictureOfAMemberFollowedMeanwhile) {
  const std::string cat = server.Url() + "/pictures/avatar/cat.png";
  const std::string dog = server.Url() + "/pictures/avatar/dog.png";
  const auto told = [](bool follow, const std::string& url) {
    PlayerInfo::GetInstnace()->OnChangeFollowerStateCallBack(
        follow, {.mb_no = kNeighbour, .mb_profile_img_url = url, .is_following = follow ? "true" : "false"});
  };
  server.Reply("AI716", R"({"result": "ok", "result_text": "", "followers": []})");
  const auto list = UIFollowNFollowingPopUp::Open(9002, UserType::Other, UIFollowNFollowingPopUp::FOLLOWER_TYPE);
  app->WaitForIdle();
  told(false, dog);
  told(true, cat);
  app->WaitUntil([&] { return list->Picture(cat) != nullptr; }, 10);
  app->WaitForIdle();
  EXPECT_EQ(list->Picture(dog), nullptr);
  EXPECT_TRUE(list->Members().empty());
  EXPECT_EQ(app->TextOf("Count_Text"), "0 명");

  server.Reply("AI717", R"({"result": "ok", "result_text": "", "followings": []})");
  EXPECT_EQ(UIFollowNFollowingPopUp::Open(9002, UserType::Other, UIFollowNFollowingPopUp::FOLLOWING_TYPE), list);
  app->WaitForIdle();
  told(true, dog);
  app->WaitUntil([&] { return list->Picture(dog) != nullptr; }, 10);
}

// The player's own row in a follow list, theirs or another member's, offers neither follow nor unfollow; the rows
// beside it keep theirs, pressable only in the player's own lists.
TEST_F(Profile, TheOwnRowOfAFollowListHasNoFollowButton) {
  const uint64_t me = UIProfilePopUp::PlayerNumber();
  const std::string followers = Format(R"({{"result": "ok", "result_text": "", "followers": [
    {{"mb_no": {0}, "mb_nick": "나", "mb_profile_img_url": "", "is_following": "false", "mb_id": "me"}},
    {{"mb_no": {1}, "mb_nick": "이웃", "mb_profile_img_url": "", "is_following": "false", "mb_id": "them"}}]}})",
                                       me, kNeighbour);
  for (const UserType type : {UserType::Other, UserType::MySelf}) {
    server.Reply("AI716", followers);
    UIFollowNFollowingPopUp::Open(type == UserType::MySelf ? me : 9002, type, UIFollowNFollowingPopUp::FOLLOWER_TYPE);
    app->WaitForIdle();
    const auto rows = SceneObject::FindAllAnywhere<UIFollowNFollowingCell>();
    ASSERT_EQ(rows.size(), 2u);
    for (const auto& row : rows) {
      const bool mine = row->Data().mb_no == me;
      EXPECT_EQ(row->Child("Follow_Btn")->ActiveSelf(), !mine) << row->Data().mb_nick;
      EXPECT_FALSE(row->Child("Unfollow_Btn")->ActiveSelf()) << row->Data().mb_nick;
      // Another member's list shows the buttons but lets neither be pressed.
      for (const char* button : {"Follow_Btn", "Unfollow_Btn"}) {
        EXPECT_EQ(row->Child<Button>(button)->Interactable(), type == UserType::MySelf) << row->Data().mb_nick;
      }
    }
    HidePopup<UIFollowNFollowingPopUp>();
    app->WaitForIdle();
  }
}

// Following from a row of the player's own follower list swaps that row's buttons only, and the own profile below
// counts the follow.
TEST_F(Profile, FollowingFromARowSwapsOnlyThatRowAndTheOwnProfileCountsIt) {
  const auto mine = Open(UIProfilePopUp::PlayerNumber(), UserType::MySelf);
  const uint64_t following = mine->UserProfileResponse()->mb_following_cnt;
  server.Reply("AI716", Format(R"({{"result": "ok", "result_text": "", "followers": [
    {{"mb_no": {0}, "mb_nick": "이웃", "mb_profile_img_url": "", "is_following": "false", "mb_id": "a"}},
    {{"mb_no": 9002, "mb_nick": "친구", "mb_profile_img_url": "", "is_following": "false", "mb_id": "b"}}]}})",
                               kNeighbour));
  app->Tap(mine->Object()->Child("Follower_Btn"));
  app->WaitForIdle();
  const auto list = FindOpenPopup<UIFollowNFollowingPopUp>();
  ASSERT_TRUE(list);
  const auto row = [&](uint64_t number) {
    for (const auto& cell : list->Child<RecyclingList>("ScrollView")->VisibleCells<UIFollowNFollowingCell>()) {
      if (cell->Data().mb_no == number) return cell;
    }
    throw std::runtime_error("no row of " + std::to_string(number));
  };
  app->Tap(row(kNeighbour)->Child("Follow_Btn"));
  app->WaitForIdle();
  EXPECT_TRUE(row(kNeighbour)->Child("Unfollow_Btn")->ActiveSelf());
  EXPECT_FALSE(row(kNeighbour)->Child("Follow_Btn")->ActiveSelf());
  EXPECT_TRUE(row(9002)->Child("Follow_Btn")->ActiveSelf());
  EXPECT_FALSE(row(9002)->Child("Unfollow_Btn")->ActiveSelf());
  EXPECT_TRUE(Follows(kNeighbour));
  EXPECT_EQ(mine->UserProfileResponse()->mb_following_cnt, following + 1);
}

// A follow list opened from a profile over another follow list is that list, moved over the profile, with the new
// title, member and rows.
TEST_F(Profile, AFollowListOpenedOverAnotherIsReusedOnTop) {
  const auto member = [](uint64_t number, const char* nick) {
    return Format(R"({{"mb_no": {0}, "mb_nick": "{1}", "mb_profile_img_url": "", "is_following": "false",
      "mb_id": "m{0}"}})",
                  number, nick);
  };
  server.Reply("AI716", R"({"result": "ok", "result_text": "", "followers": [)" + member(kNeighbour, "이웃") + "]}");
  const auto list = UIFollowNFollowingPopUp::Open(9002, UserType::Other, UIFollowNFollowingPopUp::FOLLOWER_TYPE);
  app->WaitForIdle();
  const auto profile = Open(kNeighbour, UserType::Other);
  server.Reply("AI717", R"({"result": "ok", "result_text": "", "followings": [)" + member(9001, "냥") + "," +
                            member(9003, "멍") + "]}");
  app->Tap(profile->Object()->Child("Following_Btn"));
  app->WaitForIdle();

  EXPECT_EQ(FindOpenPopup<UIFollowNFollowingPopUp>(), list);
  EXPECT_EQ(UIPopupManager::Instance()->GetOpenPopUpCount<UIFollowNFollowingPopUp>(), 1);
  EXPECT_EQ(server.LastRequest("AI717").Value("mb_no"), std::to_string(kNeighbour));
  EXPECT_EQ(list->Child<Text>("Text")->Value(), "팔로잉");
  ASSERT_EQ(list->Members().size(), 2u);
  EXPECT_EQ(list->Members()[1].mb_nick, "멍");
  EXPECT_EQ(app->TextOf("Count_Text"), "2 명");
  // Tapped through hit testing: a list left under the profile could not be reached.
  app->Tap(list->Object()->Child("Back_Btn"));
  app->WaitForIdle();
  EXPECT_FALSE(FindOpenPopup<UIFollowNFollowingPopUp>());
  EXPECT_EQ(FindOpenPopup<UIProfilePopUp>(), profile);
}

// Each list is asked for on both request paths, and each answer tells it is complete; a reply replaces the list of
// that member rather than adding to it, and an unfollow removes the member by number.
TEST_F(Profile, TheFollowManagerKeepsOneCopyOfEachList) {
  const auto manager = SceneObject::Create("FollowNFollowingManager")->AddComponent<FollowNFollowingManager>();
  using Type = FollowNFollowingManager::DATA_TYPE;
  int completions = 0;
  manager->CompleteCallBack.Add(this, [&](int, uint64_t) { ++completions; });
  manager->DownLoad(Type::MY_FOLLOWING_TYPE, 0);
  app->WaitUntil([&] { return completions == 2; });  // once for each request path
  app->WaitForIdle();
  EXPECT_EQ(manager->GetDataInfo(Type::MY_FOLLOWING_TYPE).SendType, FollowNFollowingManager::SEND_TYPE::RECEIVE_TYPE);
  const size_t count = manager->GetDataInfo(Type::MY_FOLLOWING_TYPE).DataList.size();
  ASSERT_GT(count, 0u);
  manager->DownLoad(Type::MY_FOLLOWING_TYPE, 0);
  app->WaitForIdle();
  EXPECT_EQ(manager->GetDataInfo(Type::MY_FOLLOWING_TYPE).DataList.size(), count);

  API::UserSmallData gone = manager->GetDataInfo(Type::MY_FOLLOWING_TYPE).DataList.front();
  gone.is_following = "false";  // a copy, as the search rows hand it over
  manager->ChangeMyFollowingState(gone);
  EXPECT_EQ(manager->GetDataInfo(Type::MY_FOLLOWING_TYPE).DataList.size(), count - 1);
}

using ProfileFromFeed = FeedTest;

// The feed's uploader picture opens another member's profile over the feed, once: not again while one is open, and
// never for the player's own video.
TEST_F(ProfileFromFeed, OpensAnotherMembersProfileOnce) {
  const auto feed = OpenFeed(3, 0);
  const auto cell = CellAtRest(feed);
  ASSERT_TRUE(cell);
  app->Tap(cell->Object()->Child("Profile_Group/Profile_Btn"));
  app->WaitForIdle();
  const auto open = UIPopupManager::Instance()->GetOpenPopUpList<UIProfilePopUp>();
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0]->UserNumber(), 9002u);
  EXPECT_EQ(open[0]->ProfileUserType(), UserType::Other);
  cell->ProfileClick();
  app->WaitForIdle();
  EXPECT_EQ(UIPopupManager::Instance()->GetOpenPopUpCount<UIProfilePopUp>(), 1);
  HidePopup<UIProfilePopUp>();
  HidePopup<UIFullVideoListPopUp>();
  app->WaitForIdle();

  const auto mine = OpenFeed(2, 0, 1, true);
  auto& own = CellAtRest(mine)->Data()->data;
  own.mb_no = Me();
  CellAtRest(mine)->ProfileClick();
  app->WaitForIdle();
  EXPECT_EQ(UIPopupManager::Instance()->GetOpenPopUpCount<UIProfilePopUp>(), 0);
}

// A profile opened from the feed covers it like any other popup: the video at rest starts again once it closes, once,
// with one view counted.
TEST_F(ProfileFromFeed, ClosingItResumesTheVideoOnceWithOneView) {
  const auto feed = OpenFeed(3, 0);
  const auto cell = CellAtRest(feed);
  ASSERT_TRUE(cell);
  app->Tap(cell->Object()->Child("Profile_Group/Profile_Btn"));
  app->WaitForIdle();
  EXPECT_FALSE(cell->IsVideoEnabled());
  const int views = server.Count("AI736");
  HidePopup<UIProfilePopUp>();
  app->WaitForIdle();
  EXPECT_TRUE(cell->IsVideoEnabled());
  EXPECT_EQ(server.Count("AI736"), views + 1);
}

}  // namespace
}  // namespace Trovi
