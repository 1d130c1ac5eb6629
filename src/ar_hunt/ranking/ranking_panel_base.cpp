#include "ar_hunt/ranking/ranking_panel_base.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/recycling_list.h"

namespace Trovi {

void RankingPopUpPanelBase::Awake() { _scroller = _myPanel->GetComponentInChildren<RecyclingList>(); }

void RankingPopUpPanelBase::SetActivePanel(bool value) { _myPanel->SetActive(value); }

}  // namespace Trovi
