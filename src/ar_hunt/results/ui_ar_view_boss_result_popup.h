#pragma once

#include "ar_hunt/game/hunt_results.h"
#include "core/popup/ui_popup_base.h"

namespace Trovi {

// The score sheet of a boss event's hunt: the parts of the score, the best score, the rank and how it moved.
class UIARViewBossResultPopUp final : public UIPopupBase {
 public:
  using UIARViewBossResultPopUpParam = BossResultParam;
  static UIARViewBossResultPopUpParam& Param() { return PerRun<UIARViewBossResultPopUpParam>(); }

  // The sheet's lines, as they read.
  static std::string TimeScoreText(uint16_t remainTime, uint32_t timeBonus);
  static std::string CatchingText(uint32_t count, uint32_t point);
  static std::string BestScoreText(uint64_t bestScore, uint8_t newScore);
  static std::string RankArrowName(int16_t change);

  void Init() override;
  void Show(const UIARViewBossResultPopUpParam& parameter);
  void ConfirmClick();
  // The back key confirms: closing the sheet alone would leave the finished boss scene without a way out.
  bool EscapeClose() override;

 private:
  Ref<SceneObject> _resultSuccessObj;
  Ref<SceneObject> _resultFailObj;
};

}  // namespace Trovi
