#include "wallet/page/ui_qrb_pay_barcode_popup.h"

#include "api/points.h"
#include "core/config/global_config.h"
#include "core/path_manager.h"
#include "core/player/player_info.h"
#include "core/popup/notices.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "net/command/web_net_manager.h"
#include "wallet/page/wallet_amounts.h"

namespace Trovi {
namespace {

using StoreData = API::GetAppConfigResponse::StoreData;

const std::string kStoreCell = PathManager::UI_MAINPAGE_CELL_PREAFAB_PATH + "UIQRBPayEnableStoreCell";
constexpr const char* _barcodeTitleTextArray[] = {UIQRBPayBarcodePopUp::TOTAL_BARCODE_TITLE,
                                                  UIQRBPayBarcodePopUp::GS25_BARCODE_TITLE};
constexpr int kTotal = 0;
constexpr int kGS25 = 1;

}  // namespace

void UIQRBPayEnableStoreCell::Awake() {
  _loadingObj = Child("Loading_Obj");
  _storeRawImg = Child<RawImage>("Store_RawImg");
  _toggle = GetComponent<Toggle>();
  _toggle->OnValueChanged.Add(this, &UIQRBPayEnableStoreCell::ClickStoreToggle);
  _loadingObj->SetActive(true);
}

void UIQRBPayEnableStoreCell::SetData(const StoreData& storeData, TexturePtr texture, UIQRBPayBarcodePopUp& parent,
                                      int dataIdx, Ref<ToggleGroup> toggleGroup) {
  _toggle->SetGroup(std::move(toggleGroup));
  _dataidx = dataIdx;
  _storeData = storeData;
  _parent = &parent;
  _storeRawImg->SetTexture(texture);  // also without one: a recycled cell would show the last store's logo
  _loadingObj->SetActive(texture == nullptr);
  if (dataIdx == 0) _toggle->SetIsOn(true);
}

void UIQRBPayEnableStoreCell::SetTexture(const std::string& url, TexturePtr texture) {
  if (!_storeRawImg || url != _storeData.image_name) return;
  _loadingObj->SetActive(texture == nullptr);
  if (texture) _storeRawImg->SetTexture(std::move(texture));
}

void UIQRBPayEnableStoreCell::ClickStoreToggle(bool isOn) {
  if (isOn && _parent) _parent->SetDetailInfo(_storeData.impossible_datas);
}

void UIQRBPayBarcodePopUp::EnableStoreScroller::Init(UIQRBPayBarcodePopUp& parent) {
  _parent = &parent;
  _scroller = parent.Child<RecyclingList>("EnableStore_List");
  _toggleGroup = parent.Child<ToggleGroup>("EnableStore_Group");
  _cellWidth = RecyclingList::TemplateSize(kStoreCell).x;
  _scroller->SetSource(this);
}

void UIQRBPayBarcodePopUp::EnableStoreScroller::RefreshScroller() {
  _scroller->Reload();
  _scroller->JumpTo(0, {.view = 0.01f, .cell = 0.01f});
}

void UIQRBPayBarcodePopUp::EnableStoreScroller::SetStoreTexture(const std::string& url, TexturePtr texture) {
  for (const auto& cell : _scroller->VisibleCells<UIQRBPayEnableStoreCell>()) cell->SetTexture(url, texture);
}

int UIQRBPayBarcodePopUp::EnableStoreScroller::GetNumberOfCells(RecyclingList& /*list*/) {
  return static_cast<int>(_parent->Stores().size());
}

float UIQRBPayBarcodePopUp::EnableStoreScroller::GetCellViewSize(RecyclingList& /*list*/, int /*dataIndex*/) {
  return _cellWidth;
}

Ref<Component> UIQRBPayBarcodePopUp::EnableStoreScroller::GetCellView(RecyclingList& list, int dataIndex) {
  const StoreData& store = _parent->Stores().at(static_cast<size_t>(dataIndex));
  const auto cell = list.TakeCell<UIQRBPayEnableStoreCell>(kStoreCell);
  cell->SetData(store, _parent->StoreTexture(store.image_name), *_parent, dataIndex, _toggleGroup);
  return cell;
}

void UIQRBPayBarcodePopUp::Init() {
  _titleText = Child<Text>("Title_Text");
  _barcodeRawImg = Child<RawImage>("Barcode_RawImg");
  _qrbPointText = Child<Text>("QRBPoint_Text");
  _barcodeNumberText = Child<Text>("BarcodeNumber_Text");
  _barcodeLimitTimeText = Child<Text>("BarcodeLimitTime_Text");
  _usageGuideDescText = Child<Text>("UsageGuideDesc_Text");
  _disableStoreText = Child<Text>("DisableStore_Text");
  Child<Button>("Back_Btn")->OnClick.Add(this, &UIQRBPayBarcodePopUp::HideBarcodePopUp);
  Child<Button>("Refresh_Btn")->OnClick.Add(this, &UIQRBPayBarcodePopUp::RefreshBarcode);
  _whileAlive.Add(PlayerInfo::GetInstnace()->ChangeValueCallBack, this, &UIQRBPayBarcodePopUp::UpdateLPPoint);
  _enableStoreScroller.Init(*this);
}

void UIQRBPayBarcodePopUp::Show(const UIQRBPayBarcodePopUpParam& parameter) {
  UIPopupBase::Show();
  _cardType = parameter.CardType;
  // Here and in the store list: before the configuration has come it is null, and reading it would crash the app.
  const auto config = GlobalConfig::GetInstance()->Config;
  _usageGuideDescText->SetPlainText(config ? config->using_help : "");
  UpdateLPPoint();
  DownloadStoreImg();
  ChangeBarcodeTitleText(_cardType);
  RequestBarcode(_cardType);
  _enableStoreScroller.RefreshScroller();
}

const std::vector<StoreData>& UIQRBPayBarcodePopUp::Stores() const {
  static const std::vector<StoreData> kNone;
  const auto config = GlobalConfig::GetInstance()->Config;
  if (!config) return kNone;
  return _cardType == kGS25 ? config->barcode_store_datas.gs_datas : config->barcode_store_datas.all_datas;
}

TexturePtr UIQRBPayBarcodePopUp::StoreTexture(const std::string& url) const {
  const auto held = _storeImgDic.find(url);
  return held == _storeImgDic.end() ? nullptr : held->second.GetTexture();
}

void UIQRBPayBarcodePopUp::UpdateLPPoint() {
  _qrbPointText->SetPlainText(BalanceText(PlayerInfo::GetInstnace()->_i_haveLeafletPoint()) + " TP");
}

void UIQRBPayBarcodePopUp::DownloadStoreImg() {
  if (_cardType != kTotal && _cardType != kGS25) return;
  for (const StoreData& store : Stores()) {
    const std::string url = store.image_name;
    // A logo two stores share is asked for once: a second ask would take a cache reference that its one entry never
    // gives back.
    if (_storeImgDic.contains(url)) continue;
    _storeImgDic[url].Load(url, {this, [this, url](TexturePtr texture) { CompleteStoreImgDownload(url, texture); }});
  }
}

void UIQRBPayBarcodePopUp::CompleteStoreImgDownload(const std::string& url, TexturePtr texture) {
  _enableStoreScroller.SetStoreTexture(url, std::move(texture));
}

// A card type past the two titles takes the first: indexing past them would end the opening before the barcode is
// asked for.
void UIQRBPayBarcodePopUp::ChangeBarcodeTitleText(int type) {
  _titleText->SetPlainText(type == kGS25 ? _barcodeTitleTextArray[1] : _barcodeTitleTextArray[0]);
}

void UIQRBPayBarcodePopUp::RequestBarcode(int type) {
  auto& api = GetApi<API::CreatePaymentBarcode>();
  api.RequestData().shop_type = static_cast<uint8_t>(type + 1);
  api.CompleteMsg = {this, &UIQRBPayBarcodePopUp::CompleteCreatePaymentBarcode};
  api.ErrorMsg = {this, &UIQRBPayBarcodePopUp::ErrorCreatePaymentBarcode};
  api.Request();
}

// A barcode that does not decipher would stop this reply half-way, leaving the barcode it was to replace on screen
// with its countdown stopped and no word why: it is never drawn, the old one goes, and a notice says so.
void UIQRBPayBarcodePopUp::CompleteCreatePaymentBarcode(const API::CreatePaymentBarcodeResponse& response) {
  std::optional<PaymentBarcode> barcode = PaymentBarcode::Read(response.barcode);
  if (!barcode) {
    _countdown.Stop();
    _barcodeNumber.clear();
    _barcodeNumberText->SetPlainText("");
    _barcodeRawImg->SetTexture(nullptr);
    return ShowNotice(PaymentBarcode::DAMAGED_MESSAGE);
  }
  _barcodeNumber = barcode->number;
  _barcodeNumberText->SetPlainText(_barcodeNumber);
  CreateBarcode(std::move(*barcode));
}

// The countdown runs on from the time left, which opening, a refresh and an expiry each set to the full three minutes.
void UIQRBPayBarcodePopUp::CreateBarcode(PaymentBarcode barcode) {
  _barcodeRawImg->SetTexture(std::move(barcode.picture));
  _countdown.Resume();
}

void UIQRBPayBarcodePopUp::ErrorCreatePaymentBarcode(const std::string& /*error*/, const std::string& errorMsg) {
  ShowNotice(errorMsg, Action::Unowned([] {
               if (const auto manager = UIPopupManager::Instance()) manager->HideAll();
             }));
}

void UIQRBPayBarcodePopUp::Update() {
  if (!_countdown.IsRunning()) return;
  if (_countdown.Tick(Time::UnscaledDelta())) return Expired();
  _barcodeLimitTimeText->SetPlainText(PaymentBarcode::TimeLeftText(_countdown.SecondsLeft()));
}

void UIQRBPayBarcodePopUp::Expired() {
  _barcodeLimitTimeText->SetPlainText(EXPIRED_MESSAGE);
  ShowNotice(BARCODE_LIMIT_WARNING_MESSAGE, {this, &UIQRBPayBarcodePopUp::HideBarcodePopUp});
}

// The old barcode and its last time stay on screen until the new one comes.
void UIQRBPayBarcodePopUp::RefreshBarcode() {
  _countdown.Stop();
  RequestBarcode(_cardType);
}

void UIQRBPayBarcodePopUp::HideBarcodePopUp() {
  RequestMyLeafletPoint();
  HidePopup<UIQRBPayBarcodePopUp>();
}

void UIQRBPayBarcodePopUp::RequestMyLeafletPoint() { GetApi<API::GetMyLeafletPoint>().Request(); }

void UIQRBPayBarcodePopUp::SetDetailInfo(const std::string& text) { _disableStoreText->SetPlainText(text); }

}  // namespace Trovi
