#include "main/older/rolling/ui_notice_board_popup.h"

#include "engine/ui/button.h"

namespace Trovi {

void UINoticeBoardPopUp::Init() { Child<Button>("Back_Btn")->OnClick.Add(this, &UINoticeBoardPopUp::Close); }

// Before the widgets' first frame, so that the one left out never asks.
void UINoticeBoardPopUp::Show(const UINoticeBoardPopUpParam& parameter) {
  UIPopupBase::Show();
  Child("UINoticeController")->SetActive(parameter.Ticker);
  Child("UIMainRollingMsg")->SetActive(!parameter.Ticker);
}

}  // namespace Trovi
