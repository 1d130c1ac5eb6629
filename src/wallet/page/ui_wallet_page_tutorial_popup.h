#pragma once

#include "main/older/tutorial/tutorial_popups.h"

namespace Trovi {

// A series of pictures about the wallet page, one a tap, numbered from 1 until one is missing; the back key does not
// close it, and the last tap records that it was seen. The counter goes on from where it stopped, also when the popup
// is shown again.
class UIWalletPageTutorialPopUp final : public NumberedPicturesPopUp {
 public:
  static constexpr char KEY[] = "WALLET_PAGE_TUTORIAL";
  static constexpr char IMAGE_PATH[] = "UIWalletPageTutorialPopUp/";

  UIWalletPageTutorialPopUp() : NumberedPicturesPopUp(KEY, IMAGE_PATH) {}

 private:
  void Finish() override;
};

}  // namespace Trovi
