#pragma once

#include <string>

#include "core/popup/ui_popup_base.h"

namespace Trovi {

// A short message that hides itself. The popup manager keeps one ready: see UIPopupManager::ShowWarning.
class UIWarningPopUp final : public UIPopupBase {
 public:
  static constexpr char MSG_TEXT[] = "Msg_Text";

  struct UIWarningPopUpParam : UIPopUpParameterBase {
    std::string Msg;
  };
  static UIWarningPopUpParam& Param() { return PerRun<UIWarningPopUpParam>(); }

  void Show(const UIWarningPopUpParam& parameter);
  void HIde(bool fromEscapeKey) override;

 private:
  static constexpr double _hideDelayTime = 3;

  RoutineHandle _closeTimer;
};

}  // namespace Trovi
