/*
 * Takes the player from a chosen boss spot to a running hunt. Open fills the shared parameter
 * record and Show copies it into _param, which the later steps read. The start button runs a
 * chain: the distance check, then the choice between a free entry, a bought one and a purchase,
 * then the request, whose reply enters the hunt. _boughtEntry links the purchase to the request,
 * so a paid entry outlives a failed start while the popup stays open.
 */
#include "ar_hunt/boss_event/ui_boss_start_popup.h"

#include "api/boss.h"
#include "ar_hunt/boss_event/ui_boss_ranking_cell.h"
#include "ar_hunt/game/hand_off.h"
#include "core/path_manager.h"
#include "core/player/player_info.h"
#include "core/popup/notices.h"
#include "core/popup/ui_popup_manager.h"
#include "core/sprite_loader_manager.h"
#include "core/util/util.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "net/command/web_net_manager.h"
#include "net/tables/data_table_manager.h"
#include "net/tables/lookups.h"
#include "platform/addresses.h"
#include "platform/configuration.h"
#include "records/tables/battle_tables.h"
#include "records/tables/shop_tables.h"
#include "shop/purchase/iap_manager.h"

namespace Trovi {
namespace {

constexpr const char* kTooFar =
    "현재 보스와 거리가 멉니다.\n그래도 진행하시겠습니까?\n(근거리일수록 높은 점수를\n획득할 수 있습니다.)";
constexpr const char* kNoEntryLeft = "금일 참여 가능 횟수가 모두 소진 되었습니다.";
constexpr char ICON_SHEET[] = "UIMonsterIcon/UIMonsterIcon";

std::string PeriodOf(const UIBossStartPopUp::BossEvent& event) {
  return event.boss_event_start_date + " ~ " + event.boss_event_end_date;
}

// Free entries are named before purchasable ones, the order in which StartBoss uses them. With 0
// of 3 free and 2 of 5 for sale the text shows 2/5; the closing text needs both counts at zero.
std::string EntriesOf(const UIBossStartPopUp::BossEvent& event) {
  if (event.possible_ticket_count != 0)
    return Format("참여 가능 횟수 {0}/{1}", event.possible_ticket_count, event.limit_ticket_count);
  if (event.possible_payment_ticket_count != 0)
    return Format("구매 가능 횟수{0}/{1}", event.possible_payment_ticket_count, event.limit_payment_ticket_count);
  return "금일 참여 가능 횟수 모두 소진";
}

}  // namespace

// The start popup.

void UIBossStartPopUp::Open(const BossEvent& event, const BossSpot& boss,
                            const API::GetBossEventRankListResponse& ranking, Vector2 player) {
  UIBossEventInfoPopUpParam& param = Param();
  param.EventData = event;
  param.BossData = boss;
  param.RankDataArray = ranking.ranking_data;
  param.MyRankData = ranking.my_ranking_data;
  param.UserLng = player.x;
  param.UserLat = player.y;
  ShowPopup<UIBossStartPopUp>(param);
}

// Rows outside ranks 1 to 3 are skipped without ending the scan, so the input need not be sorted.
// Ties can push a rank out: ranks 1, 1, 2, 3 give 1, 1, 2, as the cap counts rows and not ranks.
std::vector<UIBossStartPopUp::RankData> UIBossStartPopUp::TopRows(const std::vector<RankData>& rows) {
  std::vector<RankData> top;
  for (const RankData& row : rows) {
    if (top.size() >= MAX_RANK) break;
    if (row.ranking >= 1 && row.ranking <= 3) top.push_back(row);
  }
  return top;
}

void UIBossStartPopUp::Init() {
  // These rows pass false even when one is the player's own, so it gets a medal here; the marked
  // version is the separate MyRankCell.
  _topRanks.Attach(Child<RecyclingList>("Rank_List"), PathManager::UI_POPUP_PATH + UIBossRankingCell::CELL_PATH,
                   {this, [](UIBossRankingCell& cell, const RankData& row, int) { cell.SetData(row, false); }});
  Child<Button>("Back_Btn")->OnClick.Add(this, &UIBossStartPopUp::CloseClick);
  Child<Button>("Start_Btn")->OnClick.Add(this, &UIBossStartPopUp::BossLenthCheck);
  Child<Button>("Rule_Btn")->OnClick.Add(this, &UIBossStartPopUp::ClickRuleButton);
}

void UIBossStartPopUp::Show(const UIBossEventInfoPopUpParam& parameter) {
  UIPopupBase::Show();
  _param = parameter;
  // Each opening brings its own entry counts, so a flag left by an earlier one must not let a
  // start skip them.
  _boughtEntry = false;
  SetRankData();
  SetTexts();
}

void UIBossStartPopUp::SetTexts() {
  const BossEvent& event = _param.EventData;
  Child<Text>("Duration_Text")->SetPlainText(PeriodOf(event));
  Child<Text>("MonsterLocation_Text")->SetPlainText(_param.BossData.boss_store_address);
  Child<Text>("Location_Text")->SetPlainText(event.store_name);
  Child<Text>("SuccessCount_Text")->SetPlainText(Format("퇴치 횟수 : {0}", event.boss_grip_count));
  Child<Text>("LimitTime_Text")->SetPlainText(Format("{0}초", event.boss_game_play_time));
  Child<Text>("MonsterHP_Text")->SetPlainText(Format("{0:#,###}HP", event.boss_hp));
  Child<Text>("TicketCount_Text")->SetPlainText(EntriesOf(event));
  // The row is null for a serial the table lacks: the event's name then stands in for the
  // monster's, and the icon keeps the sprite it had.
  const MonsterDataTable* monster = Row<MonsterDataTable>(event.boss_monster_serialno);
  Child<Text>("MonsterName_Text")->SetPlainText(monster ? monster->name : event.boss_event_name);
  if (monster) {
    Child<Image>("BossIcon_Img")
        ->SetSprite(
            SpriteLoaderManager::GetSprite(PathManager::UI_ATLAS_NEW_PATH + ICON_SHEET, ".png", monster->prefab_name));
  }
  Child("MyRankCell")->GetComponent<UIBossRankingCell>()->SetData(_param.MyRankData, true);
}

// A ranking without a top three is not an empty one.
void UIBossStartPopUp::SetRankData() {
  // With only ranks 4 and 5 present, the picked rows are empty but the second argument is still
  // true.
  _topRanks.SetPickedRows(TopRows(_param.RankDataArray), !_param.RankDataArray.empty());
}

// The spot's coordinates arrive as text and are parsed before use. Being too far does not forbid
// the start: it only puts a question first, and a yes goes on to StartBoss. A distance equal to
// the radius passes without the question.
void UIBossStartPopUp::BossLenthCheck() {
  const auto lat = ParseDouble(_param.BossData.boss_monster_lat);
  const auto lng = ParseDouble(_param.BossData.boss_monster_lng);
  // A spot whose place is not a number has no distance to check against the radius, so nothing starts: it is logged.
  if (!lat || !lng) {
    return Log::Warning("A boss spot without a place: " + _param.BossData.boss_monster_lat + ", " +
                        _param.BossData.boss_monster_lng);
  }
  const double metres = Util::distance(*lat, *lng, _param.UserLat, _param.UserLng);
  if (metres > _param.EventData.boss_event_radius) return AskYesNo(kTooFar, {this, &UIBossStartPopUp::StartBoss});
  StartBoss();
}

// Tries the cheapest way in first: a free or already bought entry sends the request at once, no
// purchasable entry ends in a notice, and only what remains leads to a sale.
void UIBossStartPopUp::StartBoss() {
  const BossEvent& event = _param.EventData;
  // An entry bought here whose start failed is used by the next start: the counts shown are those of the opening, so
  // asking again would sell the player a second entry for the one start.
  if (event.possible_ticket_count != 0 || _boughtEntry) return RequestStartBossEvent();
  if (event.possible_payment_ticket_count == 0) return ShowNotice(kNoEntryLeft);
  const ProductsDataTable* product = Row<ProductsDataTable>(BOSS_TICKET_NO);
  if (!product) return;
  // Only the product's code is captured, so the answer does not depend on the table pointer; the
  // event number is read from _param when the player agrees.
  AskYesNo(PurchasePrompt(*product), {this, [this, code = product->code] {
                                        IAPManager::Instance()->BuyProductID(
                                            code, std::to_string(_param.EventData.boss_evt_no),
                                            {this, &UIBossStartPopUp::CompleteBuyProductID});
                                      }});
}

// An error text ends the attempt with nothing marked as bought. On success the flag is set before
// the request, so that if the start fails, the next press goes straight to the request and not to
// a second sale.
void UIBossStartPopUp::CompleteBuyProductID(const std::string& error) {
  if (!error.empty()) return;
  _boughtEntry = true;
  RequestStartBossEvent();
}

void UIBossStartPopUp::RequestStartBossEvent() {
  auto& api = GetApi<API::StartBossEventGame>();
  api.RequestData().boss_evt_no = _param.EventData.boss_evt_no;
  api.RequestData().spot_idx = _param.BossData.spot_idx;
  api.RequestData().user_lat = Format("{0}", _param.UserLat);
  api.RequestData().user_lng = Format("{0}", _param.UserLng);
  // The flag is 1 while the boss tutorial's status is still zero, and 0 afterwards.
  api.RequestData().tutorial_flag = PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status.monster_boss ? 0 : 1;
  api.CompleteMsg = {this, &UIBossStartPopUp::CompleteStartBossEventGame};
  api.Request();
}

void UIBossStartPopUp::CompleteStartBossEventGame(const API::StartBossEventGameResponse& response) {
  // The reply to the start uses up the bought entry; clearing the flag earlier, when the request
  // is sent, would lose the entry on a failure.
  _boughtEntry = false;
  EnterBossEventHunt(response);
}

void UIBossStartPopUp::CloseClick() { Close(); }

void UIBossStartPopUp::ClickRuleButton() { platform::OpenWebPage(Use<platform::Configuration>().Link("boss_rules")); }

}  // namespace Trovi
