/*
 * Walks one long journey through profiles that open on top of one another, checking the follow
 * counts after each change. The popups are stacked and share child names, so buttons are looked up
 * inside the topmost profile and each one is closed before the one below is used. Counts are read
 * from the reply a profile got when it opened, which is why the author's profile is closed and
 * reopened to see a new number.
 */
#include <gmock/gmock.h>

#include "core/popup/ui_popup_manager.h"
#include "engine/ui/recycling_list.h"
#include "feed/full_screen/ui_full_video_list_popup.h"
#include "feed/player/media_player_pool.h"
#include "social/profile/profile_scroller_panel.h"
#include "social/profile/ui_follow_n_following_popup.h"
#include "social/profile/ui_profile_image_popup.h"
#include "social/profile/ui_profile_popup.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

using UserType = UIProfilePopUp::UserType;

class Profiles : public AppTest {
 protected:
  // A null audio output lets the videos play on a machine with no sound device.
  Profiles() { VideoPlayer::SetOptions({.audioOutputs = "null"}); }

  // The profile on top.
  static Ref<UIProfilePopUp> Top() {
    // The list runs in the order of opening, so the last entry is the one on top. With no profile
    // open the result is null, which the tests assert on before going further.
    const auto open = UIPopupManager::Instance()->GetOpenPopUpList<UIProfilePopUp>();
    return open.empty() ? nullptr : open.back();
  }

  // Needs an open profile, as Top() is dereferenced unchecked.
  void TapOnTop(const char* name) { app->Tap(Top()->Object()->Child(name)); }

  void CloseTop() {
    app->Tap(Top()->Object()->Child("Back_Btn"));
    app->WaitForIdle();
  }
};

// From the home header the player's own profile; from a video's author another member's. Following them moves the
// counts on both sides, in the sandbox too; their follower list holds the player, whose row opens the player's profile
// as another member's. Their picture opens full size and zooms by the wheel; a thumbnail opens the feed.
TEST_F(Profiles, TheHomeHeaderAndAVideosAuthorOpenProfilesThatFollow) {
  StartAtHome();
  app->Tap("Profile_Btn");
  app->WaitForIdle();
  ASSERT_TRUE(Top());
  EXPECT_EQ(Top()->ProfileUserType(), UserType::MySelf);
  EXPECT_EQ(app->TextOf("Id_Text"), server.Member()["id"].AsString());
  // Kept for the last check: one unfollow and one follow must bring it back to the same value.
  const uint64_t following = Top()->UserProfileResponse()->mb_following_cnt;
  app->Shot("profile-mine");
  CloseTop();

  app->Tap("영상");
  app->WaitForText("퇴근길에 만난 남산 노을 #노을");
  const auto cells = SceneObject::FindAnywhere("Video_List")->GetComponent<RecyclingList>()->VisibleCells<Component>();
  ASSERT_FALSE(cells.empty());
  app->Tap(cells[0]->Object()->Child("NickName_Btn"));
  app->WaitForIdle();
  ASSERT_TRUE(Top());
  EXPECT_EQ(Top()->ProfileUserType(), UserType::Other);
  const uint64_t author = Top()->UserNumber();
  const uint64_t followers = Top()->UserProfileResponse()->mb_follower_cnt;
  // The journey begins with an unfollow, so it makes sense only if the player follows the author
  // at the start.
  ASSERT_EQ(Top()->UserProfileResponse()->is_following, 1);  // the ready member follows them
  TapOnTop("Unfollow_Btn");
  app->WaitForIdle();
  EXPECT_TRUE(Top()->Object()->Child("Follow_Btn")->ActiveSelf());
  CloseTop();
  app->Tap(cells[0]->Object()->Child("NickName_Btn"));
  app->WaitForIdle();
  // The reopened profile carries a fresh reply, so this is the sandbox's count and not one
  // adjusted on the screen.
  EXPECT_EQ(Top()->UserProfileResponse()->mb_follower_cnt, followers - 1);
  EXPECT_EQ(app->TextOf("FollowerCount_Text"), std::to_string(followers - 1));

  TapOnTop("Follow_Btn");
  app->WaitForIdle();
  EXPECT_TRUE(Top()->Object()->Child("Unfollow_Btn")->ActiveSelf());
  app->Shot("profile-other");
  CloseTop();
  app->Tap(cells[0]->Object()->Child("NickName_Btn"));
  app->WaitForIdle();
  EXPECT_EQ(Top()->UserProfileResponse()->mb_follower_cnt, followers);

  app->Tap("Follower_Btn");
  app->WaitForIdle();
  const auto list = FindOpenPopup<UIFollowNFollowingPopUp>();
  ASSERT_TRUE(list);
  const uint64_t me = UIProfilePopUp::PlayerNumber();
  const auto& members = list->Members();
  const auto mine = std::ranges::find(members, me, &API::UserSmallData::mb_no);
  ASSERT_NE(mine, members.end());
  app->Shot("profile-followers");
  RecyclingList& rows = *list->Object()->Child<RecyclingList>("ScrollView");
  // Cells are recycled and exist only for rows in view, so the player's row is scrolled to before
  // its cell is asked for.
  rows.JumpTo(static_cast<int>(mine - members.begin()));
  app->WaitForIdle();
  app->Tap(rows.CellAt<Component>(static_cast<int>(mine - members.begin()))->Object());
  app->WaitForIdle();
  EXPECT_EQ(Top()->UserNumber(), me);
  // The number is the player's own, yet the type is Other because the profile was opened from a
  // list and not from the header; its id stays hidden.
  EXPECT_EQ(Top()->ProfileUserType(), UserType::Other);
  EXPECT_FALSE(Top()->Object()->Child("Id_Text")->ActiveSelf());
  CloseTop();
  app->Tap(list->Object()->Child("Back_Btn"));
  app->WaitForIdle();

  ASSERT_EQ(Top()->UserNumber(), author);
  TapOnTop("Profile_Btn");
  app->WaitUntil([] {
    const auto viewer = FindOpenPopup<UIProfileImagePopUp>();
    return viewer && viewer->Object()->Child("Profile_Img")->ActiveSelf();
  });
  app->Shot("profile-picture");
  app->Tap("Back_Btn");
  app->WaitForIdle();

  // Slot_0 has a video to open only once the uploaded list has arrived.
  app->WaitUntil([] { return !Top()->Panel(UIProfilePopUp::VideoScrollerType::Uploaded).Videos().empty(); });
  TapOnTop("Slot_0");
  app->WaitUntil([] { return FindOpenPopup<UIFullVideoListPopUp>() != nullptr; });
  EXPECT_EQ(FindOpenPopup<UIFullVideoListPopUp>()->VideoListParam()->GetVideoData(0)->data.mb_no, author);

  // Unfollowed and followed again, the player follows as many as before.
  HidePopup<UIFullVideoListPopUp>();
  CloseTop();
  app->Tap("Profile_Btn");
  app->WaitForIdle();
  EXPECT_EQ(Top()->UserProfileResponse()->mb_following_cnt, following);
}

}  // namespace
}  // namespace Trovi
