/*
 * Grows a popup from nothing to full size and closes it without a shrinking animation. The exit
 * button and the back key meet in ClosePopupPanelFromPopupListManager, which the entry pushed by
 * LaunchPanel names; the exit button's path also dispatches an event afterwards. b_showFlag tells
 * the shared completion handler which way it is going.
 */
#include "video_maker/shell/popup_base.h"

#include "core/motion/elastic_motion.h"
#include "engine/ui/button.h"
#include "video_maker/shell/panel_base.h"

namespace Trovi {

void UIMakeVideo_popupBase::Awake() {
  f_bgAlpha = Object()->Get("f_bgAlpha").AsFloat(f_bgAlpha);
  bg = Object()->Find("bg");
  btn_exit = Object()->Find<Button>("btn_exit");
  elasticScale = GetComponent<ElasticScaleBase>();
}

void UIMakeVideo_popupBase::Bounce() {
  if (elasticScale) elasticScale->PlayButtonAni(-1, -1, -1, 1);
}

void UIMakeVideo_popupBase::AddEvent() {
  if (btn_exit) btn_exit->OnClick.Add(this, &UIMakeVideo_popupBase::ExitClicked);
}

void UIMakeVideo_popupBase::ExitClicked() {
  CloseLaunchPanel();
  PlayMakerSound();
}

void UIMakeVideo_popupBase::LaunchPanel() {
  b_showFlag = true;
  Object()->SetActive(true);
  // Runs on every launch, unlike a panel's SetStage, which its Start calls.
  SetStage();
  _grow.Stop();
  Bounce();
  Object()->SetLocalScale(0);
  _grow = Tween::Run(this, kOpenSeconds, {this, &UIMakeVideo_popupBase::Grow})
              .SetEase(Ease::OutBack)
              .OnComplete({this, &UIMakeVideo_popupBase::OnCompleteLaunchPanel});
  OnStartLaunchPanel();
  PopupListManager::GetInstance()->PushList(CloseEntry());
}

void UIMakeVideo_popupBase::Grow(float value) {
  Object()->SetLocalScale(value);
  // The background fades in with the growth: at value 0.5 and the default 0.95, its opacity is
  // 0.475.
  if (bg) bg->SetOpacity(f_bgAlpha * value);
}

void UIMakeVideo_popupBase::OnStartLaunchPanel() {
  if (btn_exit) btn_exit->Object()->SetLocalScale(1);
}

void UIMakeVideo_popupBase::OnCompleteLaunchPanel() {
  if (b_showFlag) {
    if (btn_exit) btn_exit->Object()->SetActive(true);
  } else {
    Object()->SetActive(false);
  }
}

void UIMakeVideo_popupBase::CloseLaunchPanel() {
  b_showFlag = false;
  // Without its entry (something above dropped it) the popup still closes.
  if (!PopupListManager::GetInstance()->PopList(CloseEntry(), false)) ClosePopupPanelFromPopupListManager(false);
  DispatchEvent(S_CLOSE_MAKEVIDEO_POPUP_PANEL);
}

bool UIMakeVideo_popupBase::ClosePopupPanelFromPopupListManager(bool /*fromEscapeKey*/) {
  // Read before OnCompleteLaunchPanel deactivates the object; closing an already inactive popup
  // therefore does not raise OnPopupClosed again.
  const bool wasOpen = Object()->ActiveSelf();
  b_showFlag = false;
  // A grow still running would scale the closed popup back up.
  _grow.Stop();
  Bounce();
  Object()->SetLocalScale(0);
  // Called directly, as the stopped tween is not there to finish; with the flag already false it
  // deactivates the popup.
  OnCompleteLaunchPanel();
  if (wasOpen) OnPopupClosed();
  return true;
}

}  // namespace Trovi
