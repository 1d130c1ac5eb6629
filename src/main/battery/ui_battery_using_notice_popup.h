#pragma once

#include <string>

#include "core/popup/ui_popup_base.h"
#include "main/battery/battery_manager.h"

namespace Trovi {

// Asks before a game start that costs batteries, or before the day's fixed monster. It doubles as a tutorial step.
class UIBatteryUsingNoticePopUp final : public UIPopupBase {
 public:
  struct UIBatteryUsingNoticePopUpParam : UIPopUpParameterBase {
    USING_BATTERY_TYPE GameType = USING_BATTERY_TYPE::None;  // None is the fixed monster
    Action CallBack;                                         // yes; the popup stays open for the caller to close
    std::string FixMonsterLP;
    std::string FixMonsterName;
    int BetteryCnt = BatteryManager::kUsualCost;
    int LP = -1;  // -1 leaves it out
    std::string TutorialText;
  };
  static UIBatteryUsingNoticePopUpParam& Param() { return PerRun<UIBatteryUsingNoticePopUpParam>(); }

  void Init() override;
  void Show(const UIBatteryUsingNoticePopUpParam& parameter);

 private:
  void SetTexts();
  void CheckTutorial();
  void SetAnswerable(bool answerable);
  void ClickYes();
  void OpenGuide();

  UIBatteryUsingNoticePopUpParam _offer;
};

}  // namespace Trovi
