#include "wallet/page/ui_barcode_popup.h"

#include "api/points.h"
#include "core/config/global_config.h"
#include "core/player/player_info.h"
#include "core/popup/notices.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "net/command/web_net_manager.h"
#include "platform/addresses.h"
#include "platform/configuration.h"
#include "wallet/page/wallet_amounts.h"

namespace Trovi {
void UIBarcodePopUp::Open() {
  auto& param = Param();
  param.ButtonType = static_cast<int>(BUTTON_TYPE::UsingBarcode);
  ShowPopup<UIBarcodePopUp>(param);
}

void UIBarcodePopUp::Init() {
  _barcodePanel = Child(BARCODE_PANEL);
  _buttonPanel = Child(BUTTON_PANEL);
  _promotionPanel = Child(PROMOTION_PANEL);
  _barcodeTexture = Child<RawImage>(BARCODE_IMG);
  _barcodeTitle = _barcodePanel->Child<Text>(TITLE_TEXT);
  _barcodeNumberText = _barcodePanel->Child<Text>(BARCODE_NUMBER_TEXT);
  _timerText = _barcodePanel->Child<Text>(TIMER_TEXT);
  _promotionInputField = _promotionPanel->Child<InputField>(PROMOTION_INPUTFIELD);
  _lpPointText = Child<Text>(LPPOINT_TEXT);
  _warningText = _buttonPanel->Child<Text>(WARNING_TEXT);
  _promotionWaringText = _promotionPanel->Child<Text>(WARNING_TEXT);
  _whileAlive.Add(PlayerInfo::GetInstnace()->ChangeValueCallBack, this, &UIBarcodePopUp::SetLPPoint);

  Child<Button>(COMMON_BARCODE_BUTTON)->OnClick.Add(this, [this] { RequestBarcode(BARCODE_TYPE::Common); });
  Child<Button>(GS25_BARCODE_BUTTON)->OnClick.Add(this, [this] { RequestBarcode(BARCODE_TYPE::GS25); });
  Child<Button>(EXIT_BUTTON)->OnClick.Add([] { HidePopup<UIBarcodePopUp>(); });
  _barcodePanel->Child<Button>(BARCODE_CLOSE_BUTTON)->OnClick.Add(this, &UIBarcodePopUp::HideBarcode);
  _promotionPanel->Child<Button>(PROMOTION_CLOSE_BUTTON)->OnClick.Add(this, &UIBarcodePopUp::HideQRBGiftCard);
  Child<Button>(QRB_GIFT_CARD_BUTTON)->OnClick.Add(this, &UIBarcodePopUp::ShowQRBGiftCard);
  Child<Button>(SHOW_AVAILABLE_STORE_BUTTON)->OnClick.Add([] {
    platform::OpenWebPage(Use<Configuration>().Link("partner_stores_host") + STORE_LIST_PAGE);
  });
  _promotionPanel->Child<Button>(PROMOTION_COMFIRM_BUTTON)
      ->OnClick.Add(this, &UIBarcodePopUp::RequestChargeLPointByCpCode);

  _barcodePanel->SetActive(false);
  _buttonPanel->SetActive(false);
  _promotionPanel->SetActive(false);
}

void UIBarcodePopUp::Show(const UIBarcodePopUpParam& parameter) {
  UIPopupBase::Show();
  _buttonType = parameter.ButtonType;
  SetLPPoint();
  const std::string& notice = GlobalConfig::GetInstance()->BarcodePopupWarningMsg;
  _warningText->SetPlainText(notice);
  _promotionWaringText->SetPlainText(notice);
  _buttonPanel->SetActive(true);
  _promotionPanel->SetActive(false);
}

void UIBarcodePopUp::SetLPPoint() {
  _lpPointText->SetPlainText(BalanceText(PlayerInfo::GetInstnace()->_i_haveLeafletPoint()) + " LP");
}

void UIBarcodePopUp::RequestBarcode(BARCODE_TYPE type) {
  ChangeBarcodeTitleText(type);
  auto& api = GetApi<API::CreatePaymentBarcode>();
  api.RequestData().shop_type = static_cast<uint8_t>(type);
  api.CompleteMsg = {this, &UIBarcodePopUp::CompleteCreatePaymentBarcode};
  // The command shows no notice of its own: without this a refused barcode would leave the tap unanswered.
  api.ErrorMsg = {this, [](const std::string& /*error*/, const std::string& message) { ShowNotice(message); }};
  api.Request();
}

void UIBarcodePopUp::ChangeBarcodeTitleText(BARCODE_TYPE type) {
  const auto index = static_cast<size_t>(type) - 1;
  if (index < _barcodeTitleTextArray.size()) _barcodeTitle->SetPlainText(_barcodeTitleTextArray[index]);
}

void UIBarcodePopUp::CompleteCreatePaymentBarcode(const API::CreatePaymentBarcodeResponse& response) {
  _barcode = response.barcode;
  // A damaged barcode would otherwise throw, leaving the tap unanswered. The panel closes: its title already names the
  // barcode asked for, and would stand over the one shown before.
  if (!CreateBarcode()) {
    HideBarcode();
    return ShowNoticeOnTop(PaymentBarcode::DAMAGED_MESSAGE);
  }
  ShowBarcode();
}

bool UIBarcodePopUp::CreateBarcode() {
  std::optional<PaymentBarcode> barcode = PaymentBarcode::Read(_barcode);
  if (!barcode) return false;
  _barcodeNumber = barcode->number;
  _barcodeNumberText->SetPlainText(_barcodeNumber);
  _barcodeTexture->SetTexture(std::move(barcode->picture));
  return true;
}

// The countdown runs on from the time left, which closing the barcode and its expiry each set to three minutes.
void UIBarcodePopUp::ShowBarcode() {
  _barcodePanel->SetActive(true);
  _countdown.Resume();
}

void UIBarcodePopUp::HideBarcode() {
  _barcodePanel->SetActive(false);
  _countdown.Stop();
  RequestMyLeafletPoint();
}

// Its reply sets the balance, which the player change event brings here.
void UIBarcodePopUp::RequestMyLeafletPoint() { GetApi<API::GetMyLeafletPoint>().Request(); }

void UIBarcodePopUp::Update() {
  if (!_countdown.IsRunning()) return;
  if (_countdown.Tick(Time::UnscaledDelta())) return Expired();
  _timerText->SetPlainText(PaymentBarcode::TimeLeftText(_countdown.SecondsLeft()));
}

// No balance is asked for here: only closing the barcode asks.
void UIBarcodePopUp::Expired() {
  _timerText->SetPlainText(PaymentBarcode::EXPIRED_MESSAGE);
  ShowNotice(BARCODE_LIMIT_WARNING_MESSAGE, {this, [this] { _barcodePanel->SetActive(false); }});
}

void UIBarcodePopUp::ShowQRBGiftCard() { _promotionPanel->SetActive(true); }

void UIBarcodePopUp::HideQRBGiftCard() { _promotionPanel->SetActive(false); }

// The code goes as typed: the form escapes it once, so "&" or "=" in it stay part of the code.
void UIBarcodePopUp::RequestChargeLPointByCpCode() {
  auto& api = GetApi<API::ChargeLpointByCpCode>();
  api.RequestData().code = _promotionInputField->Text();
  api.CompleteMsg = {this, &UIBarcodePopUp::CompleteChargeLpointByCpCode};
  api.Request();
}

void UIBarcodePopUp::CompleteChargeLpointByCpCode(const API::ChargeLpointByCpCodeResponse& response) {
  ShowNotice(response.charged_leaflet_point + CAHRGE_COMPLETE_TEXT, {this, &UIBarcodePopUp::HideQRBGiftCard});
  // A balance that is no number would throw out of the reply; the balance shown stays as it was.
  const std::optional<uint64_t> balance = ParseInt<uint64_t>(response.my_leaflet_point);
  if (!balance) return Log::Warning("A point balance that is no number: " + response.my_leaflet_point);
  PlayerInfo::GetInstnace()->SetHaveLeafletPoint(*balance);
}

}  // namespace Trovi
