#include <set>

#include <gmock/gmock.h>

#include "core/popup/ui_popup_manager.h"
#include "engine/media/video_player.h"
#include "engine/ui/recycling_list.h"
#include "feed/full_screen/ui_full_video_list_popup.h"
#include "feed/spread/registration.h"
#include "feed/spread/ui_spread_page.h"
#include "social/hashtag/older/ui_hashtag_page.h"
#include "social/hashtag/older/ui_hashtag_thumbnail_page.h"
#include "social/hashtag/ui_hash_tag_popup.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

constexpr int kWalkTag = 8;  // 산책

class Hashtags : public AppTest {
 protected:
  Hashtags() { VideoPlayer::SetOptions({.audioOutputs = "null"}); }

  // Once the home page has listed videos, gives the walk tag `count` more public videos, newest first, numbered from
  // 500, so that its lists take pages.
  std::vector<int> GrowWalkTag(int count) {
    Json videos = server.State("/videos");
    const Json model = videos.Items().front();
    Json grown = Json::Array();
    for (int i = 0; i < count; ++i) {
      Json video = model;
      video.Set("idx", 500 + count - i);
      video.Set("tag", "산책");
      video.Set("tag_id", kWalkTag);
      video.Set("secret", false);
      video.Set("posted_at", model["posted_at"].AsInt() + 3600 * (count - i));
      grown.Push(video);
    }
    std::vector<int> walk;
    for (const Json& video : grown.Items()) walk.push_back(video["idx"].AsInt());
    for (const Json& video : videos.Items()) {
      grown.Push(video);
      if (video["tag_id"].AsInt() == kWalkTag && !video["secret"].AsBool()) walk.push_back(video["idx"].AsInt());
    }
    server.PatchState(Json::Object({{"videos", grown}}).Dump());
    return walk;
  }
};

// From the home video tab: a Korean word finds its tag, whose grid pages to its end without a repeat or a gap, and
// a thumbnail plays in the full-screen feed.
TEST_F(Hashtags, AWordFindsATagWhoseGridPagesToTheEnd) {
  StartAtHome();
  const std::vector<int> walk = GrowWalkTag(45);
  app->Tap("영상");
  app->Tap("HashTag_Btn");
  app->WaitFor("#몬스터");
  app->Type("UIHashTagSearchPopUp/InputField", "산책");
  app->Tap("UIHashTagSearchPopUp/Search_Btn");
  app->WaitFor("UIHashTagSearchSubCell");
  app->Tap("UIHashTagSearchSubCell");
  app->WaitFor("UIHashTagPopUp");
  app->WaitForIdle();
  EXPECT_EQ(server.Requests("AI765").front().Value("page"), "0");

  const auto grid = FindOpenPopup<UIHashTagPopUp>();
  auto& list = *app->Find("UIHashTagPopUp/ScrollView")->Require<RecyclingList>();
  for (int turn = 0; turn < 20 && grid->Videos().size() < walk.size(); ++turn) {
    app->Drag("UIHashTagPopUp/ScrollView", {0, 900}, 6);
    app->Wait(1);
  }
  std::vector<int> shown;
  for (const auto& record : grid->Videos()) shown.push_back(static_cast<int>(record.video.idx));
  EXPECT_EQ(shown, walk);
  EXPECT_EQ(server.Count("AI765"), 3);
  EXPECT_EQ(server.LastRequest("AI765").Value("page"), "3");

  list.JumpTo(0);
  app->WaitForIdle();
  app->Tap(list.CellAt<UIThreeVideoListCell>(0)->Object()->Child("Video_2"));
  app->WaitUntil([] { return FindOpenPopup<UIFullVideoListPopUp>() != nullptr; });
  app->Wait(1);
  EXPECT_EQ(FindOpenPopup<UIFullVideoListPopUp>()->SnapIndex(), 1);
}

// From the feed's hashtag button: a tag's more button opens its detail page, whose grid pages on as the member pulls
// past its end, each video once; back returns to the hashtag page.
TEST_F(Hashtags, TheFeedsHashtagPageLeadsToADetailPageThatPagesOn) {
  StartAtHome();
  const std::vector<int> walk = GrowWalkTag(45);
  OpenSpreadPage();
  app->WaitForIdle();
  app->Tap("btn_hashtag");
  app->WaitFor("obj_hashtagPage/list_hashTag");
  const auto hashtags = UIHashtagPage::GetInstance();
  app->WaitUntil([&] { return !hashtags->TagList()->a_listItemData.empty(); });
  Ref<UIHashtagPageListItem> walkRow;
  for (const auto& row : hashtags->TagList()->Object()->GetComponentsInChildren<UIHashtagPageListItem>(false)) {
    if (row->itemData && row->itemData->i_hashTagID == kWalkTag) walkRow = row;
  }
  ASSERT_TRUE(walkRow) << "the walk tag's row is in view";
  app->Tap(walkRow->Object()->Child("btn_more"));
  app->WaitFor("obj_hashtagThumbnailPage");
  const auto detail = UIHashtagThumbnailPage::GetInstance();
  EXPECT_EQ(server.LastRequest("AI742").Value("limit"), "40");

  for (int turn = 0; turn < 5 && server.Count("AI742") < 2; ++turn) {
    app->Drag("obj_hashtagThumbnailPage/list_thumbnail", {0, 1600}, 8);
    app->Wait(1);
  }
  std::vector<int> shown;
  for (const auto& video : detail->Object()->Child<UIHashtagThumbnailPageList>("list_thumbnail")->a_videoList) {
    shown.push_back(video->i_idx);
  }
  EXPECT_EQ(shown, walk);
  EXPECT_EQ(server.Count("AI742"), 2);
  EXPECT_EQ(server.LastRequest("AI742").result, "ok");

  app->Tap("obj_hashtagThumbnailPage/btn_back");
  app->WaitUntilGone("obj_hashtagThumbnailPage");
  EXPECT_TRUE(hashtags->TagList()->_b_enabled());
  app->Tap("obj_hashtagPage/btn_back");
  app->WaitUntilGone("obj_hashtagPage");
}

}  // namespace
}  // namespace Trovi
