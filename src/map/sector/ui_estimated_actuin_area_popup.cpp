#include "map/sector/ui_estimated_actuin_area_popup.h"

#include <algorithm>

#include "core/popup/ui_popup_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/recycling_list.h"

namespace Trovi {

void UIEstimatedActuinAreaPopUp::Init() {
  Child<Button>(BACK_BTN)->OnClick.Add(this, &UIEstimatedActuinAreaPopUp::BackClick);
  _rows.Attach(Child<RecyclingList>(SCROLL_VIEW), ErectPage::CELL_PATH);
}

void UIEstimatedActuinAreaPopUp::Show() {
  UIPopupBase::Show();
  // The command's busy popup is the list's loading look.
  _request.CompleteMsg = {this, &UIEstimatedActuinAreaPopUp::CompleteGetSectorList};
  _request.Request();
}

void UIEstimatedActuinAreaPopUp::BackClick() { HidePopup<UIEstimatedActuinAreaPopUp>(); }

void UIEstimatedActuinAreaPopUp::CompleteGetSectorList(const API::GetSectorListResponse& response) {
  const size_t shown = std::min(response.datas.size(), ACTION_COUNT);
  _rows.SetPickedRows({response.datas.begin(), response.datas.begin() + static_cast<std::ptrdiff_t>(shown)},
                      response.datas.size() > shown);
}

}  // namespace Trovi
