#include <chrono>
#include <cmath>
#include <set>
#include <thread>

#include "engine/media/video_player.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "feed/spread/registration.h"
#include "feed/spread/ui_spread_page.h"
#include "feed/spread/ui_spread_video_list_item.h"
#include "feed/spread/ui_spread_video_list_item_right_menus.h"
#include "feed/tests/real_time.h"
#include "feed/widget/ui_video_player.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

// The spread page as the gallery opens it, playing the sandbox's clips.
class Spread : public AppTest {
 protected:
  Spread() { VideoPlayer::SetOptions({.audioOutputs = "null"}); }

  Ref<UISpreadPage> Open() {
    const Ref<UISpreadPage> page = OpenSpreadPage();
    app->WaitForIdle();
    return page;
  }

  static Ref<UISpreadVideoListItem> Resting(const Ref<UISpreadPage>& page) {
    const Ref<UISpreadVideoList> list = page->CurrentList();
    const int row = -static_cast<int>(std::lround(list->_f_tMoveCuePoint()));
    for (const auto& item : list->a_itemAry) {
      if (item && item->IsVisible() && item->_i_loadIndex() == row) return item.As<UISpreadVideoListItem>();
    }
    return nullptr;
  }

  bool Likes(int idx) const {
    const Json member = server.Member();
    for (const Json& liked : member["liked_videos"].Items()) {
      if (liked.AsInt() == idx) return true;
    }
    return false;
  }

  int VideoField(int idx, const char* field) const {
    const Json videos = server.State("/videos");
    for (const Json& video : videos.Items()) {
      if (video["idx"].AsInt() == idx) return video[field].AsInt();
    }
    return -1;
  }
};

TEST_F(Spread, TheRecommendedTabPlaysLikesSharesAndPagesWithoutRepeats) {
  SignIn();
  const auto page = Open();
  const auto first = Resting(page);
  ASSERT_TRUE(first);
  ASSERT_TRUE(PlayUntil(*app, [&] { return first->Player()->IsPlaying(); }));
  EXPECT_TRUE(first->Player()->GetVideoURL().starts_with(server.Url()));
  const int idx = first->GetItemData()->i_idx;

  const bool liked = Likes(idx);
  EXPECT_EQ(first->Menus()->IsLiked(), liked);
  const int likes = VideoField(idx, "like_cnt");
  app->Tap("toggle_favorite");
  app->WaitForIdle();
  EXPECT_EQ(Likes(idx), !liked);
  EXPECT_EQ(app->TextOf("label_likeCnt"), std::to_string(VideoField(idx, "like_cnt")));
  EXPECT_EQ(VideoField(idx, "like_cnt"), likes + (liked ? -1 : 1));
  if (liked) {
    app->Tap("toggle_favorite");
    app->WaitForIdle();
    ASSERT_TRUE(Likes(idx));
  }
  const int shares = VideoField(idx, "share_cnt");
  app->Tap("btn_share");
  app->WaitForIdle();
  EXPECT_EQ(VideoField(idx, "share_cnt"), shares + 1);
  EXPECT_EQ(app->TextOf("label_shareCnt"), std::to_string(shares + 1));
  app->Shot("spread-liked");

  // Down to the last row and past it, page after page.
  std::set<int> seen;
  for (int pull = 0; pull < 40 && page->CurrentList()->LastPageInfo()->b_nextPage; ++pull) {
    const float last = -static_cast<float>(page->CurrentList()->Records().size() - 1);
    page->CurrentList()->SetMoveCuePoint(last);
    page->CurrentList()->MoveUpdate(true);
    app->Drag("uiVideoPlayer", {0, 500}, 6);
    app->WaitForIdle();
    app->Wait(1);
  }
  for (const SpreadVideo& record : page->CurrentList()->Records()) {
    EXPECT_TRUE(seen.insert(record->i_idx).second) << "video " << record->i_idx << " came twice";
  }
  EXPECT_GT(seen.size(), 30u) << "a second page came";
  EXPECT_GT(server.Count("AI732"), 1);

  // The like is the sandbox's, so the restarted app shows it.
  Restart();
  SignIn();
  const auto again = Open();
  const auto shown = Resting(again);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->GetItemData()->i_idx, idx);
  EXPECT_TRUE(shown->Menus()->IsLiked());
}

TEST_F(Spread, ADoubleTapOnThePlayingVideoLikesItOnTheServer) {
  SignIn();
  const auto page = Open();
  const auto item = Resting(page);
  ASSERT_TRUE(item);
  ASSERT_TRUE(PlayUntil(*app, [&] { return item->Player()->IsPlaying(); }));
  const int idx = item->GetItemData()->i_idx;
  if (Likes(idx)) {
    app->Tap("toggle_favorite");
    app->WaitForIdle();
    ASSERT_FALSE(Likes(idx));
  }
  const Vector2 middle = item->Player()->GetComponent<RectTransform>()->ScreenRect().Center();
  app->TapAt(middle);
  app->Step(6);
  app->TapAt(middle);
  app->Step(10);
  app->Shot("spread-heart");
  app->Wait(1);
  app->WaitForIdle();
  EXPECT_TRUE(Likes(idx));
  EXPECT_TRUE(item->Menus()->IsLiked());
}

TEST_F(Spread, TheFollowingTabShowsTheFollowedMembersVideos) {
  SignIn();
  const auto page = Open();
  app->Tap("Following_Tab");
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI723"), 1);
  const auto item = Resting(page);
  if (page->CurrentList()->Records().empty()) {
    EXPECT_TRUE(app->Sees("label_emptyMsg_follow"));
    return;
  }
  ASSERT_TRUE(item);
  ASSERT_TRUE(PlayUntil(*app, [&] { return item->Player()->IsPlaying(); }));
  app->Tap("Recommend_Tab");
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI732"), 1) << "the tab came back from its cache";
}

}  // namespace
}  // namespace Trovi
