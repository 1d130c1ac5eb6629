#pragma once

#include <boost/describe/enum.hpp>

#include "core/popup/ui_popup_base.h"
#include "engine/base/subscription.h"

namespace engine {
class Button;
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace Trovi {

// The older account menu: id and nickname, the account changes, the volumes and the advertising-push consent.
class UIMyinfoOrOtherMenuPopUp final : public UIPopupBase {
 public:
  static constexpr char AUTO_LOGIN_TOGGLE[] = "AutoLogin_Toggle";
  static constexpr char VALUE_TEXT[] = "Value_Text";
  static constexpr char RANDOM_TOKEN_BTN[] = "RandomToken_Btn";
  static constexpr char SAVE_BTN[] = "Save_Btn";
  static constexpr char TUTORIAL_BTN[] = "Tutorial_Btn";

  // The names are those of the buttons.
  enum class BUTTON_TYPE {
    Back_Btn,
    ID_Btn,
    NickName_Btn,
    PhoneNumberChange_Btn,
    PasswordChange_Btn,
    Withdrawal_Btn,
    Option_Btn
  };
  BOOST_DESCRIBE_NESTED_ENUM(BUTTON_TYPE, Back_Btn, ID_Btn, NickName_Btn, PhoneNumberChange_Btn, PasswordChange_Btn,
                             Withdrawal_Btn, Option_Btn)
  enum class PushStatus { Off, On };

  void Init() override;
  void Show();
  void HIde(bool fromEscapeKey) override;
  // The same user guide as the settings popup's.
  void ShowTutorial();

 private:
  void ButtonClick(const std::string& name);
  void InitOptions();
  void InitValue();
  void ChangeBGSound(float value);
  void ChangeEffectSound(float value);
  void OnClickSaveBtn();
  void ChangeOptions();
  void OnClickCloseBtn();
  void ToggleAD(bool on);

  Ref<Text> _id;
  Ref<Text> _nickName;
  Ref<Slider> _bGSound;
  Ref<Slider> _effectSound;
  Ref<Toggle> _ADToggle;
  Ref<SceneObject> _ADToggleBG;
  Ref<Button> _close;
  float _bgSoundValue = 0;
  float _effectSoundValue = 0;
  Subscription _events;
  Subscription _whileShown;
};

}  // namespace Trovi
