#pragma once

#include "ar_hunt/game/hunt_results.h"
#include "core/popup/ui_popup_base.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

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

 private:
  Ref<SceneObject> _resultSuccessObj;
  Ref<SceneObject> _resultFailObj;
  Ref<Text> _currentTotalScoreText;
  Ref<Text> _getScoreText;
  Ref<Text> _timeScoreText;
  Ref<Text> _nearBonusScoreText;
  Ref<Text> _totalCatchingCountText;
  Ref<Image> _myRankArrowImg;
  Ref<Text> _myRankingText;
  Ref<Text> _bestScoreText;
};

}  // namespace Trovi
