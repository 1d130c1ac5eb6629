#pragma once

#include <string>

#include "core/popup/ui_popup_base.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Trovi {

// Tells the member that an advert comes before the reward, and offers to watch it. The record is reset as the popup
// shows, so each opening fills it anew.
class UIADNoticePopUp final : public UIPopupBase {
 public:
  struct UIADNoticePopUpParam : UIPopUpParameterBase {
    Action WatchADCallback;
    Action ProbabilityBtnCallback;
    std::string Message;
    bool YesAutoHide = true;
    bool ShowProbabiltyBtn = false;

    void InitParam() { *this = {}; }
  };
  static UIADNoticePopUpParam& Param() { return PerRun<UIADNoticePopUpParam>(); }

  void Init() override;
  void Show(const UIADNoticePopUpParam& parameter);

 private:
  void ClickWatchADButton();
  void ClickProbabilityButton();

  Ref<Button> _exitBtn;
  Ref<Button> _ADWatchBtn;
  Ref<Button> _probabiltyBtn;
  Ref<Text> _messageText;
  Action _probabilityBtnCallback;
  Action _watchADcallback;
  std::string _message;
  bool _yesAutoHide = true;
  bool _showProbabiltyBtn = false;
};

}  // namespace Trovi
