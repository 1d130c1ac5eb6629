#pragma once

#include "core/popup/ui_popup_base.h"

namespace Trovi {

// How to gain followers, for the mission that asks for them. All of it is in the template.
class UIMyInfoPopUp final : public UIPopupBase {
 public:
  void Init() override;
};

}  // namespace Trovi
