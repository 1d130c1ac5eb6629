#include <algorithm>
#include <limits>

#include <gmock/gmock.h>

#include "engine/base/format.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "feed/spread/spread_page_data.h"
#include "net/images/quarno_image_loader.h"
#include "social/hashtag/older/ui_hashtag_page.h"
#include "social/hashtag/older/ui_hashtag_search_popup.h"
#include "social/hashtag/older/ui_hashtag_thumbnail_page.h"
#include "social/pages/my_page_thumbnail_list.h"
#include "social/pages/quarno_list_container.h"
#include "social/pages/ui_popup_video_list.h"
#include "support/app/app_test.h"
#include "video_maker/shell/ui_make_video.h"

namespace Trovi {
namespace {

using testing::ElementsAre;

constexpr char kCursor[] = "2026-03-02 09:00:00/46";

// A detail reply of tag `tag` with the videos numbered in `videos`.
std::string DetailPage(int tag, const std::vector<int>& videos, std::string_view pageInfo, bool challenge = false) {
  std::string rows;
  for (int idx : videos) {
    rows += Format(R"({0}{{"idx": "{1}", "mb_no": "9002", "video_url": "videos/clip02.mp4",
      "thumb_url": "clips/clip02.jpg", "like_cnt": "1", "share_cnt": "0", "comment_cnt": "0", "comment_flag": "true",
      "secret_flag": "false"}})",
                   rows.empty() ? "" : ",", idx);
  }
  return Format(R"({{"result": "ok", "result_text": "", "host_url": {{"amazon": "{0}/contents/live/", "cdn": ""}},
    "tag_info": {{"id": "{1}", "name": "태그{1}", "detail": "설명", "image_filename": "", "challenge_flag": "{2}"}},
    "videos": [{3}]{4}}})",
                "http://127.0.0.1:1", tag, challenge ? "true" : "false", rows, pageInfo);
}

std::string More(std::string_view cursor) {
  return Format(R"(, "page_info": {{"next_page": "true", "end_cursor": "{0}"}})", cursor);
}
constexpr char kLast[] = R"(, "page_info": {"next_page": "false", "end_cursor": ""})";

class OlderHashtagPages : public AppTest {
 protected:
  OlderHashtagPages() { StartAtHome(); }

  Ref<UIHashtagThumbnailPage> ShowDetail(int tag, std::string_view reply) {
    server.Reply("AI742", reply);
    const auto page = UIHashtagThumbnailPage::GetInstance();
    page->LaunchDetailHashtagPage(tag);
    app->WaitForIdle();
    return page;
  }

  void OverPull(const Ref<UIHashtagThumbnailPage>& page) {
    page->Object()
        ->Child<QuarnoViewListUGUI>("list_thumbnail")
        ->DispatchEvent(QuarnoViewListUGUI::S_LIST_NEXT_LIMITED_FLIKING_EVENT);
    app->WaitForIdle();
  }

  // The video screens' message box answers with "OK".
  void Dismiss(std::string_view message) {
    app->WaitForText(message);
    app->Tap("QuarnoMessageSingletonObj/ContentObjs/btn_ok");
    app->WaitForIdle();
  }

  static std::vector<int> Shown(const Ref<UIHashtagThumbnailPage>& page) {
    std::vector<int> shown;
    for (const auto& video : page->Object()->Child<UIHashtagThumbnailPageList>("list_thumbnail")->a_videoList) {
      shown.push_back(video->i_idx);
    }
    return shown;
  }
};

// The next page goes on from the kept cursor, escaped once more than the form does; a video that comes again is
// shown once, and after the last page an over-pull sends nothing.
TEST_F(OlderHashtagPages, TheDetailGridPagesWithoutRepeatsOrSkips) {
  const auto page = ShowDetail(3, DetailPage(3, {50, 49, 48}, More(kCursor)));
  EXPECT_TRUE(page->Object()->ActiveSelf());
  const auto first = server.LastRequest("AI742");
  EXPECT_EQ(first.Value("tag_id"), "3");
  EXPECT_EQ(first.Value("limit"), "40");
  EXPECT_THAT(first.keys, testing::Not(testing::Contains("end_cursor")));

  server.Reply("AI742", DetailPage(3, {48, 47}, kLast));
  OverPull(page);
  EXPECT_EQ(server.LastRequest("AI742").Value("end_cursor"), "2026-03-02%2009%3A00%3A00%2F46");
  EXPECT_THAT(Shown(page), ElementsAre(50, 49, 48, 47));

  OverPull(page);
  EXPECT_EQ(server.Count("AI742"), 2);
}

// The cells past the last video wait with the loading look for the rows of the next page.
TEST_F(OlderHashtagPages, CellsPastTheVideosShowTheLoadingLook) {
  const auto page = ShowDetail(3, DetailPage(3, {50, 49}, More(kCursor)));
  int past = 0;
  for (const auto& cell : page->Object()->GetComponentsInChildren<UIHashtagThumbnailPageListItem>(true)) {
    if (cell->_i_loadIndex() < 2) continue;
    ++past;
    EXPECT_TRUE(cell->Object()->Child("img_progressIcon")->ActiveSelf()) << "row " << cell->_i_loadIndex();
  }
  EXPECT_GT(past, 0);
}

// A new tag's first page is asked without the cursor of the tag before, and a first page without page_info leaves no
// cursor behind to page the new tag with.
TEST_F(OlderHashtagPages, AFirstPageForgetsThePreviousTagsCursor) {
  auto page = ShowDetail(3, DetailPage(3, {50}, More(kCursor)));
  page->LaunchPanel(false);
  EXPECT_EQ(page->_i_tagID(), -1);

  page = ShowDetail(2, DetailPage(2, {40}, ""));
  EXPECT_THAT(server.LastRequest("AI742").keys, testing::Not(testing::Contains("end_cursor")));
  EXPECT_EQ(page->_i_tagID(), 2);
  EXPECT_FALSE(page->_lastPageInfo().has_value());
  OverPull(page);
  EXPECT_EQ(server.Count("AI742"), 2);
}

// A page hidden while another tag's first page was on the way shows that tag when it comes, and pages it.
TEST_F(OlderHashtagPages, APageHiddenWhileItsFirstPageCameStillPagesItsTag) {
  const auto page = ShowDetail(2, DetailPage(2, {40}, ""));
  server.Reply("AI742", DetailPage(4, {30}, More(kCursor)));
  page->LaunchDetailHashtagPage(4);
  page->LaunchPanel(false);
  app->WaitForIdle();
  EXPECT_TRUE(page->Object()->ActiveSelf());
  EXPECT_EQ(page->_i_tagID(), 4);
  server.Reply("AI742", DetailPage(4, {29}, kLast));
  OverPull(page);
  EXPECT_EQ(server.LastRequest("AI742").Value("tag_id"), "4");
}

// How far below the page's top the grid begins, in canvas units.
float GridTop(const Ref<UIHashtagThumbnailPage>& page) {
  const auto frame = page->Object()->Require<RectTransform>();
  const Rect pageRect = frame->ScreenRect();
  const Rect grid = page->Object()->Child<RectTransform>("list_thumbnail")->ScreenRect();
  return (pageRect.Max().y - grid.Max().y) * frame->Size().y / pageRect.height;
}

// A challenge puts the grid lower, under its header, which a drag up takes away as the grid rises to the title, and
// gives the record button its tag; any other tag has the grid right below the title and clears the record's tag.
TEST_F(OlderHashtagPages, AChallengeShowsItsHeaderAndJoinsTheRecording) {
  auto page = ShowDetail(3, DetailPage(3, {50, 49, 48, 47, 46, 45, 44, 43, 42}, kLast, true));
  EXPECT_NEAR(GridTop(page), 356, 1);
  EXPECT_TRUE(page->Object()->Child("uiTagDetailInfo")->ActiveSelf());
  EXPECT_EQ(page->Object()->Child<Text>("label_hashTagTitle")->Value(), "참여 해시태그 - #태그3");
  EXPECT_EQ(SpreadPageDataManager::GetHashtag(), "태그3");
  const Rect grid = page->Object()->Child<RectTransform>("list_thumbnail")->ScreenRect();
  const Vector2 from{grid.Center().x, grid.Max().y - grid.height / 8};
  // Less than the header's height: the header moves, the grid holds still, and the thumbnail let go of opens nothing.
  app->Wait(1.5);  // the thumbnails have slid in and take taps
  app->Drag(from, from + Vector2{0, 120}, 20);
  app->WaitForIdle();
  EXPECT_LT(GridTop(page), 356);
  EXPECT_FALSE(UIPopupVideoList::IsActive());
  app->Drag(from, from + Vector2{0, grid.height / 2}, 20);
  app->WaitForIdle();
  EXPECT_NEAR(GridTop(page), 134, 1);
  EXPECT_TRUE(app->CanTap("obj_hashtagThumbnailPage/btn_back"));  // the header went under the title

  page = ShowDetail(2, DetailPage(2, {40}, kLast));
  EXPECT_NEAR(GridTop(page), 134, 1);
  EXPECT_FALSE(page->Object()->Child("uiTagDetailInfo")->ActiveSelf());
  EXPECT_EQ(SpreadPageDataManager::GetHashtag(), "");
  app->Drag(from, from + Vector2{0, grid.height / 2}, 20);
  app->WaitForIdle();
  EXPECT_NEAR(GridTop(page), 134, 1);

  page = ShowDetail(3, DetailPage(3, {50}, kLast, true));
  EXPECT_NEAR(GridTop(page), 356, 1);
}

// Joining a challenge closes its page on the way to the video maker.
TEST_F(OlderHashtagPages, ParticipatingClosesTheDetailPage) {
  const auto page = ShowDetail(3, DetailPage(3, {50}, kLast, true));
  app->Tap("btn_participate");
  app->WaitFor("btn_startCapture");
  const auto maker = UIMakeVideo::Existing();
  EXPECT_EQ(maker->participateType(), UIMakeVideo::PARTICIPATE_EVENT_TYPE::CHALLENGE_HASHTAG);
  EXPECT_EQ(maker->s_challengeHashtagName(), "태그3");
  EXPECT_FALSE(page->Object()->ActiveSelf());
  EXPECT_EQ(page->_i_tagID(), -1);
}

// The record button of a challenge's page takes part in that challenge too: the maker reads no hashtag of its own.
TEST_F(OlderHashtagPages, TheRecordButtonOfAChallengeTakesPartInIt) {
  ShowDetail(3, DetailPage(3, {50}, kLast, true));
  app->Tap("obj_hashtagThumbnailPage/cameraBtn");
  app->WaitFor("btn_startCapture");
  const auto maker = UIMakeVideo::Existing();
  EXPECT_EQ(maker->participateType(), UIMakeVideo::PARTICIPATE_EVENT_TYPE::CHALLENGE_HASHTAG);
  EXPECT_EQ(maker->s_challengeHashtagName(), "태그3");
}

// Three banners make six rows and three indicators; a banner of a tag opens that tag's detail page.
TEST_F(OlderHashtagPages, BannersRunTwiceOverAndLeadToTheirTag) {
  server.Reply("AI747", R"({"result": "ok", "result_text": "", "banners": [
    {"title": "하나", "content_url": "", "banner_image_url": "", "deep_link": "", "tag": {"id": 5, "name": "여행"}},
    {"title": "둘", "content_url": "", "banner_image_url": "", "deep_link": "", "tag": []},
    {"title": "셋", "content_url": "", "banner_image_url": "", "deep_link": "", "tag": []}]})");
  const auto hashtags = UIHashtagPage::GetInstance();
  hashtags->LaunchPanel(true);
  app->WaitForIdle();
  const auto banners = hashtags->BannerList();
  EXPECT_EQ(banners->i_originalDataCnt, 3);
  EXPECT_EQ(banners->RowCount(), 6);
  std::vector<bool> shown;
  for (const auto& toggle : banners->a_bannerIndicate) shown.push_back(toggle->Object()->ActiveSelf());
  EXPECT_THAT(shown, ElementsAre(true, true, true, false, false, false));

  // Dragged up, a banner only moves the header.
  app->Wait(1.5);
  const Rect banner = banners->a_itemAry.front()->Object()->Require<RectTransform>()->ScreenRect();
  app->Drag(banner.Center(), banner.Center() + Vector2{0, 120}, 20);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI742"), 0);

  banners->OnClickItem(3);
  app->WaitForIdle();
  EXPECT_EQ(server.LastRequest("AI742").Value("tag_id"), "5");
  EXPECT_TRUE(app->Sees("obj_hashtagThumbnailPage"));
  EXPECT_FALSE(hashtags->TagList()->_b_enabled());
}

// A drag up from a thumbnail first lifts the banners away, by their own height and no further, and is no tap; a
// strip's sideways drag holds the banners and the tags still until it ends; the next showing brings the banners back.
TEST_F(OlderHashtagPages, TheBannersGoUpWithTheTagsAndComeBackAtTheNextShow) {
  const auto hashtags = UIHashtagPage::GetInstance();
  hashtags->LaunchPanel(true);
  app->WaitForIdle();
  const auto block = hashtags->Object()->Child("BannerBlock");
  const float expanded = block->LocalPosition().y;
  const float height = block->Require<RectTransform>()->Size().y;
  const auto strip = app->Find("list_thumb")->Require<UIHashtagPageSubList>();
  const Rect thumb = strip->a_itemAry.front()->Object()->Require<RectTransform>()->ScreenRect();
  app->Drag(thumb.Center(), thumb.Center() + Vector2{0, thumb.height / 2}, 10);
  app->WaitForIdle();
  EXPECT_GT(block->LocalPosition().y, expanded);
  EXPECT_LE(block->LocalPosition().y, expanded + height);
  EXPECT_FALSE(UIPopupVideoList::IsActive());

  strip->StartFirstListDrag();
  EXPECT_FALSE(hashtags->Container()->b_enabled);
  EXPECT_FALSE(hashtags->TagList()->_b_enabled());
  strip->StopDrag();
  EXPECT_TRUE(hashtags->Container()->b_enabled);
  EXPECT_TRUE(hashtags->TagList()->_b_enabled());

  hashtags->LaunchPanel(false);
  hashtags->LaunchPanel(true);
  EXPECT_FLOAT_EQ(block->LocalPosition().y, expanded);
}

// Scrolled to its end, the tag list lifts its last row clear above the record button and its invitation.
TEST_F(OlderHashtagPages, TheLastTagRowScrollsClearOfTheRecordButton) {
  const auto hashtags = UIHashtagPage::GetInstance();
  hashtags->LaunchPanel(true);
  app->WaitForIdle();
  const auto list = hashtags->TagList();
  ASSERT_GT(list->RowCount(), list->i_hNum);
  list->SetMoveCuePoint(list->_f_minMoveCuePoint());
  list->MoveUpdate(false);
  float rowsBottom = std::numeric_limits<float>::max();
  for (const auto& item : list->a_itemAry) {
    if (item->IsVisible()) rowsBottom = std::min(rowsBottom, item->Object()->Require<RectTransform>()->ScreenRect().y);
  }
  float buttonTop = 0;
  for (const char* part : {"cameraBtn", "obj_tooltip"}) {
    buttonTop = std::max(buttonTop, hashtags->Object()->Child(part)->Require<RectTransform>()->ScreenRect().Max().y);
  }
  EXPECT_GE(rowsBottom, buttonTop - 1);
}

// Left with back before its banners come, the page fills cells that have never woken, and must not fault on their
// pictures; shown again, it starts them.
TEST_F(OlderHashtagPages, BannersThatComeAfterThePageWasLeftFaultNothing) {
  const std::string banners = R"({"result": "ok", "result_text": "", "banners": [
    {"title": "하나", "content_url": "", "banner_image_url": "http://127.0.0.1:1/b1.png", "deep_link": "", "tag": []},
    {"title": "둘", "content_url": "", "banner_image_url": "http://127.0.0.1:1/b2.png", "deep_link": "", "tag": []}]})";
  const auto hashtags = UIHashtagPage::GetInstance();
  for (const bool leftAtOnce : {true, false}) {
    server.Reply("AI747", banners);
    hashtags->LaunchPanel(true);
    if (leftAtOnce) hashtags->LaunchPanel(false);
    app->WaitForIdle();
    EXPECT_EQ(hashtags->Object()->ActiveSelf(), !leftAtOnce);
  }
  std::vector<QuarnoImageLoader::LOAD_STATUS> pictures;
  for (const auto& cell : hashtags->BannerList()->a_itemAry) {
    if (cell && cell->IsInLimitedData())
      pictures.push_back(cell->Object()->GetComponentInChildren<QuarnoImageLoader>()->Status());
  }
  EXPECT_THAT(pictures, testing::Contains(QuarnoImageLoader::LOAD_STATUS::FAIL));
}

// Each showing puts the tag list back at its start, both where it stands and where it was sliding to.
TEST_F(OlderHashtagPages, EachShowingRewindsTheTagListAndItsSlide) {
  const auto hashtags = UIHashtagPage::GetInstance();
  hashtags->LaunchPanel(true);
  app->WaitForIdle();
  const auto list = hashtags->TagList();
  const float end = list->_f_minMoveCuePoint();
  ASSERT_LT(end, 0);
  list->SlideCuePoint(end, 0.2f);
  app->WaitUntil([&] { return std::abs(list->GetMoveCuePoint() - end) < 1e-4f; }, 5);

  hashtags->LaunchPanel(false);
  hashtags->LaunchPanel(true);
  EXPECT_EQ(list->GetMoveCuePoint(), 0);
  EXPECT_EQ(list->_f_tMoveCuePoint(), 0);
}

// A thumbnail bounces under the finger, and its tap opens the video list at that video.
TEST_F(OlderHashtagPages, AThumbnailBouncesAndOpensTheVideoListAtIt) {
  const auto hashtags = UIHashtagPage::GetInstance();
  hashtags->LaunchPanel(true);
  app->WaitForIdle();
  const auto strip = app->Find("list_thumb")->Require<UIHashtagPageSubList>();
  app->WaitUntil([&] { return strip->IsClickPossibleItem(); }, 5);  // the strip has slid in
  const auto thumb = strip->GetListItem(1);
  ASSERT_TRUE(thumb);
  app->Tap(thumb->Object());
  app->WaitUntil([&] { return thumb->Object()->LocalScale().x > 1.01f; }, 5);
  app->WaitUntil([] { return UIPopupVideoList::IsActive(); }, 5);
  ASSERT_TRUE(hashtags->LastTagVideoLaunch());
  EXPECT_EQ(hashtags->LastTagVideoLaunch()->i_loadIndex, -1);
  UIPopupVideoList::GetInstance()->ClosePanel();
}

// The banner timer follows the detail page over the hashtag page, also when no banners came: stopped while the
// detail page shows, started again as it hides.
TEST_F(OlderHashtagPages, TheBannerTimerFollowsTheDetailPageWithoutBanners) {
  server.Reply("AI747", R"({"result": "ok", "result_text": ""})");
  const auto hashtags = UIHashtagPage::GetInstance();
  hashtags->LaunchPanel(true);
  app->WaitForIdle();
  const auto banners = hashtags->BannerList();
  const auto detail = ShowDetail(2, DetailPage(2, {30}, kLast));
  EXPECT_FALSE(banners->IsAutoSliding());
  detail->LaunchPanel(false);
  EXPECT_TRUE(banners->IsAutoSliding());
}

// The page's field takes a word of any length, and the search sends it whole.
TEST_F(OlderHashtagPages, ThePagesSearchSendsALongWordWhole) {
  const auto hashtags = UIHashtagPage::GetInstance();
  hashtags->LaunchPanel(true);
  app->WaitForIdle();
  std::string word;
  for (int i = 0; i < 10; ++i) word += "긴해시태그";
  app->Type("input_search", word);
  app->Tap("btn_searchHashTag");
  app->WaitForIdle();
  EXPECT_EQ(server.LastRequest("AI702").Value("keyword"), word);
}

// An empty field opens no search; blanks do, and the search then asks for a hashtag.
TEST_F(OlderHashtagPages, ThePagesSearchOpensOnlyForText) {
  const auto hashtags = UIHashtagPage::GetInstance();
  hashtags->LaunchPanel(true);
  app->WaitForIdle();
  app->Tap("btn_searchHashTag");
  app->WaitForIdle();
  EXPECT_FALSE(app->Sees("obj_hashtagSearchPopup"));
  app->Type("input_search", "  ");
  app->Tap("btn_searchHashTag");
  Dismiss("해시 태그 값을 입력해 주세요");
  EXPECT_TRUE(app->Sees("obj_hashtagSearchPopup"));
}

TEST_F(OlderHashtagPages, SharingATagWithoutVideosSendsNothing) {
  const auto page = ShowDetail(2, DetailPage(2, {}, kLast));
  app->Tap("btn_share");
  Dismiss("공유할 데이터가 없습니다 !");
  EXPECT_EQ(server.Count("AI737"), 0);
}

// A strip hands the video list its own tag and no cursor; the detail grid hands over its own tag and cursor. The list
// pages on with them.
TEST_F(OlderHashtagPages, TheVideoListGetsTheTagAndCursorOfWhatOpenedIt) {
  const auto detail = ShowDetail(8, DetailPage(8, {30, 29}, More(kCursor)));
  detail->LaunchPanel(false);

  const auto hashtags = UIHashtagPage::GetInstance();
  hashtags->LaunchPanel(true);
  app->WaitForIdle();
  ASSERT_FALSE(hashtags->TagList()->a_listItemData.empty());
  ASSERT_EQ(hashtags->TagList()->a_listItemData.front().i_hashTagID, 3);
  app->Find("list_thumb")->Require<UIHashtagPageSubList>()->OnClickItem(1);
  app->WaitForIdle();
  ASSERT_TRUE(hashtags->LastTagVideoLaunch());
  EXPECT_EQ(hashtags->LastTagVideoLaunch()->i_loadIndex, -1);
  EXPECT_FALSE(hashtags->LastTagVideoLaunch()->lastPageInfo.has_value());
  const auto videos = UIPopupVideoList::GetInstance();
  EXPECT_TRUE(videos->Object()->ActiveSelf());
  EXPECT_EQ(videos->Type(), SpreadPageDataManager::VIDEO_POPUP_TYPE::HASHTAG_PAGE);
  auto form = videos->RequestForm();
  EXPECT_EQ(form["tag_id"], "3");
  EXPECT_FALSE(form.contains("end_cursor"));
  videos->ClosePanel();

  const auto reopened = ShowDetail(8, DetailPage(8, {30, 29}, More(kCursor)));
  reopened->Object()->Child<UIHashtagThumbnailPageList>("list_thumbnail")->OnClickItem(1);
  app->WaitForIdle();
  form = videos->RequestForm();
  EXPECT_EQ(form["tag_id"], "8");
  EXPECT_EQ(form["end_cursor"], EscapedCursor(kCursor));
}

// A found tag's videos take the results' place; tapping the same tag again keeps them. The popup is built shown, for
// its opener shows it at once.
TEST_F(OlderHashtagPages, AFoundTagShowsItsVideosInTheSearch) {
  const auto search = UIHashtagSearchPopup::GetInstance();
  EXPECT_TRUE(search->Object()->ActiveSelf());
  search->LaunchPanel(true);
  search->SetSearchInputData("몬스터");
  app->WaitForIdle();
  ASSERT_EQ(search->Rows().size(), 1u);
  search->RowTapped(0);
  app->WaitForIdle();
  const auto grid = app->Find("list_searchResultThumbnail")->Require<UIMyPageThumbnailList>();
  EXPECT_FALSE(app->Sees("list_searchResult"));
  EXPECT_EQ(server.LastRequest("AI742").Value("tag_id"), "3");
  EXPECT_EQ(grid->Rows().size(), 10u);
}

// Blanks alone ask for a hashtag; a keyword is sent without the blanks around it, and counts are grouped by
// thousands.
TEST_F(OlderHashtagPages, TheOlderSearchTrimsItsKeyword) {
  const auto search = UIHashtagSearchPopup::GetInstance();
  search->LaunchPanel(true);
  search->SetSearchInputData("   ");
  Dismiss("해시 태그 값을 입력해 주세요");
  EXPECT_EQ(server.Count("AI702"), 0);

  server.Reply("AI702", R"({"result": "ok", "result_text": "", "tags": [
    {"id": "5", "name": "여행", "used_count": "1234567"}]})");
  search->SetSearchInputData("  여행 ");
  app->WaitForIdle();
  EXPECT_EQ(server.LastRequest("AI702").Value("keyword"), "여행");
  ASSERT_EQ(search->Rows().size(), 1u);
  EXPECT_EQ(search->Rows()[0]->i_mbNo, 5);
  app->WaitFor("1,234,567");
}

// A reply without `tags` and a reply whose row cannot be read leave the found tags on screen; the second is logged.
TEST_F(OlderHashtagPages, AnUnusableSearchReplyLeavesTheResultsShown) {
  const auto search = UIHashtagSearchPopup::GetInstance();
  search->LaunchPanel(true);
  server.Reply("AI702", R"({"result": "ok", "result_text": "", "tags": [
    {"id": "5", "name": "여행", "used_count": "4321"}]})");
  search->SetSearchInputData("여행");
  app->WaitForText("4,321");

  server.Reply("AI702", R"({"result": "ok", "result_text": ""})");
  search->SetSearchInputData("여름");
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI702"), 2);
  EXPECT_TRUE(app->SeesText("4,321"));

  server.Reply("AI702", R"({"result": "ok", "result_text": "", "tags": [
    {"id": "6", "name": "여름", "used_count": "many"}]})");
  search->SetSearchInputData("여름");
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI702"), 3);
  EXPECT_TRUE(app->Logged("::HashtagSearchDataCommand Exception :"));
  EXPECT_TRUE(app->SeesText("4,321"));
  EXPECT_FALSE(app->Sees("label_emptyResult"));
}

}  // namespace
}  // namespace Trovi
