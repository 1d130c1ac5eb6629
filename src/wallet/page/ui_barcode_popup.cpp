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
  _barcodePanel = Child("BarcodePanel");
  _buttonPanel = Child("ButtonPanel");
  _promotionPanel = Child("PromotionPanel");
  _barcodeTexture = Child<RawImage>("Barcode_Img");
  _barcodeTitle = _barcodePanel->Child<Text>("Title_Text");
  _barcodeNumberText = _barcodePanel->Child<Text>("BarcodeNumber_Text");
  _timerText = _barcodePanel->Child<Text>("Timer_Text");
  _promotionInputField = _promotionPanel->Child<InputField>("PromotionCode_InputField");
  _lpPointText = Child<Text>("LPPoint_Text");
  _whileAlive.Add(PlayerInfo::GetInstnace()->ChangeValueCallBack, this, &UIBarcodePopUp::SetLPPoint);

  Child<Button>("CommonBarcode_Btn")->OnClick.Add(this, [this] { RequestBarcode(BARCODE_TYPE::Common); });
  Child<Button>("Gs25Barcode_Btn")->OnClick.Add(this, [this] { RequestBarcode(BARCODE_TYPE::GS25); });
  Child<Button>("Exit_Btn")->OnClick.Add([] { HidePopup<UIBarcodePopUp>(); });
  _barcodePanel->Child<Button>("BarcodeClose_Btn")->OnClick.Add(this, &UIBarcodePopUp::HideBarcode);
  _promotionPanel->Child<Button>("PromotionClose_Btn")->OnClick.Add(this, &UIBarcodePopUp::HideQRBGiftCard);
  Child<Button>("QRBGiftCard_Btn")->OnClick.Add(this, &UIBarcodePopUp::ShowQRBGiftCard);
  Child<Button>("ShowAvailableStore_Btn")->OnClick.Add([] {
    platform::OpenWebPage(Use<Configuration>().Link("partner_stores_host") + STORE_LIST_PAGE);
  });
  _promotionPanel->Child<Button>("Confirm_Btn")->OnClick.Add(this, &UIBarcodePopUp::RequestChargeLPointByCpCode);

  _barcodePanel->SetActive(false);
  _buttonPanel->SetActive(false);
  _promotionPanel->SetActive(false);
}

void UIBarcodePopUp::Show(const UIBarcodePopUpParam& parameter) {
  UIPopupBase::Show();
  _buttonType = parameter.ButtonType;
  SetLPPoint();
  const std::string& notice = GlobalConfig::GetInstance()->BarcodePopupWarningMsg;
  _buttonPanel->Child<Text>("Warning_Text")->SetPlainText(notice);
  _promotionPanel->Child<Text>("Warning_Text")->SetPlainText(notice);
  _buttonPanel->SetActive(true);
  _promotionPanel->SetActive(false);
}

void UIBarcodePopUp::SetLPPoint() {
  _lpPointText->SetPlainText(BalanceText(PlayerInfo::GetInstnace()->_i_haveLeafletPoint()) + " LP");
}

void UIBarcodePopUp::RequestBarcode(BARCODE_TYPE type) {
  _barcodeTitle->SetPlainText(type == BARCODE_TYPE::GS25 ? GS25_BARCODE_TITLE : QRB_BARCODE_TITLE);
  auto& api = GetApi<API::CreatePaymentBarcode>();
  api.RequestData().shop_type = static_cast<uint8_t>(type);
  api.CompleteMsg = {this, &UIBarcodePopUp::CompleteCreatePaymentBarcode};
  // The command shows no notice of its own: without this a refused barcode would leave the tap unanswered.
  api.ErrorMsg = {this, [](const std::string& /*error*/, const std::string& message) { ShowNoticeOnTop(message); }};
  api.Request();
}

// Every new barcode has its full three minutes, also one asked for while another is shown: on the old one's time a
// fresh barcode would be called expired while the server still takes it.
void UIBarcodePopUp::CompleteCreatePaymentBarcode(const API::CreatePaymentBarcodeResponse& response) {
  std::optional<PaymentBarcode> barcode = PaymentBarcode::Read(response.barcode);
  if (!barcode) {  // a damaged barcode would otherwise throw, leaving the tap unanswered
    HideBarcode();
    return ShowNoticeOnTop(PaymentBarcode::DAMAGED_MESSAGE);
  }
  _barcodeNumber = barcode->number;
  _barcodeNumberText->SetPlainText(_barcodeNumber);
  _barcodeTexture->SetTexture(std::move(barcode->picture));
  ShowBarcode();
}

void UIBarcodePopUp::ShowBarcode() {
  _barcodePanel->SetActive(true);
  _countdown.Restart();
}

void UIBarcodePopUp::HideBarcode() {
  _barcodePanel->SetActive(false);
  _countdown.Stop();
  GetApi<API::GetMyLeafletPoint>().Request();
}

void UIBarcodePopUp::Update() {
  if (!_countdown.IsRunning()) return;
  if (_countdown.Tick(Time::UnscaledDelta())) return Expired();
  _timerText->SetPlainText(PaymentBarcode::TimeLeftText(_countdown.SecondsLeft()));
}

// No balance is asked for here: only closing the barcode asks.
void UIBarcodePopUp::Expired() {
  _timerText->SetPlainText(PaymentBarcode::EXPIRED_MESSAGE);
  ShowNoticeOnTop(BARCODE_LIMIT_WARNING_MESSAGE, {this, [this] { _barcodePanel->SetActive(false); }});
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
  ShowNoticeOnTop(response.charged_leaflet_point + CAHRGE_COMPLETE_TEXT, {this, &UIBarcodePopUp::HideQRBGiftCard});
  const std::optional<uint64_t> balance = ParseInt<uint64_t>(response.my_leaflet_point);
  if (!balance) return Log::Warning("A point balance that is no number: " + response.my_leaflet_point);
  PlayerInfo::GetInstnace()->SetHaveLeafletPoint(*balance);
}

}  // namespace Trovi
