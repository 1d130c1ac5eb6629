/*
 * Runs the boss event screens in the app against the sandbox server, after two plain tests of the
 * static text helpers. Most screen tests follow one path: the server's rules are patched,
 * EventStatusCheckManager asks for the status, the list popup fills its cells, and a tap on a cell
 * or its button leads to the info, ranking or map popup. A few hand an event or rows straight to a
 * popup instead. Delays, faults and refusals are set on the server before the step that sends the
 * affected request.
 */
#include "ar_hunt/boss_event/ui_boss_event_info_popup.h"
#include "ar_hunt/boss_event/ui_boss_event_list_popup.h"
#include "ar_hunt/boss_event/ui_boss_event_rank_popup.h"
#include "ar_hunt/boss_event/ui_boss_ranking_cell.h"
#include "ar_hunt/boss_event/ui_boss_start_popup.h"
#include "core/popup/ui_popup_manager.h"
#include "core/util/util.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/recycling_list.h"
#include "main/events/event_status_check_manager.h"
#include "map/popup/ui_map_popup.h"
#include "net/images/snapshot_download_manager.h"
#include "platform/geo.h"
#include "platform/map/map_view.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

using BossEvent = API::GetBossEventListResponse::EventData;

// Each text has its own condition. Rank 0 means no entry, so a score of 5000 beside it shows
// nothing; rank 12 with score 0 gives the rank line and an empty score. Only "ING" shows the whole
// period in black: an empty status is treated like "BE" and shows the start date in red.
TEST(BossEventTexts, RankScoreAndPeriodFollowTheEventsStanding) {
  struct Case {
    uint64_t rank, score;
    const char* status;
    const char* rankText;
    const char* scoreText;
    const char* dateText;
  };
  const Case cases[] = {
      {0, 0, "ING", "참여 이력이 없습니다.", "", "<color=#000000>2026-03-01~2026-03-14</color>"},
      {0, 5000, "ING", "참여 이력이 없습니다.", "", "<color=#000000>2026-03-01~2026-03-14</color>"},
      {3, 1234567, "ING", "나의랭킹 : 3위", "1,234,567", "<color=#000000>2026-03-01~2026-03-14</color>"},
      {12, 0, "ING", "나의랭킹 : 12위", "", "<color=#000000>2026-03-01~2026-03-14</color>"},
      {0, 0, "BE", "참여 이력이 없습니다.", "", "<color=#E20000>2026-03-01 시작</color>"},
      {0, 0, "", "참여 이력이 없습니다.", "", "<color=#E20000>2026-03-01 시작</color>"},
  };
  for (const Case& each : cases) {
    BossEvent event;
    event.evt_rank = each.rank;
    event.evt_rank_score = each.score;
    event.status = each.status;
    event.boss_event_start_date = "2026-03-01";
    event.boss_event_end_date = "2026-03-14";
    EXPECT_EQ(UIBossEventListCell::MyRankText(event), each.rankText) << each.rank;
    EXPECT_EQ(UIBossEventListCell::MyScoreText(event), each.scoreText) << each.rank << " " << each.score;
    EXPECT_EQ(UIBossEventInfoPopUp::DateText(event), each.dateText) << each.status;
  }
}

// The cut counts characters, not bytes: the first three Korean syllables stay whole, though they
// take nine bytes in UTF-8. A name shorter than three keeps what it has, so "ox" becomes "ox***";
// without an at sign nothing follows the asterisks, and an empty id stays empty. The second
// argument is the member's own id, which is shown uncut.
TEST(BossRankingTexts, AnotherMembersIdIsCutToThreeCharactersBeforeTheAt) {
  const std::pair<const char*, const char*> cases[] = {
      {"tiger@trovi.example", "tig***@trovi.example"},
      {"ox@trovi.example", "ox***@trovi.example"},
      {"호랑이사냥꾼@trovi.example", "호랑이***@trovi.example"},
      {"noatsign", "noa***"},
      {"", ""},
      {"walker@trovi.example", "walker@trovi.example"},
  };
  for (const auto& [id, shown] : cases) {
    EXPECT_EQ(UIBossRankingCell::IdText(id, "walker@trovi.example"), shown) << id;
  }
}

// The boss event screens against the sandbox: a running event with two spots, and one announced.
class BossEventPopups : public AppTest {
 protected:
  void SetUp() override { StartAtHome(); }

  // Patching the rule changes the server alone; the app learns of it through the status request.
  // Waiting for idle lets the event list arrive too, which the tests need before they open the
  // list or read BossEventListData.
  void RunBossEvents() {
    server.PatchState(R"({"content": {"rules": {"boss_monster_event_status": 1}}})");
    EventStatusCheckManager::Instance()->RequestStatus();
    app->WaitForIdle();
  }
  // Gives the cells on show at the moment of the call, none before the list is filled, so callers
  // wait for idle first and ask again after the list has changed or reopened.
  std::vector<Ref<UIBossEventListCell>> ListCells() const {
    return app->Find("Event_List")->Require<RecyclingList>()->VisibleCells<UIBossEventListCell>();
  }
  // Every cell has children of the same names, so the search starts at the cell and not at the
  // whole app.
  Ref<SceneObject> InCell(const Ref<UIBossEventListCell>& cell, std::string_view name) const {
    return Util::GetChildObject(cell->Object(), name);
  }
};

TEST_F(BossEventPopups, TheListIsEmptyUntilABossEventRunsThenShowsEachWithItsStanding) {
  ShowPopup<UIBossEventListPopUp>();
  app->WaitForIdle();
  EXPECT_TRUE(app->SeesText("진행 중인 보스 이벤트가 없어요"));
  EXPECT_TRUE(ListCells().empty());

  // The member leads the running event.
  server.PatchState(R"({"boss_scores": {"1": {"walker@trovi.example": {"mb_id": "walker@trovi.example",
      "mb_nick": "산책왕", "score": 1234567, "picture": ""}}}})");
  // Once the server says a boss event runs, the list turns until the events come.
  server.Delay("AI811", 1000);
  // The answer with the events is already set to be held back here; otherwise ListLoading could
  // come and go before the test sees it.
  server.PatchState(R"({"content": {"rules": {"boss_monster_event_status": 1}}})");
  EventStatusCheckManager::Instance()->RequestStatus();
  app->WaitFor("ListLoading");
  EXPECT_FALSE(app->SeesText("진행 중인 보스 이벤트가 없어요"));
  app->WaitUntilGone("ListLoading");
  app->WaitForIdle();
  app->Wait(0.5);
  EXPECT_FALSE(app->SeesText("진행 중인 보스 이벤트가 없어요"));
  const auto cells = ListCells();
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(app->TextOf(InCell(cells[0], "Title_Text")->Name()), "화덕공방");
  EXPECT_TRUE(InCell(cells[0], "MyRank_Text")->ActiveInHierarchy());
  EXPECT_FALSE(InCell(cells[0], "ComingSoonDate_Text")->ActiveInHierarchy());
  EXPECT_TRUE(app->SeesText("나의랭킹 : 1위"));
  EXPECT_TRUE(app->SeesText("1,234,567"));
  // The announced one shows when it begins, and no standing.
  EXPECT_FALSE(InCell(cells[1], "MyRank_Text")->ActiveInHierarchy());
  EXPECT_FALSE(InCell(cells[1], "MyScore_Text")->ActiveInHierarchy());
  EXPECT_TRUE(InCell(cells[1], "ComingSoonDate_Text")->ActiveInHierarchy());
  // The expected date is taken from the cell's own event, so the check does not depend on which
  // date the sandbox gives.
  EXPECT_TRUE(app->SeesText(cells[1]->EventData().boss_event_start_date + " 시작"));
  // Both banners came from the server.
  app->WaitUntil([&] { return server.Count("/pictures/banner/boss_") >= 2; });
}

TEST_F(BossEventPopups, ARankButtonOpensThatEventsWholeRanking) {
  RunBossEvents();
  ShowPopup<UIBossEventListPopUp>();
  app->WaitForIdle();
  app->Tap(InCell(ListCells().at(0), "Rank_Btn"));
  app->WaitFor("UIBossEventRankPopUp");
  // The ranking is asked for by event number, which shows that the button passed on its own cell's
  // event.
  EXPECT_EQ(server.LastRequest("AI812").Value("boss_evt_no"), "1");
  app->WaitForText("화덕공방 이벤트 랭킹");
  EXPECT_FALSE(app->Sees("UIBossEventInfoPopUp"));  // the card under the button stays shut
  EXPECT_EQ(app->Find("Rank_List")->Require<RecyclingList>()->Count(), 5);
  EXPECT_FALSE(app->SeesText("아직 참여한 사람이 없어요"));
  EXPECT_TRUE(app->SeesText("호랑이"));
  EXPECT_TRUE(app->SeesText("14,200"));
  EXPECT_TRUE(app->SeesText("tig***@trovi.example"));
  EXPECT_FALSE(app->SeesText("tiger@trovi.example"));
  app->Tap("Close_Btn");
  app->WaitUntilGone("UIBossEventRankPopUp");

  // The list is still open beneath the closed ranking. This second opening is for an event without
  // scores, so none of the five rows of the first may remain and the empty text takes their place.
  app->Tap(InCell(ListCells().at(1), "Rank_Btn"));
  app->WaitForText("꼬꼬마을 이벤트 랭킹");
  EXPECT_EQ(app->Find("Rank_List")->Require<RecyclingList>()->Count(), 0);
  EXPECT_TRUE(app->SeesText("아직 참여한 사람이 없어요"));
}

TEST_F(BossEventPopups, ASpotsPlaceButtonShowsItOnTheMapAndClosesTheBossScreens) {
  RunBossEvents();
  ShowPopup<UIBossEventListPopUp>();
  app->WaitForIdle();
  // The announced event's spot has no way to it yet.
  app->Tap(ListCells().at(1)->Object());
  app->WaitFor("UIBossEventInfoPopUp");
  app->WaitForText("꼬꼬마을 을지로점");
  EXPECT_FALSE(app->Sees("Place_Btn"));
  EXPECT_TRUE(app->Sees("ComingSoon_Text"));
  app->Tap("Close_Btn");
  app->WaitUntilGone("UIBossEventInfoPopUp");

  app->Tap(ListCells().at(0)->Object());
  app->WaitForText("화덕공방 광화문점");
  EXPECT_TRUE(app->SeesText("1위 10,000 TP"));
  const auto info = FindOpenPopup<UIBossEventInfoPopUp>();
  const auto spots = app->Find("Spot_List")->Require<RecyclingList>()->VisibleCells<UIBossEventInfoCell>();
  ASSERT_EQ(spots.size(), 2u);
  // The second spot's button is used, so that a popup which took the first spot's place regardless
  // would fail on the coordinates below.
  app->Tap(Util::GetChildObject(spots[1]->Object(), "Place_Btn"));
  app->WaitFor("UIMapPopUp");
  EXPECT_FALSE(FindOpenPopup<UIBossEventInfoPopUp>());
  EXPECT_FALSE(FindOpenPopup<UIBossEventListPopUp>());
  // The spot's place arrives as the parameter of the map popup, latitude and longitude apart.
  EXPECT_DOUBLE_EQ(UIMapPopUp::Param().Lat, 37.5716);
  EXPECT_DOUBLE_EQ(UIMapPopUp::Param().Lng, 126.9769);
}

// The list is opened from the live map, which a spot's place button only moves, wherever the spot is.
TEST_F(BossEventPopups, APlaceButtonMovesTheOpenMapToAnySpotAndAnUnreadableOneMovesNothing) {
  UIMapPopUp::Open();
  // The map must have reached its normal state before its centre is noted, or a move of its own
  // while opening could be taken for the button's.
  app->WaitUntil([] {
    const auto map = FindOpenPopup<UIMapPopUp>();
    return map && map->CurrentState() == UIMapPopUp::MAP_STATE::NORMAL_STATE;
  });
  const auto map = FindOpenPopup<UIMapPopUp>();
  // Hands the info popup an event made here with a single spot, without the server, so that any
  // coordinates can be tried and only one Place_Btn exists. Latitude comes first.
  const auto tapPlace = [&](const char* lat, const char* lng) {
    BossEvent event{.status = "ING"};
    event.boss_data.push_back({.boss_store_name = "남쪽 매장", .boss_monster_lat = lat, .boss_monster_lng = lng});
    ShowPopup<UIBossEventInfoPopUp>({.EventData = event});
    app->WaitForText("남쪽 매장");
    app->Tap("Place_Btn");
    app->WaitForIdle();
  };
  const GeoPoint before = map->MapView()->Center();
  // An empty longitude makes the place unreadable: the tap is logged, the info popup stays open
  // and the centre does not move.
  tapPlace("-34.6037", "");
  EXPECT_TRUE(app->Logged("A boss spot without a place"));
  EXPECT_TRUE(FindOpenPopup<UIBossEventInfoPopUp>());
  EXPECT_LT(platform::Geo::Distance(map->MapView()->Center(), before), 0.001);

  // The failed tap left this popup open, so it is closed before the next event is shown.
  HidePopup<UIBossEventInfoPopUp>();
  tapPlace("-34.6037", "-58.3816");
  EXPECT_FALSE(FindOpenPopup<UIBossEventInfoPopUp>());
  // The same popup object as before: the map was moved, not opened a second time.
  EXPECT_EQ(FindOpenPopup<UIMapPopUp>(), map);
  // GeoPoint takes the longitude first, the reverse of tapPlace's order.
  EXPECT_LT(platform::Geo::Distance(map->MapView()->Center(), GeoPoint(-58.3816, -34.6037)), 0.001);
}

TEST_F(BossEventPopups, ARefusedRankingAndAMissingBannerLeaveTheListAsItWas) {
  RunBossEvents();
  // Set before the list opens, since opening it starts the banner downloads.
  server.Fault("/pictures/banner/boss_chicken", "status", 1, Json::Parse(R"({"status": 404})"));
  ShowPopup<UIBossEventListPopUp>();
  app->WaitForIdle();
  ASSERT_EQ(ListCells().size(), 2u);
  // The refusal's message comes up in a dialog; once it is confirmed, the list is there and no
  // ranking was opened.
  server.Refuse("AI812", "error", "랭킹을 불러오지 못했습니다.");
  app->Tap(InCell(ListCells().at(0), "Rank_Btn"));
  app->WaitForText("랭킹을 불러오지 못했습니다.");
  app->Tap("확인");
  EXPECT_FALSE(FindOpenPopup<UIBossEventRankPopUp>());
  EXPECT_TRUE(FindOpenPopup<UIBossEventListPopUp>());
  // The second banner failed and stays empty; the first came.
  app->Wait(1);
  const auto cells = ListCells();
  EXPECT_TRUE(InCell(cells[0], "Banner_Img")->Require<RawImage>()->GetTexture());
  EXPECT_FALSE(InCell(cells[1], "Banner_Img")->Require<RawImage>()->GetTexture());
}

// Two limits apply. Only ranks 1 to 3 count, so 4 and 0 give no row, and at most three rows are
// taken: with ranks 1, 2, 2 and 3, the tie fills the third row and Dee is left out despite ranking
// third. The empty text depends on the rows passed in, not on the rows shown.
TEST_F(BossEventPopups, TheStartShowsTheTopThreeOfTheEventLastShown) {
  using Row = API::GetBossEventRankListResponse::RankData;
  // Shows the popup again without hiding it between calls, so each call also checks that the
  // former rows are replaced.
  const auto show = [&](std::vector<Row> rows) {
    ShowPopup<UIBossStartPopUp>({.RankDataArray = std::move(rows)});
    app->WaitForIdle();
    return FindOpenPopup<UIBossStartPopUp>()->Child("Rank_List")->Require<RecyclingList>()->Count();
  };
  EXPECT_EQ(show({{.mb_nick = "Ann", .ranking = 1},
                  {.mb_nick = "Bob", .ranking = 2},
                  {.mb_nick = "Cid", .ranking = 2},
                  {.mb_nick = "Dee", .ranking = 3}}),
            3);
  EXPECT_TRUE(app->SeesText("Cid"));
  EXPECT_FALSE(app->SeesText("Dee"));
  // Shown again for rows without a top three: nothing of the first, and no empty marker, for there are rows.
  EXPECT_EQ(show({{.mb_nick = "Eve", .ranking = 4}, {.mb_nick = "Fay", .ranking = 0}}), 0);
  EXPECT_FALSE(app->SeesText("Ann"));
  EXPECT_FALSE(app->SeesText("아직 랭킹이 없어요"));
  EXPECT_EQ(show({}), 0);
  EXPECT_TRUE(app->SeesText("아직 랭킹이 없어요"));
}

// The pictures arrive when the cells that asked for them are gone. The test holds if the app
// survives that and a reopened list still fills with both events.
TEST_F(BossEventPopups, AListClosedWhileItsBannersDownloadHearsNoMoreOfThem) {
  RunBossEvents();
  server.Delay("/pictures/", 1500, 2);
  ShowPopup<UIBossEventListPopUp>();
  app->Wait(0.3);
  HidePopup<UIBossEventListPopUp>();
  app->WaitUntilGone("UIBossEventListPopUp");
  // Long enough for the delayed pictures to arrive while the list is closed.
  app->Wait(2.5);
  // Asked again, the banners come at once from the cache, or afresh.
  ShowPopup<UIBossEventListPopUp>();
  app->WaitForIdle();
  ASSERT_EQ(ListCells().size(), 2u);
}

// A banner that another screen holds in the cache is at hand when the list opens, and its cell shows it at once.
TEST_F(BossEventPopups, ABannerAlreadyInTheCacheIsShownByTheFirstFill) {
  RunBossEvents();
  const std::string url = EventStatusCheckManager::Instance()->BossEventListData()->event_data.at(0).store_logo_small;
  const auto images = SnapShotDownloadManager::OfScene();
  bool held = false;
  // The same callback object goes to Get and later to Release, so the release matches this hold.
  const SnapShotDownloadManager::OnDownloadComplete hold = {this, [&](const auto&) { held = true; }};
  images->Get(url, hold);
  app->WaitUntil([&] { return held; });

  ShowPopup<UIBossEventListPopUp>();
  app->WaitForIdle();
  ASSERT_EQ(ListCells().size(), 2u);
  EXPECT_TRUE(InCell(ListCells().at(0), "Banner_Img")->Require<RawImage>()->GetTexture());
  HidePopup<UIBossEventListPopUp>();
  // Released only after the list is hidden, so the picture stays held for as long as the list is
  // open.
  images->Release(url, hold);
}

}  // namespace
}  // namespace Trovi
