#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "core/config/global_config.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/scene/input.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "feed/comments/ui_comment_popup.h"
#include "feed/tests/feed_fixture.h"
#include "main/events/ui_events_popup.h"
#include "net/images/snapshot_download_manager.h"
#include "social/profile/ui_profile_popup.h"
#include "support/temp_folder.h"
#include "video_maker/shell/ui_make_video.h"

namespace Trovi {
namespace {

constexpr char kOk[] = R"({"result": "ok", "result_text": ""})";

class FullScreen : public FeedTest {
 protected:
  static std::string LikeCount(const Ref<UIFullVideoCell>& cell) {
    return cell->Child<Text>("Good_Img/Count_Text")->Value();
  }
  static FeedVideoPtr Video(int idx) {
    auto video = std::make_shared<FeedVideo>();
    video->data = FromJson<API::VideoListData::MyVideoData>(Json::Parse(VideoJson(idx)));
    return video;
  }
};

// Opened at video 7 of 20, it shows and plays only that one; the cell of the last video asks for page 2 once, even
// when it is built again while the page is on its way, the video at rest stays in place as the page arrives, and a
// refused page is the last one asked for.
TEST_F(FullScreen, OpensAtTheTappedVideoAndPagesFromTheLastOne) {
  const auto feed = OpenFeed(20, 7, 3);
  ASSERT_EQ(feed->SnapIndex(), 7);
  EXPECT_EQ(server.Count("AI762"), 0);
  const auto atRest = CellAtRest(feed);
  ASSERT_TRUE(atRest);
  EXPECT_EQ(atRest->Data()->data.idx, 1007u);
  for (const auto& cell : feed->VisibleCells()) EXPECT_EQ(cell->IsVideoEnabled(), cell == atRest);
  EXPECT_EQ(server.Count("AI736"), 1);
  EXPECT_EQ(server.LastRequest("AI736").Value("idx"), "1007");

  server.Fault("AI762", "reply", 1, Json::Object({{"body", PageJson(2000, 20, 2, 3)}, {"delay_ms", 1500}}));
  feed->List()->JumpTo(19);
  app->Step(2);
  feed->List()->JumpTo(0);
  app->Step(2);
  feed->List()->JumpTo(19);
  feed->List()->Snap();
  app->WaitForIdle();
  app->Wait(1);
  EXPECT_EQ(server.Count("AI762"), 1);
  EXPECT_EQ(server.LastRequest("AI762").Value("page"), "2");
  EXPECT_EQ(server.LastRequest("AI762").Value("limit"), "20");
  EXPECT_EQ(server.LastRequest("AI762").Value("data_type"), "latest");
  EXPECT_EQ(feed->VideoListParam()->GetVideoListCount(), 40);
  EXPECT_EQ(feed->SnapIndex(), 19);
  EXPECT_EQ(CellAtRest(feed)->Data()->data.idx, 1019u);
  EXPECT_TRUE(CellAtRest(feed)->IsVideoEnabled());  // the reload binds it anew, and the snap after it plays it again

  server.Refuse("AI762", "error", "목록을 불러오지 못했어요.");
  feed->List()->JumpTo(39);
  app->Wait(1);
  EXPECT_EQ(server.Count("AI762"), 2);
  Confirm("목록을 불러오지 못했어요.");
  EXPECT_EQ(server.LastRequest("AI762").Value("page"), "3");
  feed->List()->JumpTo(0);
  app->Wait(1);
  feed->List()->JumpTo(39);
  app->Wait(1);
  EXPECT_EQ(server.Count("AI762"), 2);
  EXPECT_EQ(feed->VideoListParam()->CurPage, 3u);
}

// Shown again on another list, the feed hears no more of the one it showed, not even the page that list's opener
// hands on late: that page would reload the new list and start its video at rest again.
TEST_F(FullScreen, AFeedShownAgainHearsNoMoreOfItsOldList) {
  const auto list = [](int count) {
    auto latest = std::make_shared<UIFullVideoListPopUp::GetVidesListParam>();
    latest->DataType = "latest";
    latest->AddVideos(Rows<API::VideoListData::VideoData>(count));
    latest->CurPage = 1;
    latest->TotalPage = 2;
    return latest;
  };
  const auto old = list(2);
  old->ExpectPage();
  const auto feed = UIFullVideoListPopUp::Open(old, 0, false);
  app->Wait(1);
  ASSERT_EQ(UIFullVideoListPopUp::Open(list(3), 1, false), feed);
  app->Wait(1);
  ASSERT_EQ(CellAtRest(feed)->Data()->data.idx, 1001u);
  const int views = server.Count("AI736");

  old->TakePage(FromJson<API::GetVideosListResponse>(Json::Parse(PageJson(2000, 20, 2, 2))));
  app->Wait(1);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI736"), views);
  EXPECT_EQ(feed->VideoListParam()->GetVideoListCount(), 3);
  EXPECT_EQ(CellAtRest(feed)->Data()->data.idx, 1001u);
}

// A flick moves one video on or back, none past either end, and back from the last one; the one at rest is the only
// one playing.
TEST_F(FullScreen, AFlickMovesOneVideo) {
  const auto feed = OpenFeed(5, 0);
  app->Drag("ScrollView", {0, -500}, 4);
  app->Wait(1);
  EXPECT_EQ(feed->SnapIndex(), 0);
  app->Drag("ScrollView", {0, 500}, 4);
  app->Wait(1);
  EXPECT_EQ(feed->SnapIndex(), 1);
  app->Drag("ScrollView", {0, 500}, 4);
  app->Wait(1);
  EXPECT_EQ(feed->SnapIndex(), 2);
  app->Drag("ScrollView", {0, -500}, 4);
  app->Wait(1);
  EXPECT_EQ(feed->SnapIndex(), 1);
  int playing = 0;
  for (const auto& cell : feed->VisibleCells()) playing += cell->IsVideoEnabled();
  EXPECT_EQ(playing, 1);
  EXPECT_TRUE(CellAtRest(feed)->IsVideoEnabled());

  feed->List()->JumpTo(4);
  feed->List()->Snap();
  app->Wait(1);
  ASSERT_EQ(feed->SnapIndex(), 4);
  EXPECT_EQ(server.Count("AI762"), 0);  // its one page is the last
  app->Drag("ScrollView", {0, 500}, 4);
  app->Wait(1);
  EXPECT_EQ(feed->SnapIndex(), 4);
  EXPECT_TRUE(CellAtRest(feed)->IsVideoEnabled());
  app->Drag("ScrollView", {0, -150}, 3);
  app->Wait(1);
  EXPECT_EQ(feed->SnapIndex(), 3);
}

// A flick let go just above 100 units a second moves one video on, as a fast one does.
TEST_F(FullScreen, AFlickJustFastEnoughMovesOneVideo) {
  const auto feed = OpenFeed(5, 0);
  double released = 0;
  const auto list = feed->List();
  const auto note = [&](Scroller::DragState state, const PointerEvent&) {
    if (state == Scroller::DragState::End) released = list->Velocity();
  };
  list->OnDragStateChanged.Add(feed, note);
  app->Drag("ScrollView", {0, 80}, 40);
  app->WaitUntil([&] { return !list->IsSnapping() && !list->IsGliding() && list->Velocity() == 0; });
  ASSERT_GT(std::abs(released), 100);
  ASSERT_LT(std::abs(released), 250);
  EXPECT_EQ(feed->SnapIndex(), 1);
  EXPECT_TRUE(CellAtRest(feed)->IsVideoEnabled());
}

// A like shows at once; a refused one puts the heart, the record and the count back, and sends nothing more.
TEST_F(FullScreen, ARefusedLikeIsTakenBack) {
  const auto feed = OpenFeed(3, 0);
  const auto cell = CellAtRest(feed);
  EXPECT_TRUE(cell->Child("Profile_Group/Follow_Img")->ActiveSelf());
  server.Reply("AI712", R"({"result": "ok", "result_text": ""})");
  app->Tap("Good_Img");
  app->WaitForIdle();
  EXPECT_EQ(server.LastRequest("AI712").Value("idx"), "1000");
  EXPECT_TRUE(cell->GetGoodToggle()->IsOn());
  EXPECT_EQ(LikeCount(cell), "6");

  // The refusal comes late enough that the heart can be seen off before it does.
  server.Fault("AI713", "result", 1,
               Json::Object({{"result", "error"}, {"text", "잠시 후 다시 시도해 주세요."}, {"delay_ms", 300}}));
  app->Wait(1.2);  // not a double tap
  app->Tap("Good_Img");
  EXPECT_FALSE(cell->GetGoodToggle()->IsOn());
  Confirm("잠시 후 다시 시도해 주세요.");
  EXPECT_TRUE(cell->GetGoodToggle()->IsOn());
  EXPECT_EQ(cell->Data()->data.is_like, "true");
  EXPECT_EQ(LikeCount(cell), "6");
  EXPECT_EQ(server.Count("AI713"), 1);
  EXPECT_EQ(server.Count("AI712"), 1);
}

// The member's own switches show at once; a refusal puts them back. The own avatar carries no follow mark, which
// another uploader's that the member does not follow does.
TEST_F(FullScreen, RefusedSwitchesOfAnOwnVideoAreTakenBack) {
  const auto feed = OpenFeed(2, 0, 1, true);
  const auto cell = CellAtRest(feed);
  int cacheEdits = 0;
  VideoListDownLoadManager::Instance()->VideoInfoChangeCallBack.Add(this, [&] { ++cacheEdits; });
  EXPECT_FALSE(cell->Child("Profile_Group/Follow_Img")->ActiveSelf());
  server.Reply("AI711", kOk);
  app->Tap("Video_Secret_Toggle");
  app->WaitForIdle();
  EXPECT_EQ(server.LastRequest("AI711").Value("secret_flag"), "Y");
  EXPECT_EQ(server.LastRequest("AI711").Value("video_idx"), "1000");
  EXPECT_TRUE(app->Sees("Private_Img"));

  server.Refuse("AI711", "error", "바꿀 수 없어요.");
  app->Wait(1.2);  // not a double tap
  app->Tap("Video_Secret_Toggle");
  Confirm("바꿀 수 없어요.");
  EXPECT_EQ(server.LastRequest("AI711").Value("secret_flag"), "N");
  EXPECT_EQ(cell->Data()->data.secret_flag, "true");
  EXPECT_TRUE(cell->Child<Toggle>("Video_Secret_Toggle")->IsOn());
  EXPECT_TRUE(app->Sees("Private_Img"));

  server.Refuse("AI750", "error", "바꿀 수 없어요.");
  app->Tap("Comment_Secret_Toggle");
  Confirm("바꿀 수 없어요.");
  EXPECT_EQ(server.LastRequest("AI750").Value("comment_flag"), "N");
  EXPECT_EQ(cell->Data()->data.comment_flag, "true");
  EXPECT_TRUE(cell->Child<Toggle>("Comment_Secret_Toggle")->IsOn());
  EXPECT_EQ(server.Count("AI711") + server.Count("AI750"), 3);

  app->Tap("Good_Img");
  Confirm(UIFullVideoCell::kOwnLikeNotice);
  EXPECT_FALSE(cell->GetGoodToggle()->IsOn());
  EXPECT_EQ(server.Count("AI712"), 0);
  EXPECT_EQ(cacheEdits, 0);  // the video list cache hears of likes, comment counts and follows only
}

// Comments switched off on the member's own video: "N" goes out, the record keeps "false", the comment button keeps its
// picture under the blocked mark and the comments stay shut.
TEST_F(FullScreen, CommentsSwitchedOffOnAnOwnVideoStayOff) {
  const auto feed = OpenFeed(2, 0, 1, true);
  const auto cell = CellAtRest(feed);
  const auto icon = [&] { return cell->Child<Image>("Message_Img/Message_Icon")->GetSprite().Name(); };
  EXPECT_EQ(icon(), "ico_comment");
  EXPECT_FALSE(app->Sees("Comment_Close"));
  server.Reply("AI750", kOk);
  app->Tap("Comment_Secret_Toggle");
  app->WaitForIdle();
  EXPECT_EQ(server.LastRequest("AI750").Value("comment_flag"), "N");
  EXPECT_EQ(server.LastRequest("AI750").Value("video_idx"), "1000");
  EXPECT_EQ(cell->Data()->data.comment_flag, "false");
  EXPECT_FALSE(cell->Child<Toggle>("Comment_Secret_Toggle")->IsOn());
  EXPECT_TRUE(app->Sees("Comment_Close"));
  EXPECT_EQ(icon(), "ico_comment");
  app->Tap("Message_Img");
  Confirm(UIFullVideoCell::kCommentsClosedNotice);
  EXPECT_TRUE(UIPopupManager::Instance()->GetOpenPopUpList<UICommentPopUp>().empty());
}

// A deleted video leaves the feed and comes back where it was when the server refuses.
TEST_F(FullScreen, ADeletedVideoLeavesAndARefusalBringsItBack) {
  const auto feed = OpenFeed(3, 1, 1, true);
  server.Refuse("AI746", "error", "삭제할 수 없어요.");
  app->Tap("Delete_Img");
  app->Tap("예");
  Confirm("삭제할 수 없어요.");
  app->Wait(1);
  EXPECT_EQ(server.LastRequest("AI746").Value("idx"), "1001");
  EXPECT_EQ(feed->VideoListParam()->GetVideoListCount(), 3);
  EXPECT_EQ(CellAtRest(feed)->Data()->data.idx, 1001u);

  server.Reply("AI746", kOk);
  app->Tap("Delete_Img");
  app->Tap("예");
  app->WaitForIdle();
  app->Wait(1);
  EXPECT_EQ(feed->VideoListParam()->GetVideoListCount(), 2);
  EXPECT_EQ(CellAtRest(feed)->Data()->data.idx, 1002u);
}

// Two quick taps like the video at rest; two slow ones do not unlike it, nor do two quick ones with a second finger
// down or on a popup over it.
TEST_F(FullScreen, ADoubleTapLikesOnlyWhileTheFeedIsOnTop) {
  server.Reply("AI712", kOk, Sandbox::kAlways);
  const auto feed = OpenFeed(3, 0);
  const auto cell = CellAtRest(feed);
  const Vector2 middle = app->Find("ScrollView")->Require<RectTransform>()->ScreenRect().Center();
  app->TapAt(middle);
  app->TapAt(middle);
  EXPECT_TRUE(cell->GetGoodToggle()->IsOn());
  app->Wait(1.2);

  app->TapAt(middle);
  app->Wait(0.7);
  app->TapAt(middle);
  EXPECT_TRUE(cell->GetGoodToggle()->IsOn());
  app->Wait(1.2);

  // The tap before these two clears the count of the slow two.
  app->TapAt(middle);
  Input::PostPointer(Input::Button::Secondary, middle, true);
  app->TapAt(middle);
  app->TapAt(middle);
  Input::PostPointer(Input::Button::Secondary, middle, false);
  app->WaitForIdle();
  EXPECT_TRUE(cell->GetGoodToggle()->IsOn());
  EXPECT_EQ(server.Count("AI713"), 0);

  server.Reply("AI725", R"({"result": "ok", "result_text": "", "comments": []})");
  app->Tap("Message_Img");
  app->WaitForIdle();
  const Vector2 onSheet = app->Find("ScrollView")->Require<RectTransform>()->ScreenRect().Center();
  app->TapAt(onSheet);
  app->TapAt(onSheet);
  app->WaitForIdle();
  EXPECT_TRUE(cell->GetGoodToggle()->IsOn());
  EXPECT_EQ(server.Count("AI713"), 0);
}

// The comments leave the video playing; other popups silence it, and it starts once when the last of them closes.
TEST_F(FullScreen, CoveringPopupsSilenceItAndTheLastOneToCloseResumesItOnce) {
  const auto feed = OpenFeed(3, 0);
  const auto cell = CellAtRest(feed);
  server.Reply("AI725", R"({"result": "ok", "result_text": "", "comments": []})");
  app->Tap("Message_Img");
  app->WaitForIdle();
  EXPECT_TRUE(cell->IsVideoEnabled());
  HidePopup<UICommentPopUp>();
  EXPECT_TRUE(cell->IsVideoEnabled());
  const int views = server.Count("AI736");

  const auto manager = UIPopupManager::Instance();
  const auto first = manager->Show<UIEventsPopUp>(nullptr, true);
  const auto second = manager->Show<UIEventsPopUp>(nullptr, true);
  EXPECT_FALSE(feed->IsPlaySound());
  EXPECT_FALSE(cell->IsVideoEnabled());
  manager->Hide(Ref<UIPopupBase>(second));
  EXPECT_FALSE(cell->IsVideoEnabled());
  manager->Hide(Ref<UIPopupBase>(first));
  EXPECT_TRUE(cell->IsVideoEnabled());
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI736"), views + 1);
}

// When the scene goes, its player pool may go before the cells: a cell destroyed after it gives nothing back, and
// fails nothing.
TEST_F(FullScreen, CellsOutlivingTheirPlayerPoolCloseQuietly) {
  const auto feed = OpenFeed(3, 0);
  const auto cell = CellAtRest(feed);
  const auto pool = MediaPlayerPullManager::Instance();
  ASSERT_GT(pool->Count(), 0);
  pool->Object()->Destroy();
  app->WaitUntil([&] { return !pool; });
  feed->Object()->Destroy();
  app->WaitUntil([&] { return !cell; });
}

// Binding shows the record as it stands and sends nothing, even over a heart that was on: a liked video counted 0
// shows 1, and one whose comments are closed says so rather than opening them.
TEST_F(FullScreen, ACellBoundAgainShowsItsRecordAndSendsNothing) {
  const auto feed = OpenFeed(2, 0);
  const auto cell = CellAtRest(feed);
  server.Reply("AI712", kOk);
  app->Tap("Good_Img");
  app->WaitForIdle();
  ASSERT_TRUE(cell->GetGoodToggle()->IsOn());

  const auto bind = [&](const char* isLike, const char* commentFlag) {
    const auto video = Video(2000);
    video->data.like_cnt = 0;
    video->data.is_like = isLike;
    video->data.comment_flag = commentFlag;
    cell->SetData(video, nullptr, nullptr, 0, feed->List());
  };
  bind("true", "true");
  EXPECT_TRUE(cell->GetGoodToggle()->IsOn());
  EXPECT_EQ(LikeCount(cell), "1");
  bind("false", "false");
  EXPECT_FALSE(cell->GetGoodToggle()->IsOn());
  EXPECT_EQ(LikeCount(cell), "0");
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI712"), 1);
  EXPECT_EQ(server.Count("AI713"), 0);

  app->Tap("Message_Img");
  Confirm(UIFullVideoCell::kCommentsClosedNotice);
  EXPECT_TRUE(UIPopupManager::Instance()->GetOpenPopUpList<UICommentPopUp>().empty());
}

// The member's own video in a general list shows the heart off, even as liked, and refuses a like by tap or double tap.
TEST_F(FullScreen, TheMembersOwnVideoShowsNoLikeAndRefusesOne) {
  const auto feed = OpenFeed(2, 0);
  const auto cell = CellAtRest(feed);
  const auto video = Video(2000);
  ASSERT_FALSE(video->mine);
  video->data.mb_no = Me();
  video->data.is_like = "true";
  cell->SetData(video, nullptr, nullptr, 0, feed->List());
  EXPECT_FALSE(cell->GetGoodToggle()->IsOn());

  app->Tap("Good_Img");
  Confirm(UIFullVideoCell::kOwnLikeNotice);
  EXPECT_FALSE(cell->GetGoodToggle()->IsOn());
  cell->DobleClickVideo();
  Confirm(UIFullVideoCell::kOwnLikeNotice);
  EXPECT_FALSE(cell->GetGoodToggle()->IsOn());
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI712") + server.Count("AI713"), 0);
}

// The bound video becomes the next duet's partner; the maker is not opened for it.
TEST_F(FullScreen, MakingADuetNamesTheBoundVideoWithoutOpeningTheMaker) {
  const auto feed = OpenFeed(2, 0);
  const auto cell = CellAtRest(feed);
  ASSERT_FALSE(cell->Data()->data.video_url.empty());
  cell->MakeDuet();
  EXPECT_EQ(UIMakeVideo::DuetVideoURL(), cell->Data()->data.video_url);
  EXPECT_FALSE(UIMakeVideo::IsActive());
}

// Enabled and disabled again within the delay, a cell never opens its video; enabled to stay, it does.
TEST_F(FullScreen, AnEnableCutShortWithinTheDelayOpensNothing) {
  const auto feed = OpenFeed(2, 0);
  const auto cell = CellAtRest(feed);
  cell->SoundEnable(false);
  cell->SetData(Video(2000), nullptr, nullptr, 0, feed->List());
  const auto opened = [&] { return cell->Player()->Control().Source().ends_with("none2000.mp4"); };

  cell->SoundEnable(true);
  app->Wait(UIFullVideoCell::kOpenDelay / 2);
  cell->SoundEnable(false);
  app->Wait(UIFullVideoCell::kOpenDelay * 2);
  EXPECT_FALSE(opened());

  cell->SoundEnable(true);
  app->WaitUntil(opened, 5);
}

// The video before fails late, while the next one waits for its opening delay: that failure is not the next one's,
// which opens and shows no error.
TEST_F(FullScreen, ALateFailureOfTheVideoBeforeLeavesTheNextOneToOpen) {
  const auto feed = OpenFeed(2, 0);
  const auto cell = CellAtRest(feed);
  cell->SetData(Video(2000), nullptr, nullptr, 0, feed->List());
  cell->SoundEnable(true);
  cell->OnMediaPlayerEvent(cell->Player(), MediaPlayer::EventType::Error, MediaPlayer::ErrorCode::LoadFailed);
  EXPECT_FALSE(cell->Child("Error_Img")->ActiveSelf());
  app->WaitUntil([&] { return cell->Player()->Control().Source().ends_with("none2000.mp4"); }, 5);
}

// The uploader's image opens their profile, but not over another member's profile already open, and never the
// member's own.
TEST_F(FullScreen, TheUploadersImageOpensOneProfileOfAnotherMember) {
  const auto feed = OpenFeed(1, 0);
  const auto cell = CellAtRest(feed);
  const auto profiles = [] { return UIPopupManager::Instance()->GetOpenPopUpList<UIProfilePopUp>().size(); };
  app->Tap("Profile_Btn");
  app->WaitForIdle();
  ASSERT_EQ(profiles(), 1u);
  EXPECT_FALSE(cell->IsVideoEnabled());
  cell->ProfileClick();
  app->WaitForIdle();
  EXPECT_EQ(profiles(), 1u);

  // Closed, the profile gives the video back once: one more view, not one from the feed and one from the cell.
  const int views = server.Count("AI736");
  HidePopup<UIProfilePopUp>();
  app->WaitForIdle();
  EXPECT_TRUE(cell->IsVideoEnabled());
  EXPECT_EQ(server.Count("AI736"), views + 1);
  cell->Data()->data.mb_no = Me();
  cell->ProfileClick();
  app->WaitForIdle();
  EXPECT_EQ(profiles(), 0u);
}

// An address that is not of the web never reaches the player, even where it names a file of the phone that exists:
// the cell shows its error look.
TEST_F(FullScreen, OnlyWebAddressesArePlayed) {
  const platform::TempFolder phone;
  std::filesystem::create_directories(phone / "videos");
  std::ofstream(phone / "videos/none1000.mp4") << std::string(4096, '\0');
  GlobalConfig::GetInstance()->ContentsURLPrefix = phone.Path() + "/";
  const auto feed = OpenFeed(1, 0);
  EXPECT_TRUE(app->Sees("Error_Img"));
  EXPECT_FALSE(app->Sees("Loading_Img"));
  EXPECT_EQ(CellAtRest(feed)->Player()->Control().Source(), "");
}

}  // namespace
}  // namespace Trovi

namespace Trovi {
namespace {

// Closing the feed gives back every picture it holds, however many videos share it, and one still on its way reaches
// nothing.
TEST_F(FeedTest, ClosingTheFeedGivesBackEveryPictureItHolds) {
  const std::string shared = server.Url() + "/pictures/avatar/cat.png";
  const std::string late = server.Url() + "/pictures/avatar/dog.png";
  auto list = std::make_shared<UIFullVideoListPopUp::GetVidesListParam>();
  auto rows = Rows<API::VideoListData::VideoData>(3);
  rows[0].user.profile_img_url = rows[1].user.profile_img_url = shared;
  rows[2].user.profile_img_url = late;
  rows[1].sound.album_image_url = shared;
  list->AddVideos(rows);
  server.Delay("/pictures/avatar/dog.png", 1500);
  const auto feed = UIFullVideoListPopUp::Open(list, 0, true);
  const auto cache = SnapShotDownloadManager::Instance();
  // The pool files each picture under its address and the size of the box it is shown in.
  const auto pooled = [&](const std::string& url) {
    std::vector<SnapShotDownloadManager::PullData> found;
    for (const auto& [key, entry] : cache->PullList()) {
      if (key.starts_with(url)) found.push_back(entry);
    }
    return found;
  };
  const auto references = [&](const std::string& url) {
    int count = 0;
    for (const auto& entry : pooled(url)) count += entry.RefCount;
    return count;
  };
  app->WaitUntil([&] { return pooled(shared).size() == 2 && pooled(shared)[0].Texture && pooled(shared)[1].Texture; });
  EXPECT_EQ(references(shared), 2);  // as an uploader and as an album

  feed->CloseClick();
  app->Step(2);
  EXPECT_EQ(references(shared), 0);
  app->WaitForIdle();
  app->Wait(1);
  EXPECT_EQ(references(late), 0);
}

// An uploader's picture that arrives after the cells were built shows in every cell in view of that uploader.
TEST_F(FeedTest, ALatePictureReachesEveryCellOfItsUploader) {
  const std::string late = server.Url() + "/pictures/avatar/dog.png";
  auto list = std::make_shared<UIFullVideoListPopUp::GetVidesListParam>();
  auto rows = Rows<API::VideoListData::VideoData>(3);
  rows[0].user.profile_img_url = rows[1].user.profile_img_url = late;
  list->AddVideos(rows);
  server.Delay("/pictures/avatar/dog.png", 1500);
  const auto feed = UIFullVideoListPopUp::Open(list, 0, true);
  // Half-way between the first two videos, both are in view.
  const auto scroller = feed->List();
  scroller->SetScrollPosition(scroller->ViewLength() * 0.5);
  const auto pictured = [&] {
    int cells = 0, shown = 0;
    for (const auto& cell : feed->VisibleCells()) {
      if (cell->Data()->data.user.profile_img_url != late) continue;
      ++cells;
      shown += cell->Child<Image>("Profile_Group/Profile_Img")->GetTexture() != nullptr;
    }
    return std::pair{cells, shown};
  };
  app->WaitUntil([&] { return pictured().first == 2; });
  EXPECT_EQ(pictured().second, 0);
  app->WaitUntil([&] { return pictured() == std::pair{2, 2}; });
}

}  // namespace
}  // namespace Trovi
