#include <gmock/gmock.h>

#include "core/config/global_config.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "feed/comments/ui_comment_popup.h"
#include "feed/full_screen/ui_full_video_cell.h"
#include "feed/full_screen/ui_full_video_list_popup.h"
#include "feed/full_screen/video_list_params.h"
#include "feed/player/media_player_pool.h"
#include "feed/spread/registration.h"
#include "feed/spread/ui_spread_page.h"
#include "main/events/ui_events_popup.h"
#include "main/home/reward/ui_best_video_cell.h"
#include "main/home/reward/ui_reward_sub_state.h"
#include "main/home/ui_home_page.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

class Feed : public AppTest {
 protected:
  Feed() { VideoPlayer::SetOptions({.audioOutputs = "null"}); }

  static Ref<UIFullVideoListPopUp> Shown() { return FindOpenPopup<UIFullVideoListPopUp>(); }

  static Ref<UIFullVideoCell> AtRest() {
    const auto feed = Shown();
    for (const auto& cell : feed->VisibleCells()) {
      if (cell->DataIndex() == feed->SnapIndex()) return cell;
    }
    return nullptr;
  }

  // Every player of the scene's pool that is playing now.
  static std::vector<Ref<MediaPlayer>> Playing() {
    std::vector<Ref<MediaPlayer>> playing;
    for (const auto& player : MediaPlayerPullManager::Instance()->Object()->GetComponentsInChildren<MediaPlayer>()) {
      if (player->Control().IsPlaying()) playing.push_back(player);
    }
    return playing;
  }

  // The video at rest plays, with sound, and no other does.
  void ExpectOnlyTheOneAtRestPlays() {
    ASSERT_TRUE(app->WaitInRealTime([&] {
      return AtRest() && AtRest()->Player()->Control().IsPlaying() && AtRest()->Player()->Control().Frame() &&
             app->Sees("Video_Display");
    }));
    const auto player = AtRest()->Player();
    EXPECT_THAT(Playing(), testing::ElementsAre(player));
    EXPECT_TRUE(player->Control().HasAudio());
    EXPECT_FALSE(player->IsMuted());
    EXPECT_GT(player->Volume(), 0);
  }

  void TapBestVideo(int index) {
    app->WaitUntil([&] { return BestCell(index) != nullptr; });
    app->Tap(BestCell(index)->Object()->Child("Thumb_Btn"));
    app->WaitUntil([] { return Shown() != nullptr; });
    app->Wait(0.5);
  }

  static Ref<UIBestVideoCell> BestCell(int index) {
    const auto list = SceneObject::FindAnywhere("BestVideo_List")->GetComponent<RecyclingList>();
    return list->CellAt<UIBestVideoCell>(index);
  }

  void Flick(float by = 600) {
    app->Drag("ScrollView", {0, by}, 4);
    app->Wait(0.6);
  }

  // The member's own videos, from the server's first page.
  void OpenOwnVideos() {
    auto own = std::make_shared<UIFullVideoListPopUp::GetMyVidesListParam>();
    own->TotalPage = 1;
    UIFullVideoListPopUp::Open(own, 0, true);
    app->WaitForIdle();
    app->Wait(1);
  }

  std::vector<std::string> PagesAskedFor() const {
    std::vector<std::string> pages;
    for (const SeenRequest& request : server.Requests("AI762")) {
      pages.push_back(request.Value("data_type") + " " + request.Value("page"));
    }
    return pages;
  }

  void RestartBoth() {
    server.Restart();
    Restart();
    VideoPlayer::SetOptions({.audioOutputs = "null"});
    StartAtHome();
  }
};

// From home a best video opens the feed at that video. Flicking through 60 videos pages from the server, rests on one
// video each time and plays only that one, with sound; a covering popup silences it, and it starts once more when the
// last one has closed.
TEST_F(Feed, ABestVideoOpensAFeedThatPagesSnapsAndPlaysOnlyTheVideoAtRest) {
  StartAtHome();
  TapBestVideo(2);
  const auto& best =
      static_cast<UIHomePage::UIRewardSubState&>(*UIHomePage::Current()->SubStateArray()[0]).BestVideos().Videos();
  EXPECT_EQ(Shown()->SnapIndex(), 2);
  EXPECT_EQ(AtRest()->Data()->data.idx, best.at(2).idx);
  ExpectOnlyTheOneAtRestPlays();
  app->Shot("feed");

  server.ClearLog();
  for (int video = 3; video < 60; ++video) {
    Flick();
    ASSERT_EQ(Shown()->SnapIndex(), video);
  }
  app->WaitForIdle();
  EXPECT_THAT(PagesAskedFor(), testing::ElementsAre("best 2", "best 3", "best 4"));
  Flick(-600);
  EXPECT_EQ(Shown()->SnapIndex(), 58);
  ExpectOnlyTheOneAtRestPlays();
  EXPECT_EQ(AtRest()->Data()->data.idx, Shown()->VideoListParam()->GetVideoData(58)->data.idx);

  // The comments leave it playing; two popups over it silence it until both have closed.
  app->Tap("Message_Img");
  app->WaitForIdle();
  EXPECT_TRUE(AtRest()->Player()->Control().IsPlaying());
  app->Tap("Close_Btn");
  const int views = server.Count("AI736");
  const auto manager = UIPopupManager::Instance();
  const auto first = manager->Show<UIEventsPopUp>(nullptr, true);
  const auto second = manager->Show<UIEventsPopUp>(nullptr, true);
  ASSERT_TRUE(app->WaitInRealTime([] { return Playing().empty(); }));
  manager->Hide(Ref<UIPopupBase>(second));
  app->Wait(1);
  EXPECT_TRUE(Playing().empty());
  manager->Hide(Ref<UIPopupBase>(first));
  ExpectOnlyTheOneAtRestPlays();
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI736"), views + 1);
}

// The video tab opens the feed at the tapped video of the kind it shows, and the feed goes on from the tab's page.
TEST_F(Feed, TheVideoTabOpensTheFeedOnItsOwnKind) {
  StartAtHome();
  app->Tap("영상");
  app->WaitForText("퇴근길에 만난 남산 노을 #노을");
  const auto cells = SceneObject::FindAnywhere("Video_List")->GetComponent<RecyclingList>()->VisibleCells<Component>();
  ASSERT_GT(cells.size(), 1u);
  app->Tap(cells[1]->Object()->Child("VideoCell_Btn"));
  app->WaitUntil([] { return Shown() != nullptr; });
  app->Wait(0.5);
  EXPECT_EQ(Shown()->SnapIndex(), 1);
  ExpectOnlyTheOneAtRestPlays();
  server.ClearLog();
  for (int video = 2; video < 20; ++video) Flick();
  app->WaitForIdle();
  EXPECT_THAT(PagesAskedFor(), testing::ElementsAre("latest 2"));
}

// The spread page's comment button opens the same comment popup, on the video it shows.
TEST_F(Feed, TheSpreadPagesCommentsAreTheCommentPopup) {
  SignIn();
  OpenSpreadPage();
  app->WaitForIdle();
  app->Tap("btn_comment");
  app->WaitUntil([] { return FindOpenPopup<UICommentPopUp>() != nullptr; });
  app->WaitForIdle();
  const std::string video = server.LastRequest("AI725").Value("video_idx");
  app->Type("InputField", "스프레드에서 남긴 댓글 & 100%");
  app->Tap("Send_Btn");
  app->WaitForIdle();
  EXPECT_EQ(server.LastRequest("AI724").Value("video_idx"), video);
  EXPECT_EQ(server.LastRequest("AI724").result, "ok");
  EXPECT_EQ(FindOpenPopup<UICommentPopUp>()->Comments().back().content, "스프레드에서 남긴 댓글 & 100%");
}

// Likes, a double tap, a comment with signs, emoji and Korean, a share, the own video's switches and a deletion reach
// the server and are there after both programs restart; a refusal puts the screen back.
TEST_F(Feed, WhatTheMemberDoesReachesTheServerAndSurvivesARestart) {
  StartAtHome();
  TapBestVideo(0);
  const uint64_t liked = AtRest()->Data()->data.idx;
  const uint64_t likes = AtRest()->Data()->data.like_cnt;
  ASSERT_FALSE(AtRest()->GetGoodToggle()->IsOn());
  app->Tap("Good_Img");
  app->WaitForIdle();
  EXPECT_EQ(server.LastRequest("AI712").result, "ok");

  app->Wait(1.2);
  Flick();
  const uint64_t doubleTapped = AtRest()->Data()->data.idx;
  const Vector2 middle = app->Find("ScrollView")->Require<RectTransform>()->ScreenRect().Center();
  app->Wait(1.2);
  app->TapAt(middle);
  app->TapAt(middle);
  app->WaitForIdle();
  EXPECT_TRUE(AtRest()->GetGoodToggle()->IsOn());
  EXPECT_EQ(server.LastRequest("AI712").Value("idx"), std::to_string(doubleTapped));

  const std::string comment = "A&B + 50% 할인 😍 &api_code=AI746";
  app->Tap("Message_Img");
  app->WaitForIdle();
  app->Type("InputField", comment);
  app->Tap("Send_Btn");
  app->WaitForIdle();
  EXPECT_EQ(server.LastRequest("AI724").result, "ok");
  EXPECT_EQ(server.Count("AI746"), 0);
  app->Tap("Close_Btn");
  app->Tap("Share_Img");
  app->WaitForIdle();
  EXPECT_EQ(server.LastRequest("AI737").Value("idx"), std::to_string(doubleTapped));

  // A refused unlike leaves the heart on.
  server.Refuse("AI713", "error", "잠시 후 다시 시도해 주세요.");
  app->Wait(1.2);
  app->Tap("Good_Img");
  Confirm("잠시 후 다시 시도해 주세요.");
  EXPECT_TRUE(AtRest()->GetGoodToggle()->IsOn());
  app->Tap("Close_Btn");
  app->WaitForIdle();

  OpenOwnVideos();
  const uint64_t own = AtRest()->Data()->data.idx;
  app->Tap("Video_Secret_Toggle");
  app->Wait(1.2);
  app->Tap("Comment_Secret_Toggle");
  app->WaitForIdle();
  EXPECT_TRUE(app->Sees("Private_Img"));
  app->Shot("feed_own");
  const int ownCount = Shown()->VideoListParam()->GetVideoListCount();
  ASSERT_GT(ownCount, 1);
  Flick();
  const uint64_t deleted = AtRest()->Data()->data.idx;
  app->Tap("Delete_Img");
  app->Tap("예");
  app->WaitForIdle();
  EXPECT_EQ(server.LastRequest("AI746").result, "ok");
  EXPECT_EQ(Shown()->VideoListParam()->GetVideoListCount(), ownCount - 1);

  RestartBoth();
  OpenOwnVideos();
  const auto list = Shown()->VideoListParam();
  bool sawDeleted = false;
  for (int index = 0; index < list->GetVideoListCount(); ++index) {
    const auto& video = list->GetVideoData(index)->data;
    sawDeleted |= video.idx == deleted;
    if (video.idx == own) {
      EXPECT_EQ(video.secret_flag, "true");
      EXPECT_EQ(video.comment_flag, "false");
    }
  }
  EXPECT_FALSE(sawDeleted);
  EXPECT_TRUE(AtRest()->Data()->data.idx != own || app->Sees("Private_Img"));
  app->Tap("Close_Btn");

  TapBestVideo(0);
  ASSERT_EQ(AtRest()->Data()->data.idx, liked);
  EXPECT_TRUE(AtRest()->GetGoodToggle()->IsOn());
  EXPECT_EQ(AtRest()->Data()->data.like_cnt, likes + 1);
  Flick();
  ASSERT_EQ(AtRest()->Data()->data.idx, doubleTapped);
  EXPECT_TRUE(AtRest()->GetGoodToggle()->IsOn());
  app->Tap("Message_Img");
  app->WaitForIdle();
  const auto& comments = FindOpenPopup<UICommentPopUp>()->Comments();
  ASSERT_FALSE(comments.empty());
  EXPECT_EQ(comments.back().content, comment);
  app->Shot("feed_comments");
}

// A broken clip, a cut download, a missing clip and an address that is not of the web each end in the error look, and
// the next video plays.
TEST_F(Feed, ClipsThatCannotPlayShowTheErrorLookAndTheFeedGoesOn) {
  StartAtHome();
  struct Case {
    std::string name;
    std::string kind;
    Json options;
  };
  const Case cases[] = {
      {"broken", "html", {}}, {"cut", "cut", {}}, {"missing", "status", Json::Object({{"status", 404}})}};
  TapBestVideo(0);
  ExpectOnlyTheOneAtRestPlays();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server.Fault("/contents/", c.kind, c.kind == "cut" ? 1 : Sandbox::kAlways, c.options);
    if (c.kind == "cut") server.Fault("/contents/", "drop", Sandbox::kAlways);  // and the rest never comes
    Flick();
    ASSERT_TRUE(app->WaitInRealTime([&] { return app->Sees("Error_Img"); }));
    EXPECT_FALSE(app->Sees("Loading_Img"));
    app->Shot("feed_error_" + c.name);
    server.ClearFaults();
    Flick();
    ExpectOnlyTheOneAtRestPlays();
  }

  const std::string prefix = GlobalConfig::GetInstance()->ContentsURLPrefix;
  GlobalConfig::GetInstance()->ContentsURLPrefix = "file:///";
  Flick();
  ASSERT_TRUE(app->WaitInRealTime([&] { return app->Sees("Error_Img"); }));
  EXPECT_FALSE(AtRest()->Player()->Control().Source().starts_with("file:"));
  EXPECT_FALSE(AtRest()->Player()->Control().IsPlaying());
  GlobalConfig::GetInstance()->ContentsURLPrefix = prefix;
  Flick();
  ExpectOnlyTheOneAtRestPlays();
}

}  // namespace
}  // namespace Trovi
