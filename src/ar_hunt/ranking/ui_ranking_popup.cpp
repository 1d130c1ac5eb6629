/*
 * Switches ranking panels on and off from the popup's tab toggles. Init hides the panels, builds
 * the two standing ones and ties each toggle to its panel through ChangeToggle, so Init must run
 * before Start or the panel getters. Start then brings up the basketball tab. The sector owners'
 * panel sits outside the array and exists only after OfferSectorOwners.
 */
#include "ar_hunt/ranking/ui_ranking_popup.h"

#include "ar_games/basketball/basketball_ranking_panel.h"
#include "ar_hunt/boss_event/ui_boss_ranking_cell.h"
#include "ar_hunt/ranking/boss_ranking_panel.h"
#include "ar_hunt/ranking/sector_owner_panel.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace Trovi {
namespace {

using enum UIRankingPopUp::RankingPanelType;

// ARBasketball gives 0 and Boss 1; Max gives 2, the array's size, so it is no valid slot.
size_t IndexOf(UIRankingPopUp::RankingPanelType type) { return static_cast<size_t>(type); }

}  // namespace

void UIRankingPopUp::Init() {
  const auto basketball = Child("ARBasketballRankingPanel");
  const auto boss = Child("BossRankingPanel");
  for (const auto& panel : {basketball, boss, Child("SectorOwnerPanel")}) panel->SetActive(false);
  Child("SectorOwner_Toggle")->SetActive(false);
  _rankingPanelArray[IndexOf(ARBasketball)] =
      std::make_unique<ARBasketballRankingPanel>(basketball, Child<Text>("BasketballTitle_Text"));
  _rankingPanelArray[IndexOf(Boss)] = std::make_unique<BossRankingPanel>(boss, Child<Text>("BossTitle_Text"));
  // The order must follow RankingPanelType, as the loop below turns the position into the type:
  // the toggle at 1 drives the Boss panel.
  const std::array<Ref<Toggle>, kPanels> toggles{Child<Toggle>("ARBasketballRanking_Toggle"),
                                                 Child<Toggle>("BossRanking_Toggle")};
  for (size_t i = 0; i < kPanels; ++i) {
    const auto type = static_cast<RankingPanelType>(i);
    toggles[i]->OnValueChanged.Add(this, [this, type](bool on) { ChangeToggle(type, on); });
  }
  Child<Button>("Back_Btn")->OnClick.Add([] { HidePopup<UIRankingPopUp>(); });
  for (const auto& panel : _rankingPanelArray) panel->Awake();
}

void UIRankingPopUp::Start() {
  for (const auto& panel : _rankingPanelArray) panel->Start();
  // Through the tabs' group, so that whichever tab leaves tells its panel first.
  const auto basketball = Child<Toggle>("ARBasketballRanking_Toggle");
  // A toggle that is on already has its panel activated directly; otherwise switching it on
  // reaches ChangeToggle through the handler that Init added.
  if (basketball->IsOn()) return ChangeToggle(ARBasketball, true);
  basketball->SetIsOn(true);
}

void UIRankingPopUp::ChangeToggle(RankingPanelType rankingPanelType, bool value) {
  // The kit's tab colours its own label from its state, on and off at the moments that this is called; a colour set
  // from here would break that binding.
  _rankingPanelArray.at(IndexOf(rankingPanelType))->SetActivePanel(value);
}

void UIRankingPopUp::OfferSectorOwners() {
  // A second call stops here, so the panel is not rebuilt and the toggle gets no second handler.
  if (_sectorOwnerPanel) return;
  _sectorOwnerPanel = std::make_unique<SectorOwnerPanel>(Child("SectorOwnerPanel"), Child<Text>("SectorTitle_Text"));
  // Awake finds the notice text and attaches the rows that SetActivePanel uses, so it comes before
  // the toggle can call the panel.
  _sectorOwnerPanel->Awake();
  const auto toggle = Child<Toggle>("SectorOwner_Toggle");
  toggle->Object()->SetActive(true);
  toggle->OnValueChanged.Add(this, [this](bool on) { _sectorOwnerPanel->SetActivePanel(on); });
}

// The cast relies on Init having put this exact type in the slot; before Init the slot is null.
ARBasketballRankingPanel& UIRankingPopUp::BasketballPanel() const {
  return static_cast<ARBasketballRankingPanel&>(*_rankingPanelArray[IndexOf(RankingPanelType::ARBasketball)]);
}

BossRankingPanel& UIRankingPopUp::BossPanel() const {
  return static_cast<BossRankingPanel&>(*_rankingPanelArray[IndexOf(RankingPanelType::Boss)]);
}

}  // namespace Trovi
