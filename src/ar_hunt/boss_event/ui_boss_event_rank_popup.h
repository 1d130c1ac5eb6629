/*
 * Declares the ranking popup and the parameter that carries an event, its ranking rows and the
 * player's own row into Show.
 */
#pragma once

#include <vector>

#include "core/popup/ui_popup_base.h"
#include "engine/ui/list_rows.h"
#include "records/boss.h"

namespace Trovi {

class UIBossRankingCell;

// The whole ranking of one boss event, the player's own row above it.
class UIBossEventRankPopUp final : public UIPopupBase {
 public:
  using BossEvent = API::GetBossEventListResponse::EventData;
  using RankData = API::GetBossEventRankListResponse::RankData;

  static constexpr char TITLE_TEXT[] = "{0} 이벤트 랭킹";

  struct UIBossEventRankPopUpParam : UIPopUpParameterBase {
    BossEvent EventData;
    std::vector<RankData> RankDataArray;
    RankData MyRankData;
  };
  // One shared object per run: a caller sets all three fields before showing the popup, or values
  // from an earlier opening remain.
  static UIBossEventRankPopUpParam& Param() { return PerRun<UIBossEventRankPopUpParam>(); }

  void Init() override;
  void Show(const UIBossEventRankPopUpParam& parameter);
  void CloseClick();
  void RewardClick();

 private:
  ListRows<RankData, UIBossRankingCell> _ranking;
  // Copied from the parameter, which may be refilled later.
  BossEvent _eventData;
  RankData _myRankData;
};

}  // namespace Trovi
