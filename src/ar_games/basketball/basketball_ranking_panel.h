#pragma once

#include <optional>

#include "api/mini_game.h"
#include "ar_hunt/boss_event/ui_boss_ranking_cell.h"
#include "ar_hunt/ranking/ranking_panel_base.h"
#include "engine/ui/list_rows.h"
#include "net/command/call.h"

namespace Trovi {

// The AR basketball tab: this week's ranking while the basketball event is open, asked for once.
class ARBasketballRankingPanel final : public RankingPopUpPanelBase {
 public:
  using RankData = API::GetBossEventRankListResponse::RankData;
  static constexpr char TITLE[] = "AR 농구 대회";
  static constexpr char BASKETBALL_NOTICE_MESSAGE[] =
      "현 회차 AR농구 이벤트가 종료되었습니다.\n획득한 도감과 보유(구매포함)하신 획득 기회는\n회차별 초기화 됩니다.";

  using RankingPopUpPanelBase::RankingPopUpPanelBase;

  void Awake() override;
  void SetActivePanel(bool value) override;
  const std::vector<RankData>& Rows() const { return _rows.Rows(); }

 private:
  void Refill() override {}
  void CompleteGetBasketballRanking(const API::GetBasketballRankingResponse& response);

  Ref<UIBossRankingCell> _myRankingCell;
  Ref<SceneObject> _eventEmptyText;
  // The basketball ranking has the same fields as a boss ranking, and shows in the same row.
  ListRows<RankData, UIBossRankingCell> _rows;
  Call<API::GetBasketballRanking> _request;
  bool _held = false;
};

}  // namespace Trovi
