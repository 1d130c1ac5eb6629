#include "ar_hunt/ranking/basketball_ranking_panel.h"

#include "core/path_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "main/events/event_status_check_manager.h"

namespace Trovi {
namespace {

API::GetBossEventRankListResponse::RankData AsRankRow(const API::GetBasketballRankingResponse::RankingData& row) {
  return {.mb_id = row.mb_id,
          .mb_nick = row.mb_nick,
          .score = static_cast<uint64_t>(std::max(row.score, 0)),
          .ranking = static_cast<uint64_t>(std::max(row.ranking, 0))};
}

}  // namespace

void ARBasketballRankingPanel::Awake() {
  RankingPopUpPanelBase::Awake();
  _myRankingCell = _myPanel->Child("UIBasketBallRankingCell")->Require<UIBossRankingCell>();
  _eventEmptyText = _myPanel->Child("EventEmpty_Text");
  _rows.Attach(_scroller, PathManager::UI_POPUP_PATH + UIBossRankingCell::CELL_PATH,
               {this, [](UIBossRankingCell& cell, const RankData& row, int) { cell.SetData(row, false); }});
}

void ARBasketballRankingPanel::SetActivePanel(bool value) {
  RankingPopUpPanelBase::SetActivePanel(value);
  if (!value) return;
  _titleText->SetText(TITLE);
  // The event gate says itself why the round is closed; the panel says what that means for the player's gains.
  const bool open = EventStatusCheckManager::Instance()->CheckBasketBallGame();
  if (!open) {
    _eventEmptyText->Set("text", BASKETBALL_NOTICE_MESSAGE);
    _eventEmptyText->Set("detail", "");
  }
  _eventEmptyText->SetActive(!open);
  _scroller->Object()->SetActive(open);
  _myRankingCell->Object()->SetActive(open && _held);
  if (!open || _held) return;
  _rows.SetLoading();
  _request.CompleteMsg = {this, &ARBasketballRankingPanel::CompleteGetBasketballRanking};
  _request.Request({this, [this] { _rows.StopLoading(); }});
}

void ARBasketballRankingPanel::CompleteGetBasketballRanking(const API::GetBasketballRankingResponse& response) {
  _held = true;
  std::vector<RankData> rows;
  for (const auto& row : response.ranking_data) rows.push_back(AsRankRow(row));
  _rows.SetRows(std::move(rows));
  _myRankingCell->SetData(AsRankRow(response.my_ranking_data), true);
  _myRankingCell->Object()->SetActive(true);
}

}  // namespace Trovi
