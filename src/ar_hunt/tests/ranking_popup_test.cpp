#include <gmock/gmock.h>

#include "ar_games/basketball/basketball_ranking_panel.h"
#include "ar_hunt/boss_event/ui_boss_ranking_cell.h"
#include "ar_hunt/ranking/boss_ranking_panel.h"
#include "ar_hunt/ranking/sector_owner_panel.h"
#include "ar_hunt/ranking/ui_ranking_popup.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/ui/drop_down.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "main/events/event_status_check_manager.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

// The ranking popup of a member while the sandbox runs its boss events: the first with a ranking, the second none.
class RankingPopup : public AppTest {
 protected:
  void SetUp() override { Open(); }
  void Open() {
    server.PatchState(R"({"content": {"rules": {"boss_monster_event_status": 1}}})");
    SignIn();
    auto& events = *EventStatusCheckManager::Instance();
    events.RequestStatus();
    app->WaitUntil([&] { return events.BossEventListData() != nullptr; });
    popup = ShowPopup<UIRankingPopUp>();
    app->WaitForIdle();
  }
  BossRankingPanel& Boss() const { return popup->BossPanel(); }
  void OpenBossTab() { popup->Child<Toggle>("BossRanking_Toggle")->SetIsOn(true); }
  void OpenBasketballTab() { popup->Child<Toggle>("ARBasketballRanking_Toggle")->SetIsOn(true); }

  Ref<UIRankingPopUp> popup;
};

TEST_F(RankingPopup, TheBasketballTabOpensFirst) {
  EXPECT_TRUE(popup->Child("ARBasketballRankingPanel")->ActiveSelf());
  EXPECT_FALSE(popup->Child("BossRankingPanel")->ActiveSelf());
  EXPECT_EQ(server.Count("AI314"), 1);
  EXPECT_EQ(server.Count("AI812"), 0);
}

// The first event's ranking is still on its way when the player chooses the second.
// The round ends while the popup is open: the tab, shown again, says what ends with it and asks for nothing.
TEST_F(RankingPopup, AnEndedBasketballRoundSaysWhatEndsWithItAndAsksNothing) {
  server.PatchState(R"({"content": {"rules": {"basketball_status": 0}}})");
  EventStatusCheckManager::Instance()->RequestStatus();
  app->WaitForIdle();
  OpenBossTab();
  app->WaitForIdle();
  OpenBasketballTab();
  Confirm(
      "현회차 AR농구 이벤트가 종료되었습니다.\n획득한 도감과 보유(구매포함)하신 획득 기회는\n회차별 초기화 됩니다.");
  EXPECT_EQ(popup->Child("EventEmpty_Text")->Get("text").AsString(),
            ARBasketballRankingPanel::BASKETBALL_NOTICE_MESSAGE);
  EXPECT_TRUE(app->Sees("EventEmpty_Text"));
  EXPECT_FALSE(app->Sees("Basketball_List"));
  app->Shot("basketball-ranking-ended");
  EXPECT_EQ(server.Count("AI314"), 1);
}

// The basketball tab, with its first reply set by each test.
class BasketballTab : public RankingPopup {
 protected:
  void SetUp() override {}

  // The list's cell that shows this member.
  Ref<UIBasketBallRankingCell> RowOf(const std::string& nick) const {
    for (const auto& cell : popup->Child("Basketball_List")->GetComponentsInChildren<UIBasketBallRankingCell>(false)) {
      if (TextOf(cell, "NickName_Text") == nick) return cell;
    }
    return nullptr;
  }
  static std::string TextOf(const Ref<UIBasketBallRankingCell>& cell, std::string_view name) {
    return cell->Object()->Child<engine::Text>(name)->Value();
  }
  static bool Medalled(const Ref<UIBasketBallRankingCell>& cell) {
    return cell->Object()->Child("Rank_Img")->ActiveSelf();
  }
};

// A round that nobody has played yet is asked for again when the tab shows next, and while that answer is on its way
// the list turns rather than saying that nobody has played; once rows came, it is never asked again.
TEST_F(BasketballTab, ARankingWithoutRowsIsAskedForAgainAtTheNextShowing) {
  server.PatchReply("AI314", R"({"ranking_data": []})");
  Open();
  EXPECT_TRUE(popup->BasketballPanel().Rows().empty());
  EXPECT_TRUE(app->Sees("Basketball_List/ListEmpty"));
  server.Delay("AI314", 1000);
  OpenBossTab();
  app->WaitForIdle();
  OpenBasketballTab();
  app->Step();
  EXPECT_TRUE(app->Sees("Basketball_List/ListLoading"));
  EXPECT_FALSE(app->Sees("Basketball_List/ListEmpty"));
  app->WaitUntilGone("Basketball_List/ListLoading");
  EXPECT_FALSE(popup->BasketballPanel().Rows().empty());
  for (int showing = 0; showing < 2; ++showing) {
    OpenBossTab();
    app->WaitForIdle();
    OpenBasketballTab();
    app->WaitForIdle();
  }
  EXPECT_EQ(server.Count("AI314"), 2);
  EXPECT_FALSE(popup->BasketballPanel().Rows().empty());
}

// The first three wear their medals, a later place shows neither medal nor number, and the own row of a member who has
// not played this round is empty.
TEST_F(BasketballTab, OnlyTheFirstThreeAreMarkedAndAnUnplayedOwnRowIsEmpty) {
  server.PatchReply("AI314", R"({"ranking_data": [
      {"ranking": 1, "mb_id": "tiger@trovi.kr", "mb_nick": "호랑이", "score": 1234567},
      {"ranking": 2, "mb_id": "bear@trovi.kr", "mb_nick": "곰", "score": 900},
      {"ranking": 3, "mb_id": "fox@trovi.kr", "mb_nick": "여우", "score": 0},
      {"ranking": 1234, "mb_id": "owl@trovi.kr", "mb_nick": "부엉이", "score": 12}],
    "my_ranking_data": {"ranking": 0, "mb_id": ")" +
                                 server.Member()["id"].AsString() + R"(", "mb_nick": "나", "score": 0}})");
  Open();
  app->WaitUntil([&] { return RowOf("부엉이"); }, 5);
  // Another player's login e-mail shows only its first letters.
  struct Row {
    const char* nick;
    bool medal;
    const char* rank;
    const char* score;
    const char* id;
  };
  for (const Row& row :
       {Row{"호랑이", true, "", "1,234,567", "tig***@trovi.kr"}, Row{"곰", true, "", "900", "bea***@trovi.kr"},
        Row{"여우", true, "", "", "fox***@trovi.kr"}, Row{"부엉이", false, "", "12", "owl***@trovi.kr"}}) {
    const auto cell = RowOf(row.nick);
    ASSERT_TRUE(cell) << row.nick;
    EXPECT_EQ(Medalled(cell), row.medal) << row.nick;
    EXPECT_EQ(TextOf(cell, "MyRank_Text"), row.rank) << row.nick;
    EXPECT_EQ(TextOf(cell, "Score_Text"), row.score) << row.nick;
    EXPECT_EQ(TextOf(cell, "Id_Text"), row.id) << row.nick;
  }
  const auto mine = popup->Child<UIBasketBallRankingCell>("UIBasketBallRankingCell");
  EXPECT_TRUE(app->Sees("UIBasketBallRankingCell"));
  EXPECT_EQ(TextOf(mine, "Id_Text"), server.Member()["id"].AsString());
  EXPECT_EQ(TextOf(mine, "MyRank_Text"), "");
  EXPECT_EQ(TextOf(mine, "Score_Text"), "");
  EXPECT_FALSE(Medalled(mine));
  EXPECT_TRUE(mine->Object()->Child("MyRanking_Panel")->ActiveSelf());
  app->WaitUntil([&] { return popup->Object()->Get("entrance").AsFloat() >= 1; }, 5);
  app->Shot("basketball-ranking-tab");
}

TEST_F(RankingPopup, ARankingThatArrivesAfterAnotherEventIsChosenIsKeptUnderItsOwn) {
  server.Delay("AI812", 800);
  OpenBossTab();
  ASSERT_EQ(Boss().CurEventIdx(), 0);
  popup->Child<DropDown>("BossSelect_Dropdown")->SetValue(1);
  app->WaitForIdle();
  ASSERT_EQ(server.Count("AI812"), 2);

  const auto* first = Boss().HeldRows(0);
  ASSERT_TRUE(first);
  ASSERT_FALSE(first->empty());
  EXPECT_EQ(first->front().mb_nick, "호랑이");
  const auto* second = Boss().HeldRows(1);
  ASSERT_TRUE(second);
  EXPECT_TRUE(second->empty());
  EXPECT_TRUE(Boss().ShownRows().empty());

  // Back on the first event its rows show at once, and nothing is asked again.
  popup->Child<DropDown>("BossSelect_Dropdown")->SetValue(0);
  app->WaitForIdle();
  EXPECT_EQ(Boss().ShownRows().size(), first->size());
  EXPECT_EQ(server.Count("AI812"), 2);
}

// Rows are kept per event for the popup's life: coming back to the tab asks again only for the chosen event when it
// had none, and the event with rows shows them without a request.
TEST_F(RankingPopup, ComingBackToTheBossTabAsksAgainOnlyForAnEventWithoutRows) {
  OpenBossTab();
  app->WaitForIdle();
  const auto dropDown = popup->Child<DropDown>("BossSelect_Dropdown");
  dropDown->SetValue(1);
  app->WaitForIdle();
  const int asked = server.Count("AI812");
  ASSERT_TRUE(Boss().HeldRows(1) && Boss().HeldRows(1)->empty());

  OpenBasketballTab();
  OpenBossTab();
  app->WaitForIdle();
  EXPECT_EQ(Boss().CurEventIdx(), 1);
  EXPECT_EQ(dropDown->Value(), 1);
  EXPECT_EQ(server.Count("AI812"), asked + 1);
  dropDown->SetValue(0);
  app->WaitForIdle();
  EXPECT_FALSE(Boss().ShownRows().empty());
  EXPECT_EQ(server.Count("AI812"), asked + 1);
}

TEST_F(RankingPopup, ChoosingTheEventShownAsksNothing) {
  OpenBossTab();
  app->WaitForIdle();
  const int asked = server.Count("AI812");
  Boss().ClickDropdownOption(0);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI812"), asked);
}

// The sign under the list tells an event that has not begun, whatever rows are held for it, from a running one that
// nobody is ranked in yet.
TEST_F(RankingPopup, TheEmptySignTellsAnEventNotBegunFromOneWithNobodyRanked) {
  const auto& events = EventStatusCheckManager::Instance()->BossEventListData()->event_data;
  ASSERT_EQ(events.size(), 2u);
  ASSERT_EQ(events[0].status, "ING");
  ASSERT_NE(events[1].status, "ING");
  server.Reply("AI812", R"({"result": "ok", "result_text": "", "ranking_data": [], "my_ranking_data": {}})");
  OpenBossTab();
  app->WaitUntil([&] { return Boss().HeldRows(0) != nullptr; });
  EXPECT_TRUE(app->SeesText(BossRankingPanel::NO_RANKING_TEXT));

  server.Reply("AI812", R"({"result": "ok", "result_text": "", "ranking_data": [
      {"mb_id": "tig@trovi.example", "mb_nick": "호랑이", "score": 900, "ranking": 1}], "my_ranking_data": {}})");
  popup->Child<DropDown>("BossSelect_Dropdown")->SetValue(1);
  app->WaitUntil([&] { return Boss().HeldRows(1) != nullptr && !Boss().HeldRows(1)->empty(); });
  app->WaitForIdle();
  EXPECT_TRUE(app->SeesText(BossRankingPanel::NOT_STARTED_TEXT));
  EXPECT_FALSE(app->SeesText(BossRankingPanel::NO_RANKING_TEXT));
  EXPECT_TRUE(Boss().ShownRows().empty());
}

TEST_F(RankingPopup, WithoutABossEventTheDropDownOffersNothingAndIsGrey) {
  EventStatusCheckManager::Instance()->StatusData()->boss_monster_event_status = 0;
  OpenBossTab();
  app->WaitForIdle();
  const auto dropDown = popup->Child<DropDown>("BossSelect_Dropdown");
  EXPECT_EQ(dropDown->Options(), std::vector<std::string>{BossRankingPanel::NO_EVENT_OPTION});
  EXPECT_FALSE(dropDown->Interactable());
  EXPECT_TRUE(Boss().ShownRows().empty());
  // No own row, and no note of the panel's own beside the drop-down's option.
  EXPECT_FALSE(app->SeesText("나의 랭킹"));
  EXPECT_FALSE(popup->Child("EmptyIcon_Img")->ActiveInHierarchy());
}

// Only where it is offered; then the list is asked for once and kept, under the server's notice.
TEST_F(RankingPopup, TheSectorOwnersTabIsOfferedOnlyAndKeepsItsList) {
  EXPECT_FALSE(popup->Child("SectorOwner_Toggle")->ActiveSelf());
  EXPECT_FALSE(popup->SectorPanel());
  popup->OfferSectorOwners();
  const auto sectors = popup->Child<Toggle>("SectorOwner_Toggle");
  sectors->SetIsOn(true);
  app->WaitForIdle();
  const auto& panel = *popup->SectorPanel();
  ASSERT_TRUE(panel.Held());
  EXPECT_TRUE(app->SeesText(SectorOwnerPanel::TITLE));
  ASSERT_FALSE(panel.Rows().empty());
  const auto& first = panel.Rows().front();
  EXPECT_TRUE(app->SeesText(first.sector_user_name));
  EXPECT_TRUE(app->SeesText(first.st_evt_start_date + " ~ " + first.st_evt_end_date));
  // The sector's picture is kept by its address and reaches the row that shows it.
  ASSERT_FALSE(first.sector_image.empty());
  app->WaitUntil([&] { return panel.Textures().contains(first.sector_image); });
  const auto cell = app->Find("Sector_List")->Require<RecyclingList>()->CellAt<UISectorOwnerCell>(0);
  ASSERT_TRUE(cell);
  EXPECT_TRUE(cell->Object()->Find("Sector_Img")->Require<RawImage>()->GetTexture());

  OpenBossTab();
  app->WaitForIdle();
  EXPECT_FALSE(popup->Child("SectorOwnerPanel")->ActiveSelf());
  sectors->SetIsOn(true);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI802"), 1);
  EXPECT_TRUE(popup->Child("SectorOwnerPanel")->ActiveSelf());
}

TEST_F(RankingPopup, AFailedSectorListIsAskedForAgainWhenItsTabReturns) {
  server.Refuse("AI802", "fail", "섹터 목록을 불러오지 못했습니다.");
  popup->OfferSectorOwners();
  const auto sectors = popup->Child<Toggle>("SectorOwner_Toggle");
  sectors->SetIsOn(true);
  app->WaitForText("섹터 목록을 불러오지 못했습니다.");
  app->Tap("확인");
  EXPECT_FALSE(popup->SectorPanel()->Held());
  EXPECT_TRUE(popup->SectorPanel()->Rows().empty());

  OpenBossTab();
  sectors->SetIsOn(true);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI802"), 2);
  EXPECT_TRUE(popup->SectorPanel()->Held());
}

// Only rows are kept: an answer without any is asked for again, and its notice stays on show until the next one.
TEST_F(RankingPopup, AnEmptySectorListIsAskedForAgainWhenItsTabReturns) {
  server.Reply("AI802",
               R"({"result": "ok", "result_text": "", "notice_text": "섹터 이벤트를 준비하고 있어요", "datas": []})");
  popup->OfferSectorOwners();
  const auto sectors = popup->Child<Toggle>("SectorOwner_Toggle");
  sectors->SetIsOn(true);
  app->WaitUntil([&] { return popup->SectorPanel()->Held(); });
  EXPECT_TRUE(popup->SectorPanel()->Rows().empty());

  OpenBossTab();
  sectors->SetIsOn(true);
  EXPECT_TRUE(app->SeesText("섹터 이벤트를 준비하고 있어요"));
  app->WaitUntil([&] { return !popup->SectorPanel()->Rows().empty(); });
  EXPECT_EQ(server.Count("AI802"), 2);
}

}  // namespace
}  // namespace Trovi
