#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/popup/ui_popup_base.h"
#include "engine/base/subscription.h"
#include "records/points.h"
#include "wallet/page/payment_barcode.h"

namespace engine {
class InputField;
class RawImage;
class Text;
}  // namespace engine

namespace Trovi {

// The older payment barcode: a barcode for every partner store or for the convenience stores, valid for three
// minutes, and a promotion code that charges points. The wallet page and a banner of the spread feed open it.
class UIBarcodePopUp final : public UIPopupBase {
 public:
  enum class BARCODE_TYPE { None, Common, GS25, MAX };
  enum class BUTTON_TYPE { QRBGiftCard, UsingBarcode };

  static constexpr char BARCODE_LIMIT_WARNING_MESSAGE[] =
      "바코드가 만료되었습니다.\n<color=#FFD400>사용하기</color> 버튼을 다시 터치해주세요.";
  static constexpr char CAHRGE_COMPLETE_TEXT[] = "TP가 \n 충전되었습니다.";
  static constexpr char QRB_BARCODE_TITLE[] = "QRB 통합바코드";
  static constexpr char GS25_BARCODE_TITLE[] = "GS25 전용바코드";
  // The partner-store list, on the host that the configuration names.
  static constexpr char STORE_LIST_PAGE[] = "/app/store_list.html";

  static constexpr char EXIT_BUTTON[] = "Exit_Btn";
  static constexpr char BARCODE_IMG[] = "Barcode_Img";
  static constexpr char TITLE_TEXT[] = "Title_Text";  // under BARCODE_PANEL
  static constexpr char COMMON_BARCODE_BUTTON[] = "CommonBarcode_Btn";
  static constexpr char GS25_BARCODE_BUTTON[] = "Gs25Barcode_Btn";
  static constexpr char BARCODE_PANEL[] = "BarcodePanel";
  static constexpr char BUTTON_PANEL[] = "ButtonPanel";
  static constexpr char PROMOTION_PANEL[] = "PromotionPanel";
  static constexpr char BARCODE_CLOSE_BUTTON[] = "BarcodeClose_Btn";          // under BARCODE_PANEL
  static constexpr char PROMOTION_CLOSE_BUTTON[] = "PromotionClose_Btn";      // under PROMOTION_PANEL
  static constexpr char PROMOTION_INPUTFIELD[] = "PromotionCode_InputField";  // under PROMOTION_PANEL
  static constexpr char LPPOINT_TEXT[] = "LPPoint_Text";
  static constexpr char QRB_GIFT_CARD_BUTTON[] = "QRBGiftCard_Btn";
  static constexpr char SHOW_AVAILABLE_STORE_BUTTON[] = "ShowAvailableStore_Btn";
  static constexpr char PROMOTION_COMFIRM_BUTTON[] = "Confirm_Btn";    // under PROMOTION_PANEL
  static constexpr char BARCODE_NUMBER_TEXT[] = "BarcodeNumber_Text";  // under BARCODE_PANEL
  static constexpr char WARNING_TEXT[] = "Warning_Text";               // under BUTTON_PANEL and PROMOTION_PANEL
  static constexpr char TIMER_TEXT[] = "Timer_Text";                   // under BARCODE_PANEL

  struct UIBarcodePopUpParam : UIPopUpParameterBase {
    int ButtonType = static_cast<int>(BUTTON_TYPE::UsingBarcode);
  };
  static UIBarcodePopUpParam& Param() { return PerRun<UIBarcodePopUpParam>(); }

  // Opens it as every door does.
  static void Open();

  void Init() override;
  void Show(const UIBarcodePopUpParam& parameter);
  void SetLPPoint();
  void RequestBarcode(BARCODE_TYPE type);
  void ChangeBarcodeTitleText(BARCODE_TYPE type);
  void CompleteCreatePaymentBarcode(const API::CreatePaymentBarcodeResponse& response);
  // Draws the last reply's barcode; false, and nothing shown, when it does not decipher or draw.
  bool CreateBarcode();
  void ShowBarcode();
  void HideBarcode();
  void RequestMyLeafletPoint();
  void ShowQRBGiftCard();
  void HideQRBGiftCard();
  void RequestChargeLPointByCpCode();
  void CompleteChargeLpointByCpCode(const API::ChargeLpointByCpCodeResponse& response);

  const std::string& BarcodeNumber() const { return _barcodeNumber; }

 private:
  void Update() override;
  void Expired();

  Ref<RawImage> _barcodeTexture;
  std::string _barcode;  // the last reply's, still enciphered
  Ref<Text> _barcodeNumberText;
  Ref<Text> _barcodeTitle;
  Ref<Text> _lpPointText;
  Ref<Text> _timerText;
  Ref<Text> _warningText;
  Ref<Text> _promotionWaringText;
  Ref<SceneObject> _barcodePanel;
  Ref<SceneObject> _buttonPanel;
  Ref<SceneObject> _promotionPanel;
  Ref<InputField> _promotionInputField;
  Subscription _whileAlive;
  BarcodeCountdown _countdown;
  std::string _barcodeNumber;
  int _buttonType = 0;
  const std::array<std::string_view, 2> _barcodeTitleTextArray{QRB_BARCODE_TITLE, GS25_BARCODE_TITLE};
};

}  // namespace Trovi
