#pragma once

#include <array>
#include <memory>

#include "ar_hunt/ranking/ranking_panel_base.h"
#include "core/popup/ui_popup_base.h"

namespace engine {
class Toggle;
}

namespace Trovi {

class BossRankingPanel;

// Rankings in tabs: AR basketball first, then the boss events. The template's sector owners' tab stays hidden.
class UIRankingPopUp final : public UIPopupBase {
 public:
  enum class RankingPanelType { ARBasketball, Boss, Max };

  void Init() override;
  void ChangeToggle(RankingPanelType rankingPanelType, bool value);
  BossRankingPanel& BossPanel() const;

 private:
  void Start() override;

  static constexpr size_t kPanels = static_cast<size_t>(RankingPanelType::Max);
  std::array<std::unique_ptr<RankingPopUpPanelBase>, kPanels> _rankingPanelArray;
};

}  // namespace Trovi
