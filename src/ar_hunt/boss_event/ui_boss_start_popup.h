#pragma once

#include <string>
#include <vector>

#include "core/popup/ui_popup_base.h"
#include "engine/ui/list_rows.h"
#include "records/boss.h"

namespace Trovi {

class UIBossRankingCell;

// The start of a boss hunt at one spot: the event, the boss, the top three, and the entries left. It checks the
// distance, sells an entry when the free ones are used, starts the hunt and hands it to the boss scene.
class UIBossStartPopUp final : public UIPopupBase {
 public:
  static constexpr size_t MAX_RANK = 3;
  static constexpr uint64_t BOSS_TICKET_NO = 3;
  using BossEvent = API::GetBossEventListResponse::EventData;
  using BossSpot = API::GetBossEventListResponse::BossData;
  using RankData = API::GetBossEventRankListResponse::RankData;
  struct UIBossEventInfoPopUpParam : UIPopUpParameterBase {
    BossEvent EventData;
    BossSpot BossData;
    std::vector<RankData> RankDataArray;
    RankData MyRankData;
    double UserLat = 0;
    double UserLng = 0;
  };
  static UIBossEventInfoPopUpParam& Param() { return PerRun<UIBossEventInfoPopUpParam>(); }
  // Fills the shared record with the event, its rankings and the player's place (x the longitude), and shows the popup.
  static void Open(const BossEvent& event, const BossSpot& boss, const API::GetBossEventRankListResponse& ranking,
                   Vector2 player);
  // The rows ranked 1 to 3, in the server's order, at most three.
  static std::vector<RankData> TopRows(const std::vector<RankData>& rows);

  void Init() override;
  void Show(const UIBossEventInfoPopUpParam& parameter);
  void BossLenthCheck();
  void StartBoss();
  void RequestStartBossEvent();
  void CompleteBuyProductID(const std::string& error);
  void CompleteStartBossEventGame(const API::StartBossEventGameResponse& response);
  void ClickRuleButton();
  void CloseClick();

 private:
  void SetRankData();
  void SetTexts();

  UIBossEventInfoPopUpParam _param;
  ListRows<RankData, UIBossRankingCell> _topRanks;
  // An entry bought in this popup and not yet used by a start that the server accepted.
  bool _boughtEntry = false;
};

}  // namespace Trovi
