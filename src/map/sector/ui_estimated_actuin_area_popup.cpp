#include "map/sector/ui_estimated_actuin_area_popup.h"

#include <algorithm>

#include "core/popup/ui_popup_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/recycling_list.h"

namespace Trovi {

void UIEstimatedActuinAreaPopUp::Init() {
  Child<Button>(BACK_BTN)->OnClick.Add(this, &UIEstimatedActuinAreaPopUp::BackClick);
  _rows.Attach(Child<RecyclingList>(SCROLL_VIEW), ErectPage::CELL_PATH,
               {this, [this](UIErectPageCell& cell, const SectorData& sector, int) {
                  cell.SetData(sector, _pictures.SpriteOf(sector.sector_image));
                }});
}

void UIEstimatedActuinAreaPopUp::Show() {
  UIPopupBase::Show();
  // The popup is made afresh at each opening, so its list stands at its first row; the answer reloads it from there.
  // The command's busy popup is the list's loading look.
  _request.CompleteMsg = {this, &UIEstimatedActuinAreaPopUp::CompleteGetSectorList};
  _request.Request();
}

void UIEstimatedActuinAreaPopUp::BackClick() { HidePopup<UIEstimatedActuinAreaPopUp>(); }

void UIEstimatedActuinAreaPopUp::CompleteGetSectorList(const API::GetSectorListResponse& response) {
  // Fewer sectors than ACTION_COUNT give fewer rows: a row with no sector would be an empty box.
  const size_t shown = std::min(response.datas.size(), ACTION_COUNT);
  const std::vector<SectorData> rows(response.datas.begin(),
                                     response.datas.begin() + static_cast<std::ptrdiff_t>(shown));
  _pictures.Load(rows, {this, &UIEstimatedActuinAreaPopUp::PictureArrived});
  _rows.SetPickedRows(rows, response.datas.size() > shown);
}

void UIEstimatedActuinAreaPopUp::PictureArrived(const std::string& url, TexturePtr texture) {
  if (!texture) return;
  const Sprite& sprite = _pictures.Add(url, std::move(texture));
  for (const Ref<UIErectPageCell>& cell : _rows.VisibleCells()) cell->SetTexture(url, sprite);
}

}  // namespace Trovi
