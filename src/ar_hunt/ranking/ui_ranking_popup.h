#pragma once

#include <array>
#include <memory>

#include "ar_hunt/ranking/ranking_panel_base.h"
#include "core/popup/ui_popup_base.h"

namespace engine {
class Toggle;
}

namespace Trovi {

class ARBasketballRankingPanel;
class BossRankingPanel;
class SectorOwnerPanel;

// Rankings in tabs: AR basketball first, then the boss events. The template's sector owners' tab stays hidden unless
// it is offered.
class UIRankingPopUp final : public UIPopupBase {
 public:
  enum class RankingPanelType { ARBasketball, Boss, Max };

  void Init() override;
  void ChangeToggle(RankingPanelType rankingPanelType, bool value);
  ARBasketballRankingPanel& BasketballPanel() const;
  BossRankingPanel& BossPanel() const;
  // Shows the sector owners' tab beside the others; call it once, right after the popup is shown.
  void OfferSectorOwners();
  // Null until it is offered.
  SectorOwnerPanel* SectorPanel() const { return _sectorOwnerPanel.get(); }

 private:
  void Start() override;

  static constexpr size_t kPanels = static_cast<size_t>(RankingPanelType::Max);
  std::array<std::unique_ptr<RankingPopUpPanelBase>, kPanels> _rankingPanelArray;
  std::unique_ptr<SectorOwnerPanel> _sectorOwnerPanel;
};

}  // namespace Trovi
