#pragma once

#include "core/popup/ui_popup_base.h"

namespace engine {
class Button;
}

namespace Trovi {

class NormalState;

// The collect page's small menu of games: AR basketball, the boss event and the day's random box, each behind its own
// gate. During the main tutorial it holds the tutorial's last four steps.
class UIMainSceneGamePopUp final : public UIPopupBase {
 public:
  static constexpr char BASKETBALL_BTN[] = "BasketBall_Btn";
  static constexpr char BOSS_BTN[] = "Boss_Btn";
  static constexpr char RANDOMBOX_BTN[] = "RandomBox_Btn";
  static constexpr char CLOSE_BTN[] = "Close_Btn";
  static constexpr char RED_DOT[] = "RedDot";
  static constexpr char BOSS_NOTICE_MESSAGE[] = "보스 출현 이벤트 기간이 아닙니다.";

  void Init() override;
  void Show();
  void BallBtnClick();
  void RequestBasketballRankingData();
  void ClickBossBtn();
  void ClickRandomBoxBtn();
  void ClickCloseButton();

 private:
  Routine PointTutorialSteps();

  Ref<NormalState> _normalState;
  Ref<Button> _basketballBtn;
  Ref<Button> _bossBtn;
  Ref<Button> _randomBoxBtn;
  Ref<Button> _closeBtn;
};

}  // namespace Trovi
