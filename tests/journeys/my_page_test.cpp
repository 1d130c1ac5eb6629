#include <gmock/gmock.h>

#include "core/player/player_info.h"
#include "engine/media/video_player.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "feed/spread/registration.h"
#include "feed/spread/ui_spread_page.h"
#include "social/pages/my_page_thumbnail_item.h"
#include "social/pages/my_page_thumbnail_list.h"
#include "social/pages/ui_my_page_popup.h"
#include "social/pages/ui_popup_video_list.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

using TAB = UIMyPagePopup::VIDEO_LIST_TAB_TYPE;

class MyPageJourney : public AppTest {
 protected:
  MyPageJourney() { VideoPlayer::SetOptions({.audioOutputs = "null"}); }

  // The cell that shows that video now, if any.
  static Ref<UIMyPageThumbnailListItem> CellShowing(const Ref<UIMyPageThumbnailList>& list, int idx) {
    for (const auto& item : list->a_itemAry) {
      const auto cell = item ? item.As<UIMyPageThumbnailListItem>() : nullptr;
      if (cell && cell->IsVisible() && cell->Idx() == idx) return cell;
    }
    return nullptr;
  }
};

// The top menu's profile button, not a video author's.
Ref<SceneObject> TopMenuProfileButton(const SceneObject& feed) {
  for (const auto& child : feed.Children()) {
    if (child->Name() == "list_recommend" || child->Name() == "list_follow") continue;
    if (const auto button = child->Name() == "btn_profile" ? child : child->Find("btn_profile")) return button;
  }
  return nullptr;
}

// From the feed's profile button: the header collapses as the grid goes up, the 500 LP waiting further down is
// claimed on its own video, the tabs load their lists, and the back key returns to the feed.
TEST_F(MyPageJourney, TheFeedsProfileButtonOpensMyPageWhereARewardFurtherDownIsClaimed) {
  SignIn();
  const auto feed = OpenSpreadPage();
  app->WaitForIdle();
  app->Tap(TopMenuProfileButton(*feed->Object()));
  app->WaitFor("label_nick");
  app->WaitForIdle();
  const auto page = UIMyPagePopup::Existing();
  ASSERT_TRUE(UIMyPagePopup::IsActive());
  EXPECT_EQ(app->TextOf("label_nick"), "산책왕");
  const auto list = page->List(TAB::MY);
  ASSERT_EQ(list->Rows().size(), 40u);

  // The video that waits for 500 LP, well below the first screen.
  int idx = 0;
  for (const auto& row : list->Rows()) {
    if (row->json_data["reward_lp_amount"].AsInt() == 500) idx = row->i_idx;
  }
  ASSERT_NE(idx, 0);
  const float header = page->Object()->Find("ProfileBlock")->LocalPosition().y;
  // Up from the first thumbnail, clear of the record button in the middle.
  const Rect first = list->GetListItem(0)->Object()->Require<RectTransform>()->ScreenRect();
  const Vector2 from = first.Center();
  for (int drag = 0; drag < 12 && !CellShowing(list, idx); ++drag) {
    app->Drag(from, from + Vector2{0, first.height * 1.5f}, 20);
    app->Wait(1);
  }
  EXPECT_GT(page->Object()->Find("ProfileBlock")->LocalPosition().y, header);  // the header went up first
  const auto cell = CellShowing(list, idx);
  ASSERT_TRUE(cell);
  app->Wait(1);
  const uint64_t before = PlayerInfo::GetInstnace()->_i_haveLeafletPoint();
  app->Tap(cell->Object()->Find("btn_reward"));
  app->WaitForIdle();
  EXPECT_EQ(server.LastRequest("AI748").Value("idx"), std::to_string(idx));
  app->WaitForText("500 LP를 받았어요!");
  app->Tap("OK");
  EXPECT_EQ(PlayerInfo::GetInstnace()->_i_haveLeafletPoint(), before + 500);
  EXPECT_FALSE(UIPopupVideoList::IsActive());  // the press was the button's
  EXPECT_EQ(server.Member()["points"].AsInt64(), static_cast<int64_t>(before + 500));

  // Back down to the tabs.
  for (int drag = 0; drag < 20 && !app->CanTap("tab_favorite"); ++drag) {
    app->Drag(from + Vector2{0, first.height * 1.5f}, from, 20);
    app->Wait(1);
  }
  for (const char* tab : {"tab_favorite", "tab_videoMsg", "tab_event"}) {
    app->Tap(tab);
    app->WaitForIdle();
  }
  EXPECT_EQ(page->CurrentTab(), TAB::EVENT);
  EXPECT_EQ(page->List(TAB::FAVORITE)->Rows().size(), 3u);
  EXPECT_FALSE(page->List(TAB::VIDEO_MSG)->Rows().empty());
  EXPECT_FALSE(page->List(TAB::EVENT)->Rows().empty());
  // An event banner is its picture alone: its words are in the picture, not written under it.
  for (const auto& label : page->List(TAB::EVENT)->Object()->GetComponentsInChildren<Text>()) {
    EXPECT_NE(label->Value(), "도깨비 대왕 출현! 랭킹 보상에 도전");
  }
  app->Wait(1);
  app->Shot("my-page-events");

  app->Back();
  app->Step(2);
  EXPECT_FALSE(UIMyPagePopup::IsActive());
  EXPECT_TRUE(UISpreadPage::Instance()->Object()->ActiveInHierarchy());
}

// A thumbnail opens the full-screen list at that video, and the back button closes it again.
TEST_F(MyPageJourney, AThumbnailOpensTheVideoListAtThatVideo) {
  SignIn();
  OpenMyPage();
  app->WaitForIdle();
  const auto list = UIMyPagePopup::Existing()->List(TAB::MY);
  app->Wait(1);
  const auto fourth = list->GetListItem(3);
  ASSERT_TRUE(fourth);
  app->Tap(fourth->Object()->Find("img_loader"));
  app->WaitForIdle();
  ASSERT_TRUE(UIPopupVideoList::IsActive());
  EXPECT_FLOAT_EQ(UIPopupVideoList::GetInstance()->GetMoveCuePoint(), -3);
  app->Tap("btn_back");
  app->Step(2);
  EXPECT_FALSE(UIPopupVideoList::IsActive());
  EXPECT_TRUE(UIMyPagePopup::IsActive());
}

}  // namespace
}  // namespace Trovi
