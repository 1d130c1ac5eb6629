#pragma once

#include "core/popup/ui_popup_base.h"

namespace engine {
class InputField;
}

namespace Trovi {

class UIMyProfilePopUp;

// Changes the member's nickname. ModifyMember's own reply handling says so and closes it.
class UIChangeNickNamePopUp final : public UIPopupBase {
 public:
  static constexpr char BLOCK_IMG[] = "Block_Img";
  static constexpr char BACK_BTN[] = "Back_Btn";
  static constexpr char SEND_BTN[] = "Send_Btn";
  static constexpr char INPUT_FIELD[] = "Input_Field";

  struct UIChangeNickNamePopUpParam : UIPopUpParameterBase {
    // Refreshed when this closes, if it is the profile popup.
    Ref<UIPopupBase> parent;
  };
  static UIChangeNickNamePopUpParam& Param() { return PerRun<UIChangeNickNamePopUpParam>(); }

  void Init() override;
  void Show(const UIChangeNickNamePopUpParam& parameter);
  void HIde(bool fromEscapeKey) override;

  void Send();

 private:
  Ref<InputField> _inputField;
  Ref<UIMyProfilePopUp> _parent;
};

}  // namespace Trovi
