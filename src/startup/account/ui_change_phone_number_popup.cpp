#include "startup/account/ui_change_phone_number_popup.h"

#include "api/account.h"
#include "core/player/player_info.h"
#include "core/popup/notices.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "net/command/web_net_manager.h"
#include "net/data_module/kept_replies.h"
#include "startup/account_rules.h"
#include "startup/code_countdown.h"

namespace Trovi {

using enum UIChangePhoneNumberPopUp::LAYER_TYPE;

UIChangePhoneNumberPopUp::LayerBase::LayerBase(Ref<UIChangePhoneNumberPopUp> parentPopUp, LAYER_TYPE layerType)
    : _layerType(layerType),
      _gameObject(parentPopUp->Child(Format("{0}{1}", LAYER, static_cast<int>(layerType) + 1))),
      _parentPopUp(parentPopUp),
      _inputField(_gameObject->Child<InputField>("InputField")) {}

std::string UIChangePhoneNumberPopUp::LayerBase::Typed() const { return _inputField->Text(); }

void UIChangePhoneNumberPopUp::LayerBase::Send(const std::string& phone, const std::string& code) {
  SendCallBack(_layerType);
  auto& api = GetApi<API::ChangeMemberHP>();
  api.RequestData().new_hp = phone;
  api.RequestData().cert_no = code;
  api.CompleteMsg = {this, &LayerBase::Received};
  api.Request();
}

// The new number, sent as typed: the pattern may stand anywhere in it.
class UIChangePhoneNumberPopUp::PhoneNumberLayer final : public LayerBase {
 public:
  static constexpr char INPUT_FIELD[] = "InputField";
  static constexpr char SEND_BTN[] = "Send_Btn";

  explicit PhoneNumberLayer(Ref<UIChangePhoneNumberPopUp> parentPopUp) : LayerBase(parentPopUp, PHONE_NUMBER_TYPE) {
    _gameObject->Child<Button>(SEND_BTN)->OnClick.Add(this, &PhoneNumberLayer::Click);
  }

 private:
  void Click() {
    const std::string number = Typed();
    if (number.empty()) return ShowNoticeOnTop("휴대폰 번호를 입력해 주세요");
    if (!IsValidCellPhoneNumber(number)) return ShowNoticeOnTop(kBadPhoneNumberNotice);
    _sent = number;
    Send(number, "");
  }

  void Received(const API::ChangeMemberHPResponse& /*reply*/) override { ReceieveCallBack(_layerType, true, {_sent}); }

  // The number that the code was texted to, not the field as it stands when the reply comes: a number edited in the
  // meantime would have the code sent back with a number that it was never texted to.
  std::string _sent;
};

// The texted code, against a countdown.
class UIChangePhoneNumberPopUp::CertiryLayer final : public LayerBase {
 public:
  static constexpr int LIMIT_TIME = CodeCountdown::LIMIT_TIME;
  static constexpr char INPUT_FIELD[] = "InputField";
  static constexpr char SEND_BTN[] = "Send_Btn";
  static constexpr char TIME_TEXT[] = "Time_Text";

  explicit CertiryLayer(Ref<UIChangePhoneNumberPopUp> parentPopUp)
      : LayerBase(parentPopUp, CERTIRY_TYPE), _countdown(_gameObject->Child<Text>(TIME_TEXT)) {
    _gameObject->Child<Button>(SEND_BTN)->OnClick.Add(this, &CertiryLayer::Click);
  }

  void SetActive(bool active) override {
    LayerBase::SetActive(active);
    _countdown.Restart();
  }

  void SetData(const Data& data) override {
    if (!data.empty()) _userPhoneNo = data[0];
  }

  void Update() override {
    if (!_countdown.Update()) return;
    ShowNoticeOnTop("입력 시간을 초과 하였습니다.");
    _parentPopUp->ChangeLayer(PHONE_NUMBER_TYPE, {});
  }

 private:
  void Click() {
    const std::string code = Typed();
    if (code.empty()) return ShowNoticeOnTop("인증번호를 입력해 주세요");
    Send(_userPhoneNo, code);
  }

  // The kept load data and the player's record both follow: with the record left alone, the withdrawal popup would go
  // on showing the old number until the player data is next loaded. The record's setter puts the leading 0 back, so
  // it is given the number without one.
  void Received(const API::ChangeMemberHPResponse& reply) override {
    ShowNoticeOnTop("휴대폰 번호 변경 완료");
    ReceieveCallBack(_layerType, true, {});
    if (auto* loadData = KeptReplies::_loadingUnionJsonData()) loadData->myPage.myInfo.phone = reply.mb_hp;
    const size_t firstDigit = reply.mb_hp.find_first_not_of('0');
    PlayerInfo::GetInstnace()->SetPhoneNumber(firstDigit == std::string::npos ? "" : reply.mb_hp.substr(firstDigit));
  }

  CodeCountdown _countdown;
  std::string _userPhoneNo;
};

void UIChangePhoneNumberPopUp::Init() {
  _layerObject[0] = std::make_unique<PhoneNumberLayer>(this);
  _layerObject[1] = std::make_unique<CertiryLayer>(this);
  for (const auto& layer : _layerObject) layer->ReceieveCallBack = {this, &UIChangePhoneNumberPopUp::ReceieveCallBack};
  Child<Button>(BACK_BTN)->OnClick.Add(this, &UIChangePhoneNumberPopUp::Close);
}

void UIChangePhoneNumberPopUp::Show() {
  UIPopupBase::Show();
  ChangeLayer(PHONE_NUMBER_TYPE, {});
}

void UIChangePhoneNumberPopUp::HIde(bool fromEscapeKey) {
  UIPopupBase::HIde(fromEscapeKey);
  Param().parent = nullptr;
}

void UIChangePhoneNumberPopUp::Update() {
  if (_curLayerObject) _curLayerObject->Update();
}

void UIChangePhoneNumberPopUp::ChangeLayer(LAYER_TYPE layer, const Data& data) {
  for (const auto& each : _layerObject) each->SetActive(false);
  _layerType = layer;
  LayerBase& shown = *_layerObject.at(static_cast<size_t>(layer));
  shown.SetData(data);
  shown.SetActive(true);
  _curLayerObject = &shown;
}

void UIChangePhoneNumberPopUp::ReceieveCallBack(LAYER_TYPE layer, bool success, const Data& data) {
  if (!success) return;
  if (layer == PHONE_NUMBER_TYPE) return ChangeLayer(CERTIRY_TYPE, data);
  _layerType = MAX_TYPE;
  Close();
}

}  // namespace Trovi
