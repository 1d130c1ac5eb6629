/*
 * Opens the wallet, staking, OTP, barcode and VIP popups through their own opening calls and
 * expects the back key to close each. The single test signs in, then hands a shared helper a table
 * that pairs a popup's name with the function that opens it, so covering one more popup takes one
 * more row.
 */
#include "support/app/back_key.h"

#include "core/popup/ui_popup_manager.h"
#include "support/app/app_test.h"
#include "wallet/page/ui_barcode_popup.h"
#include "wallet/page/ui_qrb_pay_barcode_popup.h"
#include "wallet/page/ui_wallet_deposit_popup.h"
#include "wallet/page/ui_wallet_info_popup.h"
#include "wallet/staking/ui_staking_info_popups.h"
#include "wallet/staking/ui_staking_join_popup.h"
#include "wallet/staking/ui_staking_main_popup.h"
#include "wallet/staking/ui_staking_withdraw_popup.h"
#include "wallet/vip/ui_vip_info_popup.h"
#include "wallet/wizards/exchange/ui_wallet_lp_exchange_popup.h"
#include "wallet/wizards/otp/ui_wallet_otp_setting_popup.h"
#include "wallet/wizards/withdraw/ui_wallet_withdraw_popup.h"

namespace Trovi {
namespace {

using STATUS_TYPE = API::GetWalletListResponse::STATUS_TYPE;

// A popup's own Show must put it on the back-key stack; one that skips that step is not closed by the key, which then
// reaches whatever lies below it.
TEST_F(AppTest, TheBackKeyClosesEachWalletPopup) {
  SignIn();
  // The lambdas capture nothing and run only when called, so building the table opens no popup.
  // The name is plain text that the compiler doesn't check against the type opened beside it, so
  // the two have to be kept equal by hand.
  ExpectTheBackKeyClosesEach(
      *this, {
                 {"UIWalletInfoPopUp", [] { UIWalletInfoPopUp::Open("QRB", STATUS_TYPE::IN_USE_TYPE, ""); }},
                 {"UIWalletWithDrawPopUp",
                  [] {
                    // The fields are set by name: C++ wants them in the order in which the struct
                    // declares them, and one left out takes its default. The count, the fee and
                    // the minimum are strings, not numbers.
                    ShowPopup<UIWalletWithDrawPopUp>({.TokenName = "QRB",
                                                      .TokenCount = "100",
                                                      .WithDrawCommisionSymbol = "QRB",
                                                      .WithDrawCommision = "1",
                                                      .MinimumWithDrawAmount = "10"});
                  }},
                 {"UIWalletLPExChangePopUp", [] { ShowPopup<UIWalletLPExChangePopUp>({.Symbol = "QRB"}); }},
                 {"UIWalletOTPSettingPopUp", [] { ShowPopup<UIWalletOTPSettingPopUp>(); }},
                 {"UIWalletDepositPopUp", [] { ShowPopup<UIWalletDepositPopUp>(); }},
                 {"UIBarcodePopUp", [] { UIBarcodePopUp::Open(); }},
                 {"UIQRBPayBarcodePopUp", [] { ShowPopup<UIQRBPayBarcodePopUp>({.CardType = 1}); }},
                 {"UIStakingMainPopUp", [] { ShowPopup<UIStakingMainPopUp>(); }},
                 {"UIStakingJoinPopUp", [] { ShowPopup<UIStakingJoinPopUp>(); }},
                 {"UIStakingWithDrawPopUp", [] { ShowPopup<UIStakingWithDrawPopUp>(); }},
                 {"UIStakingBenefitPopUp", [] { ShowPopup<UIStakingBenefitPopUp>(); }},
                 {"UIStakingTermsPopUp", [] { ShowPopup<UIStakingTermsPopUp>(); }},
                 {"UIVipInfoPopUp", [] { ShowPopup<UIVipInfoPopUp>(); }},
             });
}

}  // namespace
}  // namespace Trovi
