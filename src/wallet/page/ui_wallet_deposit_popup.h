#pragma once

#include "core/popup/ui_popup_base.h"

namespace engine {
class Text;
}  // namespace engine

namespace Trovi {

// The member's wallet address as the address to deposit tokens to, to copy or to share.
class UIWalletDepositPopUp final : public UIPopupBase {
 public:
  static constexpr char CLOSE_BTN[] = "Close_Btn";
  static constexpr char ADDRESSBACK_IMG[] = "AddressBack_Img";
  static constexpr char COPY_BTN[] = "Copy_Btn";  // inside ADDRESSBACK_IMG
  static constexpr char ADDRESSCOPY_BTN[] = "AddressCopy_Btn";
  static constexpr char ADDRESSEXPORT_BTN[] = "AddressExport_Btn";
  static constexpr char COPIED_MESSAGE[] = "클립 보드에 복사 되었습니다 !";
  static constexpr char SHARE_TITLE[] = "지갑 주소 내보내기";

  void Init() override;
  void Show();
  void CloseClick();
  void CopyClick();
  void ExportClick();

 private:
  Ref<Text> _address;
};

}  // namespace Trovi
