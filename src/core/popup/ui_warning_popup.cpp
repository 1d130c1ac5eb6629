/*
 * Shows a message and closes the popup by timer; each Show starts the countdown afresh, and HIde
 * cancels what is left of it.
 */
#include "core/popup/ui_warning_popup.h"

#include "engine/ui/text.h"

namespace Trovi {

void UIWarningPopUp::Show(const UIWarningPopUpParam& parameter) {
  UIPopupBase::Show();
  Child<Text>(MSG_TEXT)->SetText(parameter.Msg);
  _closeTimer.Stop();
  _closeTimer = After(_hideDelayTime, {this, &UIWarningPopUp::Close});
}

void UIWarningPopUp::HIde(bool fromEscapeKey) {
  UIPopupBase::HIde(fromEscapeKey);
  _closeTimer.Stop();
}

}  // namespace Trovi
