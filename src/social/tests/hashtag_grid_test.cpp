#include <cstring>

#include <gmock/gmock.h>

#include "core/config/global_config.h"
#include "core/popup/ui_popup_manager.h"
#include "core/sound/sound_center.h"
#include "engine/base/format.h"
#include "engine/base/reflect.h"
#include "engine/ui/rect_transform.h"
#include "feed/full_screen/ui_full_video_list_popup.h"
#include "feed/tests/feed_fixture.h"
#include "net/images/url_picture.h"
#include "social/hashtag/ui_hash_tag_popup.h"

namespace Trovi {
namespace {

// A page of `count` made-up videos numbered from `first`.
std::string Page(int first, int count, int page, int totalPage, int totalCount) {
  std::string videos;
  for (int idx = first; idx < first + count; ++idx) {
    videos += Format(R"({0}{{"idx": {1}, "mb_no": 9002, "memo": "영상 {1}", "thumb_url": "/clips/clip02.jpg",
      "video_url": "videos/none{1}.mp4", "user": {{"mb_nick": "올린이", "profile_img_url": "", "is_following": "false"}}}})",
                     videos.empty() ? "" : ",", idx);
  }
  return Format(R"({{"result": "ok", "result_text": "", "is_page": {0}, "total_count": {1}, "total_page": {2},
    "videos": [{3}]}})",
                page, totalCount, totalPage, videos);
}

class HashtagGrid : public FeedTest {
 protected:
  Ref<UIHashTagPopUp> Open(std::string_view firstPage, bool refuseNext = false) {
    server.Reply("AI765", firstPage);
    if (refuseNext) server.Refuse("AI765", "error", "잠시 후 다시 시도해 주세요.");
    const auto grid = UIHashTagPopUp::Open(7, "#산책");
    app->WaitForIdle();
    return grid;
  }
};

// The first page is asked as page 0; the row that reaches the end asks for the page after the one received.
TEST_F(HashtagGrid, PagesAsTheLastRowIsBound) {
  const auto grid = Open(Page(100, 21, 1, 2, 25));
  const auto first = server.LastRequest("AI765");
  EXPECT_EQ(first.Value("tag_id"), "7");
  EXPECT_EQ(first.Value("page"), "0");
  EXPECT_EQ(first.Value("limit"), "20");
  EXPECT_TRUE(app->Find("#산책"));

  RecyclingList& list = *app->Find("ScrollView")->Require<RecyclingList>();
  EXPECT_EQ(grid->GetNumberOfCells(list), 6);
  EXPECT_FALSE(grid->IsRequest(4));
  EXPECT_TRUE(grid->IsRequest(5));

  server.Reply("AI765", Page(121, 4, 2, 2, 25));
  list.JumpTo(5);
  app->WaitForIdle();
  ASSERT_EQ(server.Count("AI765"), 2);
  EXPECT_EQ(server.LastRequest("AI765").Value("page"), "2");
  ASSERT_EQ(grid->Videos().size(), 25u);
  EXPECT_EQ(grid->Videos().back().video.idx, 124u);
  EXPECT_FALSE(grid->IsRequest(6));  // the last page is held
}

// The third thumbnail of the second row is video 6; the feed holds the pages received so far.
TEST_F(HashtagGrid, AThumbnailOpensTheFeedAtThatVideo) {
  Open(Page(100, 8, 1, 1, 8));
  const auto rows = app->Find("ScrollView")->Require<RecyclingList>()->VisibleCells<UIThreeVideoListCell>();
  ASSERT_GE(rows.size(), 2u);
  const auto& slot = rows[1]->Slots()[2];
  ASSERT_EQ(slot.dataIndex, 6);
  app->Tap(slot.slot);
  app->Wait(1);
  const auto feed = UIPopupManager::Instance()->GetOpenPopup<UIFullVideoListPopUp>();
  ASSERT_TRUE(feed);
  EXPECT_EQ(feed->SnapIndex(), 6);
}

// A thumbnail pressed while the grid's next page is under way: the page joins both the grid and the feed, and the
// feed does not ask for it again.
TEST_F(HashtagGrid, APageUnderWayReachesTheFeedOpenedMeanwhile) {
  const auto grid = Open(Page(100, 21, 1, 2, 25));
  server.Reply("AI765", Page(121, 4, 2, 2, 25));
  server.Delay("AI765", 500);
  app->Find("ScrollView")->Require<RecyclingList>()->JumpTo(5);
  app->WaitUntil([&] { return !grid->IsRequest(5); }, 5);  // the next page is on its way
  ASSERT_EQ(grid->Videos().size(), 21u);
  grid->VideoPlay(3);
  const auto feed = UIPopupManager::Instance()->GetOpenPopup<UIFullVideoListPopUp>();
  ASSERT_TRUE(feed);
  const auto source = feed->VideoListParam();
  EXPECT_EQ(source->GetVideoListCount(), 21);
  app->WaitUntil([&] { return grid->Videos().size() == 25u; }, 5);
  EXPECT_EQ(source->GetVideoListCount(), 25);
  EXPECT_FALSE(source->IsRequest(24));  // the last page is held
  EXPECT_EQ(server.Count("AI765"), 2);
}

// That page refused ends the feed's paging as it ends the grid's: the feed's last video asks for it no more.
TEST_F(HashtagGrid, APageUnderWayRefusedEndsTheFeedsPagingToo) {
  const auto grid = Open(Page(100, 21, 1, 2, 25));
  server.Refuse("AI765", "error", "잠시 후 다시 시도해 주세요.");
  server.Delay("AI765", 500);
  app->Find("ScrollView")->Require<RecyclingList>()->JumpTo(5);
  app->WaitUntil([&] { return !grid->IsRequest(5); }, 5);  // the next page is on its way
  grid->VideoPlay(3);
  const auto feed = UIPopupManager::Instance()->GetOpenPopup<UIFullVideoListPopUp>();
  ASSERT_TRUE(feed);
  Confirm("잠시 후 다시 시도해 주세요.");
  const auto source = feed->VideoListParam();
  EXPECT_FALSE(source->IsRequest(20));
  feed->List()->JumpTo(20);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI765"), 2);
}

TEST_F(HashtagGrid, NoVideosShowTheEmptyLookAndNoRow) {
  const auto grid = Open(Page(0, 0, 1, 0, 0));
  RecyclingList& list = *app->Find("ScrollView")->Require<RecyclingList>();
  EXPECT_EQ(grid->GetNumberOfCells(list), 0);
  EXPECT_TRUE(app->Find("아직 이 태그의 영상이 없어요"));
}

// A last row that is not full keeps its thumbnails a column wide, side by side from the start of the row.
TEST_F(HashtagGrid, AShortLastRowKeepsItsTilesInTheirColumns) {
  const auto grid = Open(Page(0, 6, 1, 1, 6));
  const auto rows = app->Find("ScrollView")->Require<RecyclingList>()->VisibleCells<UIThreeVideoListCell>();
  ASSERT_EQ(rows.size(), 2u);
  const auto place = [&](size_t row, std::string_view slot) {
    const Ref<SceneObject> tile = rows[row]->Object()->Find(slot);
    return tile->ActiveInHierarchy() ? tile->Require<RectTransform>()->ScreenRect() : Rect{};
  };
  for (const char* slot : {"Video_1", "Video_2"}) {
    const Rect full = place(0, slot), last = place(1, slot);
    EXPECT_FLOAT_EQ(last.x, full.x) << slot;
    EXPECT_FLOAT_EQ(last.width, full.width) << slot;
  }
  EXPECT_EQ(place(1, "Video_3").width, 0);
}

// A refused page stops the paging while the grid is open, so no page is skipped or asked again and again.
TEST_F(HashtagGrid, ARefusedPageAsksNoFurther) {
  const auto grid = Open(Page(100, 20, 1, 3, 60), true);
  Confirm("잠시 후 다시 시도해 주세요.");
  EXPECT_EQ(server.Count("AI765"), 2);
  EXPECT_FALSE(grid->IsRequest(4));
  app->Find("ScrollView")->Require<RecyclingList>()->JumpTo(0);
  app->Find("ScrollView")->Require<RecyclingList>()->JumpTo(4);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI765"), 2);
}

// The grid pauses the music while it shows, and plays it again once it closes.
TEST_F(HashtagGrid, TheMusicPausesWhileTheGridShows) {
  const auto sound = SoundCenter::GetInstance();
  sound->BGPlaySound("sounds/bgm/rpg_19_loop");
  app->WaitUntil([&] { return sound->IsPlayBGSnd(); }, 10);
  const auto grid = Open(Page(0, 1, 1, 1, 1));
  app->WaitUntil([&] { return !sound->IsPlayBGSnd(); }, 10);
  HidePopup<UIHashTagPopUp>();
  app->WaitUntil([&] { return sound->IsPlayBGSnd(); }, 10);
}

// A page is taken in at once; its rows follow at the end of that frame.
TEST_F(HashtagGrid, TheRowsFollowAPageAtTheEndOfItsFrame) {
  const auto grid = Open(Page(0, 0, 0, 2, 8));
  const auto list = app->Find("ScrollView")->Require<RecyclingList>();
  grid->Complete(FromJson<API::GetPopularVideoListResponse>(Json::Parse(Page(0, 8, 1, 2, 8))));
  EXPECT_EQ(grid->Videos().size(), 8u);
  EXPECT_TRUE(list->VisibleCells<UIThreeVideoListCell>().empty());
  app->Step();
  EXPECT_EQ(list->VisibleCells<UIThreeVideoListCell>().size(), 2u);
}

// A thumbnail is asked below the content address, where the sandbox serves it; one that cannot be had leaves an empty
// white picture.
TEST_F(HashtagGrid, ThumbnailsComeFromTheContentAddressAndAFailedOneIsEmptyAndWhite) {
  std::string page = Page(0, 2, 1, 1, 2);
  page.replace(page.find("clip02.jpg"), std::strlen("clip02.jpg"), "nothing.jpg");
  Open(page);
  const auto rows = app->Find("ScrollView")->Require<RecyclingList>()->VisibleCells<UIThreeVideoListCell>();
  ASSERT_EQ(rows.size(), 1u);
  const auto& slots = rows[0]->Slots();
  app->WaitUntil([&] { return slots[1].image->GetTexture() && slots[0].slot->Get("failed").AsBool(); }, 10);
  EXPECT_EQ(slots[1].image->Url(), GlobalConfig::GetInstance()->ContentsURLPrefix + "/clips/clip02.jpg");
  EXPECT_FALSE(slots[1].slot->Get("failed").AsBool());
  EXPECT_FALSE(slots[0].image->GetTexture());
}

}  // namespace
}  // namespace Trovi
