#include "wallet/page/registration.h"

#include "core/popup/ui_popup_manager.h"
#include "engine/scene/gallery.h"
#include "main/shell/ui_main_page_manager.h"
#include "wallet/page/ui_qrb_pay_barcode_popup.h"
#include "wallet/page/ui_qrb_pay_page.h"

namespace Trovi {
namespace {

using Stage = GalleryEntry::Stage;

void OpenPayPage() {
  if (const auto pages = UIMainPageManager::Instance()) pages->ChangeToggle(PAGE_TYPE::QRB_PAY_TYPE);
}

void OpenPayBarcode(int cardType) {
  auto& param = UIQRBPayBarcodePopUp::Param();
  param.CardType = cardType;
  ShowPopup<UIQRBPayBarcodePopUp>(param);
}

constexpr char kDamagedBarcode[] = R"({"result": "ok", "result_text": "", "barcode": "not a sealed number"})";

}  // namespace

void RegisterWalletPage() {
  RegisterComponents<UIQRBPayPage, UIQRBPayCardCell, UIQRBPayBarcodePopUp, UIQRBPayEnableStoreCell>();

  AddToGallery({"wallet/pay_page", OpenPayPage, Stage::Home, 2});
  AddToGallery({"wallet/pay_barcode", [] { OpenPayBarcode(0); }, Stage::SignedIn, 2});
  AddToGallery({"wallet/pay_barcode_gs25", [] { OpenPayBarcode(1); }, Stage::SignedIn, 2});
  AddToGallery({"wallet/pay_barcode_damaged", [] { OpenPayBarcode(0); }, Stage::SignedIn, 1,
                {{.command = "AI606", .reply = kDamagedBarcode}}});
}

}  // namespace Trovi
