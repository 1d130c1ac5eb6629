#include "main/bar_scene/ui_main_scene_game_popup.h"

#include "ar_hunt/boss_event/ui_boss_event_list_popup.h"
#include "core/popup/notices.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/ui/button.h"
#include "main/badges/home_buttons.h"
#include "main/bar_scene/collect_link.h"
#include "main/bar_scene/tutorial_status.h"
#include "main/events/event_status_check_manager.h"
#include "main/tutorial/play_tutorial_manager.h"
#include "map/collect/collect_normal_state.h"
#include "shop/random_box/random_box_manager.h"

namespace Trovi {

void UIMainSceneGamePopUp::Init() {
  _normalState = CollectNormalState();
  _basketballBtn = Child<Button>(BASKETBALL_BTN);
  _bossBtn = Child<Button>(BOSS_BTN);
  _randomBoxBtn = Child<Button>(RANDOMBOX_BTN);
  _closeBtn = Child<Button>(CLOSE_BTN);
  _basketballBtn->OnClick.Add(this, &UIMainSceneGamePopUp::BallBtnClick);
  _bossBtn->OnClick.Add(this, &UIMainSceneGamePopUp::ClickBossBtn);
  _randomBoxBtn->OnClick.Add(this, &UIMainSceneGamePopUp::ClickRandomBoxBtn);
  _closeBtn->OnClick.Add(this, &UIMainSceneGamePopUp::ClickCloseButton);
}

void UIMainSceneGamePopUp::Show() {
  UIPopupBase::Show();
  StartRoutine(PointTutorialSteps());
}

// Once the popup has been laid out, as the tutorial's holes are cut over its buttons.
Routine UIMainSceneGamePopUp::PointTutorialSteps() {
  co_await EndOfFrame();
  const auto tutorials = PlayTutorialManager::Instance();
  // A scene without a tutorial manager, such as a popup opened on its own, has no steps to point: using the absent
  // manager would throw and end this routine with a logged fault.
  if (!tutorials || TutorialStatus().main != 0) co_return;
  int step = 23;
  for (const auto& button : {_basketballBtn, _bossBtn, _randomBoxBtn, _closeBtn}) {
    tutorials->SetUIRectPos(button->Object(), step++);
  }
}

// The gate shows its own notice when it says no.
void UIMainSceneGamePopUp::BallBtnClick() {
  if (EventStatusCheckManager::Instance()->CheckBasketBallGame()) RequestBasketballRankingData();
}

void UIMainSceneGamePopUp::RequestBasketballRankingData() { ShowBasketballRanking(); }

// While a boss event runs, the button lists the running events: a tap during the very event it names would
// otherwise answer nothing at all, and look broken. Opened away from the collect page there is no normal state and
// so no list: reading the absent state would throw, and the tap would answer nothing.
void UIMainSceneGamePopUp::ClickBossBtn() {
  if (!_normalState || !_normalState->bossEventListData()) return ShowNotice(BOSS_NOTICE_MESSAGE);
  ShowPopup<UIBossEventListPopUp>();
}

void UIMainSceneGamePopUp::ClickRandomBoxBtn() { RandomBoxManager::Instance()->OpenRandomBox(); }

void UIMainSceneGamePopUp::ClickCloseButton() {
  Close();
  if (TutorialStatus().main != 0) return;
  // As at the show: a scene without a tutorial manager has no step to advance, and using it would throw.
  if (const auto tutorials = PlayTutorialManager::Instance()) tutorials->ChangeTutorialStepUI(26);
}

}  // namespace Trovi
