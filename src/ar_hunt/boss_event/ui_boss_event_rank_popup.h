#pragma once

#include <vector>

#include "core/popup/ui_popup_base.h"
#include "engine/ui/recycling_list.h"
#include "records/boss.h"

namespace Trovi {

// The whole ranking of one boss event, the player's own row above it.
class UIBossEventRankPopUp final : public UIPopupBase, public ListSource {
 public:
  using BossEvent = API::GetBossEventListResponse::EventData;
  using RankData = API::GetBossEventRankListResponse::RankData;

  static constexpr char TITLE_TEXT[] = "{0} 이벤트 랭킹";

  struct UIBossEventRankPopUpParam : UIPopUpParameterBase {
    BossEvent EventData;
    std::vector<RankData> RankDataArray;
    RankData MyRankData;
  };
  static UIBossEventRankPopUpParam& Param() { return PerRun<UIBossEventRankPopUpParam>(); }

  void Init() override;
  void Show(const UIBossEventRankPopUpParam& parameter);
  void CloseClick();
  void RewardClick();

  int GetNumberOfCells(RecyclingList& list) override;
  float GetCellViewSize(RecyclingList& list, int dataIndex) override;
  Ref<Component> GetCellView(RecyclingList& list, int dataIndex) override;

 private:
  Ref<RecyclingList> _list;
  float _cellHeight = 0;
  BossEvent _eventData;
  std::vector<RankData> _rankDataArray;
  RankData _myRankData;
};

}  // namespace Trovi
