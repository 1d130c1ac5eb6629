#pragma once

#include "core/popup/ui_popup_base.h"

namespace Trovi {

// Logs in by hand, over the splash scene. Until the first login on a phone it opens on a welcome panel.
class UILoginPopUp final : public UIPopupBase {
 public:
  void Init() override;
  bool EscapeClose() override { return false; }

 private:
  void ChangePanel();
  void AutoLoginClick(bool value);
  void LoginBtnClick();
  void SignUpBtnClick();
  void FindPasswaodClick();
};

}  // namespace Trovi
