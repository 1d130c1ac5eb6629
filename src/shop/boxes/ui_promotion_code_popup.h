#pragma once

#include "core/popup/ui_popup_base.h"
#include "records/points.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

namespace Trovi {

// Charges points with a promotion code, sent as typed; the server answers with the points added and the new balance.
// The point banner shows while it is open.
class UIPromotionCodePopUp final : public UIPopupBase {
 public:
  static constexpr const char* CAHRGE_COMPLETE_TEXT = "TP가 \n 충전되었습니다.";

  void Init() override;
  void Show();

 private:
  void OnDestroy() override;
  void RequestChargeLPointByCpCode();
  void CompleteChargeLpointByCpCode(const API::ChargeLpointByCpCodeResponse& response);

  Ref<InputField> _codeInputfiled;
  Ref<Button> _closeBtn;
  Ref<Button> _confirmBtn;
};

}  // namespace Trovi
