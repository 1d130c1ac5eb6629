/*
 * Fills one product cell and reports its taps by row index through a callback that all cells
 * share. Awake finds the icon and the selection frame, so it must run before SetData, IsSelected
 * or HasIcon.
 */
#include "ar_games/recognition/store_token/ui_store_token_popup_cell.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace Trovi {

void UIStoreTokenPopUpCell::Awake() {
  _icon = Child<Image>("Icon_Img");
  _selectImg = Child("Select_Img");
  GetComponent<Button>()->OnClick.Add(this, &UIStoreTokenPopUpCell::ClickCell);
}

void UIStoreTokenPopUpCell::SetData(const Sprite& icon, const ProductData& data, int dataIndex, bool selected) {
  _data = data;
  _dataIndex = dataIndex;
  _icon->SetSprite(icon);
  _selectImg->SetActive(selected);
}

void UIStoreTokenPopUpCell::ClickCell() {
  // With no popup listening the callback is empty, and the tap is dropped.
  if (const ClickCallBack& click = OnClickMsg()) click(_dataIndex);
}

bool UIStoreTokenPopUpCell::IsSelected() const { return _selectImg->ActiveSelf(); }

bool UIStoreTokenPopUpCell::HasIcon() const { return static_cast<bool>(_icon->GetSprite()); }

}  // namespace Trovi
