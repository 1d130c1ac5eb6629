/*
 * Declares the popup that confirms credited points: its record, the child names it looks up and
 * the message patterns that Show fills.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/popup/ui_popup_base.h"

namespace engine {
class Text;
}  // namespace engine

namespace Trovi {

// Confirms the points that an advertiser's offer has credited.
//
//   ShowPopup<UIADSavingPopUp>({.Point = 300, .AdName = "동네 가게 앱"});
class UIADSavingPopUp final : public UIPopupBase {
 public:
  struct UIADSavingPopUpParam : UIPopUpParameterBase {
    uint64_t Point = 0;
    std::string AdName;
  };
  static UIADSavingPopUpParam& Param() { return PerRun<UIADSavingPopUpParam>(); }

  // These names must match the children of the popup's layout, since Init finds the texts and
  // buttons by them.
  static constexpr const char* OK_BTN = "OK_Btn";
  static constexpr const char* CLOSE_BTN = "Close_Btn";
  static constexpr const char* LP_SAVING_TEXT = "LPSaving_Text";
  static constexpr const char* DESC_TEXT = "Desc_Text";
  // {0} takes Point here and AdName in DESC_MSG.
  static constexpr const char* LP_POINT = "{0}TP가 적립되었습니다";
  static constexpr const char* DESC_MSG = "광고 보상| {0}";

  void Init() override;
  void Show(const UIADSavingPopUpParam& parameter);

 private:
  void CloseClick() { Close(); }

  Ref<Text> _lvSaving;
  Ref<Text> _desc;
};

}  // namespace Trovi
