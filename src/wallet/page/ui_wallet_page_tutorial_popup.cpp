/*
 * Closes the wallet page's tutorial popup through the popup manager.
 */
#include "wallet/page/ui_wallet_page_tutorial_popup.h"

#include "core/popup/ui_popup_manager.h"

namespace Trovi {

void UIWalletPageTutorialPopUp::Finish() { HidePopup<UIWalletPageTutorialPopUp>(); }

}  // namespace Trovi
