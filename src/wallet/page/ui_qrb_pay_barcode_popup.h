#pragma once

#include <map>
#include <string>

#include "core/popup/ui_popup_base.h"
#include "engine/base/subscription.h"
#include "engine/ui/recycling_list.h"
#include "net/images/held_picture.h"
#include "records/app_config.h"
#include "records/points.h"
#include "wallet/page/payment_barcode.h"

namespace engine {
class RawImage;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace Trovi {

class UIQRBPayBarcodePopUp;

// One partner store of the barcode's card: its logo, and what it does not take once it is selected.
class UIQRBPayEnableStoreCell final : public UIBase {
 public:
  using StoreData = API::GetAppConfigResponse::StoreData;

  void SetData(const StoreData& storeData, TexturePtr texture, UIQRBPayBarcodePopUp& parent, int dataIdx,
               Ref<ToggleGroup> toggleGroup);
  // Shows the logo when it is this store's; a failed download (no texture) shows the spinner.
  void SetTexture(const std::string& url, TexturePtr texture);
  void ClickStoreToggle(bool isOn);
  const StoreData& Store() const { return _storeData; }

 private:
  void Awake() override;

  Ref<SceneObject> _loadingObj;
  Ref<RawImage> _storeRawImg;
  Ref<Toggle> _toggle;
  Ref<UIQRBPayBarcodePopUp> _parent;
  StoreData _storeData;
  int _dataidx = 0;
};

// The one-time barcode that a member shows at a partner store's till, valid for three minutes, with the stores that
// take it. A pay page card opens it with its card type.
class UIQRBPayBarcodePopUp final : public UIPopupBase {
 public:
  static constexpr char TOTAL_BARCODE_TITLE[] = "QRB 통합 바코드";
  static constexpr char GS25_BARCODE_TITLE[] = "GS25 전용 바코드";
  static constexpr const char* LIMIT_TIME_MESSAGE = PaymentBarcode::LIMIT_TIME_TEXT;
  static constexpr const char* EXPIRED_MESSAGE = PaymentBarcode::EXPIRED_MESSAGE;
  static constexpr char BARCODE_LIMIT_WARNING_MESSAGE[] = "바코드 시간이 만료되었습니다.";
  static constexpr double MAX_BARCODE_ACTIVE_TIME = PaymentBarcode::MAX_BARCODE_ACTIVE_TIME;

  struct UIQRBPayBarcodePopUpParam : UIPopUpParameterBase {
    int CardType = 0;  // a QRBPayCardPanel::CardType
  };
  static UIQRBPayBarcodePopUpParam& Param() { return PerRun<UIQRBPayBarcodePopUpParam>(); }

  // The store list of the card shown.
  class EnableStoreScroller final : public Tracked, public ListSource {
   public:
    void Init(UIQRBPayBarcodePopUp& parent);
    void Show() { RefreshScroller(); }
    void RefreshScroller();
    void SetStoreTexture(const std::string& url, TexturePtr texture);

    int GetNumberOfCells(RecyclingList& list) override;
    float GetCellViewSize(RecyclingList& list, int dataIndex) override;
    Ref<Component> GetCellView(RecyclingList& list, int dataIndex) override;

   private:
    Ref<UIQRBPayBarcodePopUp> _parent;
    Ref<RecyclingList> _scroller;
    Ref<ToggleGroup> _toggleGroup;
    float _cellWidth = 0;
  };

  void Init() override;
  void Show(const UIQRBPayBarcodePopUpParam& parameter);

  void HideBarcodePopUp();
  void RefreshBarcode();
  void RequestBarcode(int type);
  void CompleteCreatePaymentBarcode(const API::CreatePaymentBarcodeResponse& response);
  void ErrorCreatePaymentBarcode(const std::string& error, const std::string& errorMsg);
  void CreateBarcode(PaymentBarcode barcode);
  void UpdateLPPoint();
  void RequestMyLeafletPoint();
  // The countdown runs on without a barcode.
  void ShowTestBarcode() { _countdown.Resume(); }
  void SetDetailInfo(const std::string& text);

  // The stores of this card, as the configuration lists them.
  const std::vector<API::GetAppConfigResponse::StoreData>& Stores() const;
  TexturePtr StoreTexture(const std::string& url) const;
  const BarcodeCountdown& Countdown() const { return _countdown; }
  const std::string& BarcodeNumber() const { return _barcodeNumber; }

 private:
  void Update() override;
  void DownloadStoreImg();
  void CompleteStoreImgDownload(const std::string& url, TexturePtr texture);
  void ChangeBarcodeTitleText(int type);
  void Expired();

  Ref<Text> _titleText;
  Ref<RawImage> _barcodeRawImg;
  Ref<Text> _qrbPointText;
  Ref<Text> _barcodeNumberText;
  Ref<Text> _barcodeLimitTimeText;
  Ref<Text> _usageGuideDescText;
  Ref<Text> _disableStoreText;
  Subscription _whileAlive;
  BarcodeCountdown _countdown;
  std::string _barcodeNumber;
  int _cardType = 0;
  std::map<std::string, HeldPicture> _storeImgDic;  // held until the popup goes, downloads and their callbacks too
  EnableStoreScroller _enableStoreScroller;
};

}  // namespace Trovi
