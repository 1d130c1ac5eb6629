/*
 * Declares two read-only popups, one that turns the pages of the grades and one that shows the
 * terms.
 */
#pragma once

#include <cstdint>

#include "core/popup/ui_popup_base.h"

namespace engine {
class Text;
}  // namespace engine

namespace Trovi {

// Pages through what every staking grade gives.
class UIStakingBenefitPopUp final : public UIPopupBase {
 public:
  void Init() override;
  void Show();

  void SetGrade(uint64_t serialNo);
  // Neither click checks the range: SetGrade hides the previous button at grade 1 and the next
  // button at the last row.
  void PrevClick() { SetGrade(_curSerialNo - 1); }
  void NextClick() { SetGrade(_curSerialNo + 1); }
  void CloseClick() { Close(); }

 private:
  Ref<Text> _gradeTitle;
  Ref<Text> _desc;
  Ref<SceneObject> _prevBtnObject;
  Ref<SceneObject> _nextBtnObject;
  uint64_t _curSerialNo = 1;
};

// The staking terms.
class UIStakingTermsPopUp final : public UIPopupBase {
 public:
  static constexpr uint64_t DEFAULT_SERIAL_NO = 1;

  void Init() override;
  void Show();
  void CloseClick() { Close(); }
};

}  // namespace Trovi
