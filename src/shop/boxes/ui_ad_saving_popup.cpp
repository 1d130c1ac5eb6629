/*
 * Fills the two texts of the points confirmation from its record and lets both buttons close it.
 */
#include "shop/boxes/ui_ad_saving_popup.h"

#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Trovi {

void UIADSavingPopUp::Init() {
  _lvSaving = Child<Text>(LP_SAVING_TEXT);
  _desc = Child<Text>(DESC_TEXT);
  Child<Button>(OK_BTN)->OnClick.Add(this, &UIADSavingPopUp::CloseClick);
  Child<Button>(CLOSE_BTN)->OnClick.Add(this, &UIADSavingPopUp::CloseClick);
}

void UIADSavingPopUp::Show(const UIADSavingPopUpParam& parameter) {
  UIPopupBase::Show();
  // A Point of 300 reads "300TP가 적립되었습니다".
  _lvSaving->SetPlainText(Format(LP_POINT, parameter.Point));
  _desc->SetPlainText(Format(DESC_MSG, parameter.AdName));
}

}  // namespace Trovi
