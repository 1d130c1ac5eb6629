/*
 * Plays, likes, shares and pages through the spread page's two tabs against the sandbox, reading
 * the results back from the server's state. The paging test splits a tab's records into the pages
 * they came in, rebuilds the order each page should have, and then checks that the pages together
 * cover the tab's videos. The fixture finds the item at rest from the list's scroll position, and
 * the tests act on that item.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>
#include <functional>
#include <map>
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

std::vector<int> Ids(const VideoRecords& records) {
  std::vector<int> ids;
  for (const SpreadVideo& record : records) ids.push_back(record->i_idx);
  return ids;
}

// What a page must be, from the videos it shows of each list: ten times the next fixed video in turn, three recent,
// one random and one favourite, each video once.
std::vector<int> Mixed(const std::vector<int>& fixed, int& rotation, const VideoRecords& page) {
  // Queues the page's own videos by list, in the order shown. The fixed ones are left out because
  // their turn comes from the rotation.
  std::map<VIDEO_LIST_TYPE, std::deque<int>> lists;
  for (const SpreadVideo& record : page) {
    if (record->videoListType != VIDEO_LIST_TYPE::fixed_videos) lists[record->videoListType].push_back(record->i_idx);
  }
  std::vector<int> mixed;
  const auto take = [&](VIDEO_LIST_TYPE type, size_t count) {
    // Stops early when a list runs dry, so a short list adds fewer videos and nothing takes their
    // place.
    for (std::deque<int>& list = lists[type]; count > 0 && !list.empty(); --count, list.pop_front()) {
      mixed.push_back(list.front());
    }
  };
  for (int pass = 0; pass < 10; ++pass) {
    if (!fixed.empty()) {
      // Starting from -1, the first pass takes index 0. The caller keeps the rotation between
      // pages: two fixed videos end ten passes at index 1, so the next page starts at 0 again,
      // while three would end at 0 and start the next page at 1.
      rotation = (rotation + 1) % static_cast<int>(fixed.size());
      // A fixed video already on the page is skipped, though its turn is used up. With fixed 50
      // and 51, recent 1 to 5, random 20 and 21 and favourite 30, the page is 50, 1, 2, 3, 20, 30,
      // 51, 4, 5, 21.
      if (std::ranges::find(mixed, fixed[rotation]) == mixed.end()) mixed.push_back(fixed[rotation]);
    }
    take(VIDEO_LIST_TYPE::recently_videos, 3);
    take(VIDEO_LIST_TYPE::random_videos, 1);
    take(VIDEO_LIST_TYPE::favorite_videos, 1);
  }
  return mixed;
}

// Every page is mixed by the rule; the fixed videos come back once a page; every other video of the tab shows once in
// all, though the sandbox lists most of them twice (recent on one page, random or favourite on another, the fixed ones
// also as recent).
void ExpectMixedOnceEach(const std::vector<VideoRecords>& pages, const std::set<int>& tabVideos) {
  ASSERT_GT(pages.size(), 1u) << "a second page came";
  // The first page shows the fixed videos in rotation order, so its records give that order
  // directly.
  std::vector<int> fixed;
  for (const SpreadVideo& record : pages[0]) {
    if (record->videoListType == VIDEO_LIST_TYPE::fixed_videos) fixed.push_back(record->i_idx);
  }
  EXPECT_EQ(fixed.size(), 2u);
  int rotation = -1;
  // A multiset, so that a video repeated on a later page is counted twice and not lost.
  std::multiset<int> others;
  for (size_t number = 0; number < pages.size(); ++number) {
    // The expected order is built from the page's own videos, so this proves the mixing only;
    // whether the right videos came is checked by the counts below.
    EXPECT_EQ(Ids(pages[number]), Mixed(fixed, rotation, pages[number])) << "page " << number;
    for (const SpreadVideo& record : pages[number]) {
      if (record->videoListType != VIDEO_LIST_TYPE::fixed_videos) others.insert(record->i_idx);
    }
  }
  std::set<int> expected = tabVideos;
  for (int id : fixed) EXPECT_EQ(expected.erase(id), 1u) << "fixed video " << id << " is the tab's";
  for (int id : expected) EXPECT_EQ(others.count(id), 1u) << "video " << id;
  // With each expected video counted once, equal sizes rule out any video that does not belong to
  // the tab.
  EXPECT_EQ(others.size(), expected.size());
}

// The spread page as the gallery opens it, playing the sandbox's clips.
class Spread : public AppTest {
 protected:
  // Sends the clips' sound to a null output, so playing them does not depend on a sound device.
  Spread() { VideoPlayer::SetOptions({.audioOutputs = "null"}); }

  Ref<UISpreadPage> Open() {
    const Ref<UISpreadPage> page = OpenSpreadPage();
    app->WaitForIdle();
    return page;
  }

  // The item on the row the list has stopped at, or null when no visible item has that row, as
  // with an empty list; callers check before using it.
  static Ref<UISpreadVideoListItem> Resting(const Ref<UISpreadPage>& page) {
    const Ref<UISpreadVideoList> list = page->CurrentList();
    // The cue point runs negative down the list: at -3.0 the third row after the first is at rest,
    // and rounding absorbs a small remainder of the scroll.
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

  // Down to the last row and past it, page after page, until the tab says there are no more: the records of each page.
  std::vector<VideoRecords> PageToTheEnd(const Ref<UISpreadPage>& page, const char* code) {
    const Ref<UISpreadVideoList> list = page->CurrentList();
    std::vector<VideoRecords> pages;
    size_t shown = 0;
    const auto takePage = [&] {
      // Takes only what was added since the last page: with 50 records taken and 90 now in the
      // list, the new page is the last 40.
      pages.emplace_back(list->Records().begin() + static_cast<std::ptrdiff_t>(shown), list->Records().end());
      shown = list->Records().size();
    };
    takePage();
    for (int pull = 0; pull < 40 && list->LastPageInfo()->b_nextPage(); ++pull) {
      // Jumps to the last row, so that the drag below pulls past the end and asks for the next
      // page.
      list->SetMoveCuePoint(-static_cast<float>(list->Records().size() - 1));
      list->MoveUpdate(true);
      app->Drag("uiVideoPlayer", {0, 500}, 6);
      app->WaitForIdle();
      app->Wait(1);
      // One page is taken per request, the first having been made when the tab opened. A pull that
      // sent nothing adds no empty page, but clearing the server's log in between would make the
      // count fall behind.
      if (server.Count(code) > static_cast<int>(pages.size())) takePage();
    }
    // Also fails when the forty pulls run out with pages still to come.
    EXPECT_FALSE(list->LastPageInfo()->b_nextPage()) << code << " came to its end";
    return pages;
  }

  // The public videos of the sandbox that pass the test.
  std::set<int> VideosWhere(const std::function<bool(const Json&)>& test) const {
    std::set<int> ids;
    for (const Json& video : server.State("/videos").Items()) {
      if (!video["secret"].AsBool() && test(video)) ids.insert(video["idx"].AsInt());
    }
    return ids;
  }

  // Asks the server anew on each call, so two calls around a tap show its effect; -1 means there
  // is no such video.
  int VideoField(int idx, const char* field) const {
    const Json videos = server.State("/videos");
    for (const Json& video : videos.Items()) {
      if (video["idx"].AsInt() == idx) return video[field].AsInt();
    }
    return -1;
  }
};

TEST_F(Spread, TheRecommendedTabPlaysLikesAndSharesOnTheServer) {
  SignIn();
  const auto page = Open();
  const auto first = Resting(page);
  ASSERT_TRUE(first);
  ASSERT_TRUE(PlayUntil(*app, [&] { return first->Player()->IsPlaying(); }));
  EXPECT_TRUE(first->Player()->GetVideoURL().starts_with(server.Url()));
  const int idx = first->GetItemData()->i_idx;

  // The member may like this video already, so the test expects a change from the state it finds:
  // one like more, or one less.
  const bool liked = Likes(idx);
  EXPECT_EQ(first->Menus()->IsLiked(), liked);
  const int likes = VideoField(idx, "like_cnt");
  app->Tap("toggle_favorite");
  app->WaitForIdle();
  EXPECT_EQ(Likes(idx), !liked);
  EXPECT_EQ(app->TextOf("label_likeCnt"), std::to_string(VideoField(idx, "like_cnt")));
  EXPECT_EQ(VideoField(idx, "like_cnt"), likes + (liked ? -1 : 1));
  // When the tap took a like away, a second one puts it back, so the video is liked in either case
  // before the restart.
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

  // The like is the sandbox's, so the restarted app shows it.
  Restart();
  SignIn();
  const auto again = Open();
  const auto shown = Resting(again);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->GetItemData()->i_idx, idx);
  EXPECT_TRUE(shown->Menus()->IsLiked());
}

// Both tabs ask in the feed's form and page through the sandbox to its end.
TEST_F(Spread, BothTabsPageThroughTheSandboxMixedByTheRuleWithNoRepeats) {
  server.SeedMember(R"({"following": [9001, 9002, 9003, 9004]})");
  SignIn();
  const auto page = Open();
  // The recommended tab is expected to leave out the member's own videos.
  const int me = server.Member()["no"].AsInt();
  ExpectMixedOnceEach(PageToTheEnd(page, "AI732"),
                      VideosWhere([&](const Json& video) { return video["mb_no"].AsInt() != me; }));
  app->Tap("Following_Tab");
  app->WaitForIdle();
  // The same four members as seeded above; the two lists have to change together.
  const std::set<int> followed = {9001, 9002, 9003, 9004};
  ExpectMixedOnceEach(PageToTheEnd(page, "AI723"),
                      VideosWhere([&](const Json& video) { return followed.contains(video["mb_no"].AsInt()); }));

  for (const char* code : {"AI732", "AI723"}) {
    const std::vector<SeenRequest> requests = server.Requests(code);
    for (size_t number = 0; number < requests.size(); ++number) {
      std::vector<std::string> keys = {"recently_limit", "random_limit", "favorite_limit", "api_code"};
      // Only the first request of a tab goes without a cursor. The keys are compared in order, so
      // the cursor must also come first.
      if (number > 0) keys.insert(keys.begin(), "end_cursor");
      EXPECT_EQ(requests[number].keys, keys) << code << " " << number;
    }
  }
}

TEST_F(Spread, ADoubleTapOnThePlayingVideoLikesItOnTheServer) {
  SignIn();
  const auto page = Open();
  const auto item = Resting(page);
  ASSERT_TRUE(item);
  ASSERT_TRUE(PlayUntil(*app, [&] { return item->Player()->IsPlaying(); }));
  const int idx = item->GetItemData()->i_idx;
  // Starts from an unliked video, as otherwise the like found at the end would prove nothing about
  // the double tap.
  if (Likes(idx)) {
    app->Tap("toggle_favorite");
    app->WaitForIdle();
    ASSERT_FALSE(Likes(idx));
  }
  const Vector2 middle = item->Player()->GetComponent<RectTransform>()->ScreenRect().Center();
  app->TapAt(middle);
  // A few frames apart, so that the taps are separate yet close enough to count as a double tap.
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
  // Following nobody with videos is a valid outcome: the tab must then show its message, and there
  // is nothing to play.
  if (page->CurrentList()->Records().empty()) {
    EXPECT_TRUE(app->Sees("label_emptyMsg_follow"));
    return;
  }
  ASSERT_TRUE(item);
  ASSERT_TRUE(PlayUntil(*app, [&] { return item->Player()->IsPlaying(); }));
  app->Tap("Recommend_Tab");
  app->WaitForIdle();
  // Still the one request from opening the page, although the tab has been left and entered again.
  EXPECT_EQ(server.Count("AI732"), 1) << "the tab came back from its cache";
}

}  // namespace
}  // namespace Trovi
