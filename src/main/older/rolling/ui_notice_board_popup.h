#pragma once

#include "core/popup/ui_popup_base.h"
#include "engine/base/per_run.h"

namespace Trovi {

// Carries one of the two notice widgets: the rolling title, which has no other screen, or the ticker bar, whose home is
// the bar-based main scene and which is shown here alone, for the gallery. Both ask the one rolling-lines command,
// whose reply goes to whoever asked last, so a screen carries only one of them.
class UINoticeBoardPopUp final : public UIPopupBase {
 public:
  struct UINoticeBoardPopUpParam : UIPopUpParameterBase {
    bool Ticker = true;  // or the rolling title
  };
  static UINoticeBoardPopUpParam& Param() { return PerRun<UINoticeBoardPopUpParam>(); }

  void Init() override;
  void Show(const UINoticeBoardPopUpParam& parameter);
};

}  // namespace Trovi
