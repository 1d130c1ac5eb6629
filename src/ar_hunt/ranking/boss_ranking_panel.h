#pragma once

#include <map>
#include <memory>

#include "api/boss.h"
#include "ar_hunt/ranking/ranking_panel_base.h"
#include "engine/ui/list_rows.h"
#include "net/command/call.h"
#include "records/boss.h"

namespace engine {
class DropDown;
}

namespace Trovi {

class UIBossRankingCell;

// The boss tab: one running boss event at a time, chosen in a drop-down, with its ranking and the player's own row.
// Each event's ranking is asked for once and kept under that event, whichever is chosen when it arrives.
class BossRankingPanel final : public RankingPopUpPanelBase {
 public:
  using RankData = API::GetBossEventRankListResponse::RankData;
  static constexpr char TITLE[] = "보스전 랭킹";
  static constexpr char NO_EVENT_OPTION[] = "선택 항목 없음";
  static constexpr char NOT_STARTED_TEXT[] = "이벤트를 준비중입니다.";
  static constexpr char NO_RANKING_TEXT[] = "랭킹 내역이 없습니다.";

  using RankingPopUpPanelBase::RankingPopUpPanelBase;
  ~BossRankingPanel() override;

  void Awake() override;
  void SetActivePanel(bool value) override;
  void RequestBossRankingList(int eventIdx);
  void SetDropdownOption();
  void CompleteGetBossEventRankList(int eventIdx, const API::GetBossEventRankListResponse& response);
  void ClickDropdownOption(int eventIdx);

  int CurEventIdx() const { return _curEventDatIdx; }
  // The rows kept for that event, or none before its answer.
  const std::vector<RankData>* HeldRows(int eventIdx) const;
  const std::vector<RankData>& ShownRows() const { return _rows.Rows(); }

 private:
  void Refill() override;
  void ShowMyRanking(int eventIdx);

  std::map<int, std::vector<RankData>> _bossRankingDataDic;
  std::map<int, RankData> _myrankingDataDic;
  std::map<int, std::unique_ptr<Call<API::GetBossEventRankList>>> _requests;  // one of its own for each event
  int _curEventDatIdx = 0;
  Ref<Text> _eventEmptyText;
  Ref<UIBossRankingCell> _myRankingCell;
  Ref<DropDown> _bossSelectDropdown;
  Ref<SceneObject> _eventEmptyObj;
  ListRows<RankData, UIBossRankingCell> _rows;
};

}  // namespace Trovi
