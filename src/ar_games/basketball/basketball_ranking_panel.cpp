#include "ar_games/basketball/basketball_ranking_panel.h"

#include "core/path_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "main/events/event_status_check_manager.h"

namespace Trovi {

void ARBasketballRankingPanel::Awake() {
  RankingPopUpPanelBase::Awake();
  _myRankingCell = _myPanel->GetComponentInChildren<UIBasketBallRankingCell>();
  _eventEmptyText = _myPanel->Child(EVENT_EMPTY_TEXT);
  _rankingDataList.Attach(_scroller, PathManager::UI_POPUP_PATH + UIBasketBallRankingCell::CELL_PATH,
                          decltype(_rankingDataList)::Fill::Unowned(&UIBasketBallRankingCell::FillRow));
}

void ARBasketballRankingPanel::SetActivePanel(bool value) {
  RankingPopUpPanelBase::SetActivePanel(value);
  if (!value) return;
  _titleText->SetText(BASKETBALL_TITLE);
  RequestBasketballRankingData();
  RefreshScroller();
}

void ARBasketballRankingPanel::RequestBasketballRankingData() {
  // The event gate says itself why the round is closed; the panel says what that means for the player's gains.
  const bool open = EventStatusCheckManager::Instance()->CheckBasketBallGame();
  if (!open) _eventEmptyText->Set("text", BASKETBALL_NOTICE_MESSAGE);
  _eventEmptyText->SetActive(!open);
  _scroller->Object()->SetActive(open);
  _myRankingCell->Object()->SetActive(open && _myRowFilled);
  if (!open || !Rows().empty()) return;
  // Like every list, it shows its loading look until the reply, and drops it when the request fails.
  _rankingDataList.SetLoading();
  _request.CompleteMsg = {this, &ARBasketballRankingPanel::CompleteGettingBasketballRanking};
  _request.Request({this, [this] { _rankingDataList.StopLoading(); }});
}

void ARBasketballRankingPanel::CompleteGettingBasketballRanking(const API::GetBasketballRankingResponse& response) {
  _rankingDataList.SetRows(response.ranking_data);
  _myRankingCell->SetData(std::nullopt, response.my_ranking_data);
  _myRowFilled = true;
  _myRankingCell->Object()->SetActive(true);
}

}  // namespace Trovi
