#include "startup/password_reset/ui_password_find_popup.h"

#include "api/account.h"
#include "core/popup/notices.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "net/command/web_net_manager.h"
#include "startup/account_rules.h"
#include "startup/code_countdown.h"

namespace Trovi {

using enum UIPasswordFindPopUp::LAYER_TYPE;

UIPasswordFindPopUp::LayerBase::LayerBase(Ref<UIPasswordFindPopUp> parentPopUp, LAYER_TYPE layerType)
    : _layerType(layerType),
      _gameObject(parentPopUp->Child(Format("{0}{1}", LAYER, static_cast<int>(layerType) + 1))),
      _parentPopUp(parentPopUp) {}

// The member's number, as typed: the pattern may stand anywhere in it.
class UIPasswordFindPopUp::PhoneNumberLayer final : public LayerBase {
 public:
  static constexpr char INPUT_FIELD[] = "InputField";
  static constexpr char DESC[] = "Desc_2";
  static constexpr char SEND_BTN[] = "Send_Btn";

  explicit PhoneNumberLayer(Ref<UIPasswordFindPopUp> parentPopUp)
      : LayerBase(parentPopUp, PHONE_NUMBER_TYPE),
        _inputField(_gameObject->Child<InputField>(INPUT_FIELD)),
        _desc(_gameObject->Child<Text>(DESC)) {
    _gameObject->Child<Button>(SEND_BTN)->OnClick.Add(this, &PhoneNumberLayer::Click);
  }

 private:
  void Click() {
    const std::string phone = _inputField->Text();
    if (phone.empty()) return _desc->SetText("<color=#ff0000>휴대폰 번호를 확인해 주세요!</color>");
    if (!IsValidCellPhoneNumber(phone)) return ShowNoticeOnTop(kBadPhoneNumberNotice);
    SendCallBack(_layerType);
    auto& api = GetApi<API::FindPasswordCertification>();
    api.RequestData().member_hp = phone;
    api.RequestData().cert_no.clear();  // an empty code asks for one to be texted
    api.CompleteMsg = {this, [this] { ReceieveCallBack(_layerType, true, {_inputField->Text()}); }};
    api.Request();
  }

  Ref<InputField> _inputField;
  Ref<Text> _desc;
};

// The texted code, against a limit that restarts whenever the layer is shown.
class UIPasswordFindPopUp::CertiryLayer final : public LayerBase {
 public:
  static constexpr int LIMIT_TIME = CodeCountdown::LIMIT_TIME;
  static constexpr char INPUT_FIELD[] = "InputField";
  static constexpr char SEND_BTN[] = "Send_Btn";
  static constexpr char TIME_TEXT[] = "Time_Text";

  explicit CertiryLayer(Ref<UIPasswordFindPopUp> parentPopUp)
      : LayerBase(parentPopUp, CERTIRY_TYPE),
        _inputField(_gameObject->Child<InputField>(INPUT_FIELD)),
        _countdown(_gameObject->Child<Text>(TIME_TEXT)) {
    _gameObject->Child<Button>(SEND_BTN)->OnClick.Add(this, &CertiryLayer::Click);
  }

  void SetActive(bool active) override {
    LayerBase::SetActive(active);
    _countdown.Restart();
  }

  void SetData(const Data& data) override {
    // ChangeLayer is open to any caller: an empty list would be read past its end.
    if (!data.empty()) _userPhoneNo = data[0];
  }

  void Update() override {
    if (!_countdown.Update()) return;
    ShowNotice("입력 시간을 초과 하였습니다.");
    _parentPopUp->ChangeLayer(PHONE_NUMBER_TYPE, {});
  }

 private:
  void Click() {
    const std::string code = _inputField->Text();
    if (code.empty()) return ShowNoticeOnTop("인증번호를 입력해 주세요");
    SendCallBack(_layerType);
    auto& api = GetApi<API::FindPasswordCertification>();
    api.RequestData().member_hp = _userPhoneNo;
    api.RequestData().cert_no = code;
    api.CompleteMsg = {this, &CertiryLayer::Received};
    api.Request();
  }

  void Received(const API::FindPasswordCertificationResponse& reply) {
    ReceieveCallBack(_layerType, true, {_userPhoneNo, _inputField->Text(), reply.mb_id});
  }

  Ref<InputField> _inputField;
  CodeCountdown _countdown;
  std::string _userPhoneNo;
};

// The new password, sent exactly as typed, for the member that the code belongs to.
class UIPasswordFindPopUp::PasswordLayer final : public LayerBase {
 public:
  static constexpr char ID_TEXT[] = "ID_Text";
  static constexpr char PASSWORD_INPUT_FIELD[] = "Password_InputField";
  static constexpr char PASSWORD_CONFIRM_INPUT_FIELD[] = "Password_Confirm_InputField";
  static constexpr char SEND_BTN[] = "Send_Btn";

  explicit PasswordLayer(Ref<UIPasswordFindPopUp> parentPopUp)
      : LayerBase(parentPopUp, PASSWORD_TYPE),
        _password(_gameObject->Child<InputField>(PASSWORD_INPUT_FIELD)),
        _confirm(_gameObject->Child<InputField>(PASSWORD_CONFIRM_INPUT_FIELD)) {
    _gameObject->Child<Button>(SEND_BTN)->OnClick.Add(this, &PasswordLayer::Click);
  }

  void SetData(const Data& data) override {
    // ChangeLayer is open to any caller: a shorter list would be read past its end.
    if (data.size() < 3) return;
    _userPhoneNo = data[0];
    _certNo = data[1];
    _userID = data[2];
    _gameObject->Child<Text>(ID_TEXT)->SetPlainText(_userID);
  }

 private:
  void Click() {
    const std::string password = _password->Text();
    const std::string confirm = _confirm->Text();
    if (password.empty() || confirm.empty()) return ShowNoticeOnTop("비밀번호를 입력해 주세요");
    if (password != confirm) return ShowNoticeOnTop("비밀번호와 비밀번호 확인이 동일해야 합니다.");
    SendCallBack(_layerType);
    auto& api = GetApi<API::FindPassword>();
    api.RequestData().member_hp = _userPhoneNo;
    api.RequestData().cert_no = _certNo;
    api.RequestData().change_password = password;  // the form escapes it once: the server reads it as typed
    api.CompleteMsg = {this, &PasswordLayer::Received};
    api.Request();
  }

  void Received() {
    ShowNoticeOnTop("비밀번호 변경 완료");
    ReceieveCallBack(_layerType, true, {});
  }

  Ref<InputField> _password;
  Ref<InputField> _confirm;
  std::string _userID;
  std::string _userPhoneNo;
  std::string _certNo;
};

void UIPasswordFindPopUp::Init() {
  _layerObject[0] = std::make_unique<PhoneNumberLayer>(this);
  _layerObject[1] = std::make_unique<CertiryLayer>(this);
  _layerObject[2] = std::make_unique<PasswordLayer>(this);
  for (const auto& layer : _layerObject) {
    layer->SendCallBack = {this, &UIPasswordFindPopUp::SendCallBack};
    layer->ReceieveCallBack = {this, &UIPasswordFindPopUp::ReceieveCallBack};
  }
  Child<Button>(BACK_BTN)->OnClick.Add(this, &UIPasswordFindPopUp::Close);
}

// No fixed order over the video service's login page: the popups' band already lies above it, and a fixed order
// would draw this popup over its own notices.
void UIPasswordFindPopUp::Show() {
  UIPopupBase::Show();
  ChangeLayer(PHONE_NUMBER_TYPE, {});
}

void UIPasswordFindPopUp::Update() {
  if (_curLayerObject) _curLayerObject->Update();
}

void UIPasswordFindPopUp::ChangeLayer(LAYER_TYPE layer, const Data& data) {
  for (const auto& each : _layerObject) each->SetActive(false);
  _layerType = layer;
  LayerBase& shown = *_layerObject.at(static_cast<size_t>(layer));
  shown.SetData(data);
  shown.SetActive(true);
  _curLayerObject = &shown;
}

void UIPasswordFindPopUp::ReceieveCallBack(LAYER_TYPE layer, bool success, const Data& data) {
  if (!success) return;
  if (layer < MAX_TYPE) _layerType = static_cast<LAYER_TYPE>(static_cast<int>(layer) + 1);
  if (_layerType == MAX_TYPE) return Close();
  ChangeLayer(_layerType, data);
}

void UIPasswordFindPopUp::SendCallBack(LAYER_TYPE /*layer*/) {}

}  // namespace Trovi
