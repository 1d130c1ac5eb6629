#pragma once

#include <cstdint>

#include "records/random_box.h"
#include "shop/boxes/box_opening.h"

namespace Trovi {

// Opens the day's random box: asks the server for the prize while the box falls, and shows it as the box bursts.
//
//   UIRandomBoxOpenPopUp::Param().BoxID = RandomBoxManager::Instance()->ID();
//   ShowPopup<UIRandomBoxOpenPopUp>(UIRandomBoxOpenPopUp::Param());
class UIRandomBoxOpenPopUp final : public UIBoxOpeningPopUp {
 public:
  struct UIRandomBoxOpenPopUpParam : UIPopUpParameterBase {
    uint64_t BoxID = 0;
  };
  static UIRandomBoxOpenPopUpParam& Param() { return PerRun<UIRandomBoxOpenPopUpParam>(); }

  using UIRandomBoxStateBase = UIBoxStateBase;
  using UIRandomBoxDropState = BoxDropState;
  using UIRandomBoxStayState = BoxStayState;
  using UIRandomBoxOpenState = BoxOpenState;
  using UIRandomBoxResultState = BoxResultState;

  void Show(const UIRandomBoxOpenPopUpParam& parameter);
  const API::OpenRandomBoxResponse& Response() const { return _response; }

  // Only a negative point with no token and no coupon is an empty box; a point of 0 is a prize of nothing.
  bool Won() const override;
  void ShowPrize(Ref<Text> itemMsg) override;
  void CloseClick() override;

 private:
  void RequestRandomBox();
  void CompleteOpenRandomBox(const API::OpenRandomBoxResponse& response);
  void ErrorOpenRandomBox(const std::string& error, const std::string& errorMsg);
  // A refused, lost or unreadable reply closes the box once, whichever of them told it.
  void EndWithoutBox();

  API::OpenRandomBoxResponse _response;
  uint64_t _boxId = 0;
  bool _ended = false;
};

}  // namespace Trovi
