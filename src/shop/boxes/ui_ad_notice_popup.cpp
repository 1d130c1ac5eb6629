/*
 * Binds the notice's widgets and runs its buttons. Show copies the record it is given into
 * members, and the button handlers later work from those copies.
 */
#include "shop/boxes/ui_ad_notice_popup.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Trovi {

void UIADNoticePopUp::Init() {
  _exitBtn = Child<Button>("Exit_Btn");
  _ADWatchBtn = Child<Button>("ADWatch_Btn");
  _probabiltyBtn = Child<Button>("Probability_Btn");
  _messageText = Child<Text>("Message_Text");
  _exitBtn->OnClick.Add(this, &UIADNoticePopUp::Close);
  _ADWatchBtn->OnClick.Add(this, &UIADNoticePopUp::ClickWatchADButton);
  _probabiltyBtn->OnClick.Add(this, &UIADNoticePopUp::ClickProbabilityButton);
}

void UIADNoticePopUp::Show(const UIADNoticePopUpParam& parameter) {
  UIPopupBase::Show();
  _message = parameter.Message;
  _yesAutoHide = parameter.YesAutoHide;
  _watchADcallback = parameter.WatchADCallback;
  _showProbabiltyBtn = parameter.ShowProbabiltyBtn;
  _probabilityBtnCallback = parameter.ProbabilityBtnCallback;
  _messageText->SetText(_message);
  _probabiltyBtn->Object()->SetActive(_showProbabiltyBtn);
  // Comes last: the parameter may be this same shared record, and a reset before the copies above
  // would blank the message and both callbacks.
  Param().InitParam();
}

void UIADNoticePopUp::ClickWatchADButton() {
  _watchADcallback();
  // With YesAutoHide false the popup stays up after the tap.
  if (_yesAutoHide) Close();
}

void UIADNoticePopUp::ClickProbabilityButton() { _probabilityBtnCallback(); }

}  // namespace Trovi
