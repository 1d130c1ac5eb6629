#pragma once

#include "records/coupon.h"
#include "shop/boxes/box_opening.h"

namespace Trovi {

// Plays the draw of a raffled coupon that the opener has entered: the box opens on a win or a loss, with the coupon's
// logo on a win, and a win is followed by an advert. The opener has already applied the reply.
//
//   ShowPopup<UIEntryCouponResultPopUp>({.Response = reply});
class UIEntryCouponResultPopUp final : public UIBoxOpeningPopUp {
 public:
  struct UIEntryCouponResultPopUpParam : UIPopUpParameterBase {
    API::EntryCouponResponse Response;
  };
  static UIEntryCouponResultPopUpParam& Param() { return PerRun<UIEntryCouponResultPopUpParam>(); }

  using UIEntryCouponStateBase = UIBoxStateBase;
  using UIEntryCouponDropState = BoxDropState;
  using UIEntryCouponStayState = BoxStayState;
  using UIEntryCouponOpenState = BoxOpenState;
  using UIEntryCouponResultState = BoxResultState;

  static constexpr const char* TIMELINE_OPEN_SUCCESS_EFFECT = "OpenSuccessEffect";
  static constexpr const char* TIMELINE_OPEN_FAIL_EFFECT = "OpenFailEffect";
  static constexpr const char* PRESENT_SUCCESS_OPEN_EFFECT = BoxOpenState::PRESENT_BOX_OPEN;
  static constexpr const char* PRESENT_FAIL_OPEN_EFFECT = "Result_Lose";
  static constexpr double kLogoSeconds = 3;

  void Show(const UIEntryCouponResultPopUpParam& parameter);
  const API::EntryCouponResponse& Response() const { return _response; }

  // Only "success" wins: that is the one result for which the coupon is granted.
  bool Won() const override { return _response.entry_result == "success"; }
  void Opening(BoxOpenState& state) override;
  void BeforeClose() override;
  void CloseClick() override;
  bool EscapeClose() override { return false; }

 protected:
  void Init() override;

 private:
  API::EntryCouponResponse _response;
};

}  // namespace Trovi
