#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/popup/ui_popup_base.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Trovi {

// The standard notice: a title, a message, and a confirm button or a yes and a no. See notices.h for the short forms.
class UINoticePopUp final : public UIPopupBase {
 public:
  static constexpr char YES[] = "예";
  static constexpr char NO[] = "아니오";
  static constexpr char CONFIRM[] = "확인";

  enum class BUTTON_TYPE { ONE_BUTTON_TYPE, TWO_BUTTON_TYPE, MAX_TYPE };
  // Positions in Callbacks.
  enum class CALLBACK_TYPE { YES_TYPE, NO_TYPE, MAX_TYPE };
  // What the notice must be drawn above.
  enum class NoticeType { None, Tutorial, Warning, QUARNO };

  struct UINoticePopUpPopUpParam : UIPopUpParameterBase {
    BUTTON_TYPE Type = BUTTON_TYPE::ONE_BUTTON_TYPE;
    std::vector<Action> Callbacks;
    std::string Message;
    std::optional<std::string> Title;  // "알림" when there is none
    bool YesAutoHide = true;
    UINoticePopUp::NoticeType NoticeType = NoticeType::None;
    std::string YesButtonMsg;
    std::string NoButtonMsg;

    void InitNotice() { *this = {}; }
  };
  // Reset by every notice that opens or closes, so fill it right before showing.
  static UINoticePopUpPopUpParam& Param() { return PerRun<UINoticePopUpPopUpParam>(); }

  void Init() override;
  void Show(const UINoticePopUpPopUpParam& parameter);
  void HIde(bool fromEscapeKey) override;

  void ClickYesBtn();
  void ClickNoBtn();
  // Runs once as this notice closes, however it closes, after its own answer.
  void ThenOnClose(Action action) { _thenOnClose = std::move(action); }

 private:
  void SetYesNoText(const UINoticePopUpPopUpParam& parameter);
  void CheckNoticeType(NoticeType type);
  void Answer(Action action, bool thenClose);

  Ref<Button> _yesBtn;
  Ref<Button> _noBtn;
  Ref<Text> _messageText;
  std::vector<Action> _buttonCallbacks;
  bool _yesAutoHide = true;
  int _timesShown = 0;
  Action _thenOnClose;
};

}  // namespace Trovi
