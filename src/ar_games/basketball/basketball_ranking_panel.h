#pragma once

#include "api/mini_game.h"
#include "ar_games/basketball/ui_basket_ball_ranking_popup.h"
#include "ar_hunt/ranking/ranking_panel_base.h"
#include "engine/ui/list_rows.h"
#include "net/command/call.h"

namespace Trovi {

// The AR basketball tab of the ranking popup: this week's ranked players under the player's own row, while the
// basketball event is open. A ranking with rows is asked for once.
class ARBasketballRankingPanel final : public RankingPopUpPanelBase {
 public:
  using RankingData = API::GetBasketballRankingResponse::RankingData;
  static constexpr char BASKETBALL_TITLE[] = "AR 농구 대회";
  static constexpr char EVENT_EMPTY_TEXT[] = "EventEmpty_Text";
  static constexpr char BASKETBALL_NOTICE_MESSAGE[] =
      "현 회차 AR농구 이벤트가 종료되었습니다.\n획득한 도감과 보유(구매포함)하신 획득 기회는\n회차별 초기화 됩니다.";

  using RankingPopUpPanelBase::RankingPopUpPanelBase;

  void Awake() override;
  void SetActivePanel(bool value) override;
  const std::vector<RankingData>& Rows() const { return _rankingDataList.Rows(); }

 private:
  // The rows held from the first. While none are held the list keeps its loading look: refreshed empty, it would say
  // that nobody has played while the ranking is still on its way.
  void Refill() override {
    if (!Rows().empty()) _rankingDataList.SetRows(Rows());
  }
  void RequestBasketballRankingData();
  void CompleteGettingBasketballRanking(const API::GetBasketballRankingResponse& response);

  Ref<UIBasketBallRankingCell> _myRankingCell;
  Ref<SceneObject> _eventEmptyText;
  ListRows<RankingData, UIBasketBallRankingCell> _rankingDataList;
  Call<API::GetBasketballRanking> _request;
  // The own row shows once a reply has filled it: before that it would stand as an empty card.
  bool _myRowFilled = false;
};

}  // namespace Trovi
