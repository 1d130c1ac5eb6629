/*
 * Opens and closes a panel with one tween that drives its scale and its background's opacity
 * together. Opening pushes a close callback onto the popup list, and the exit button pops that
 * list rather than closing the panel itself. Derived panels prepare themselves in
 * OnStartLaunchPanel, which runs on opening only.
 */
#include "main/older/panels/ui_main_popup_base.h"

#include "core/popup/popup_list_manager.h"
#include "core/sound/sound_center.h"
#include "engine/ui/button.h"

namespace Trovi {

void UIMainPopupBase::Awake() {
  bg = Child("bg");
  btn_exit = Child<Button>("btn_exit");
  f_bgAlpha = Object()->Get("bgAlpha").AsFloat(0.8f);
}

void UIMainPopupBase::AddEvent() { btn_exit->OnClick.Add(this, &UIMainPopupBase::ExitClicked); }

void UIMainPopupBase::ExitClicked() {
  PopupListManager::GetInstance()->PopList(nullptr);
  PlayClick();
}

void UIMainPopupBase::PlayClick() const { SoundCenter::GetInstance()->PlaySound(kClickSound); }

void UIMainPopupBase::OnStartLaunchPanel() { btn_exit->Object()->SetLocalScale(1); }

// Closing leaves the back-key entry: the exit button or the back key has taken it already.
void UIMainPopupBase::LaunchPanel(bool b_show) {
  // Set ahead of OnStartLaunchPanel, since UIMainPopupSpreadSample's override reads it.
  b_showFlag = b_show;
  Object()->SetActive(true);
  // A close still running would switch a reopened panel off at its end. This must precede
  // OnStartLaunchPanel, where UIMainPopupAdver starts a tween of its own on the same owner.
  Tween::StopAll(this);
  if (b_show) {
    Object()->SetLocalScale(0);
    OnStartLaunchPanel();
    Tween::Run(this, kMotionSeconds, {this, &UIMainPopupBase::Step})
        .SetEase(Ease::OutBack)
        .OnComplete({this, [this] { btn_exit->Object()->SetActive(true); }});
    PopupListManager::GetInstance()->PushList({this, &UIMainPopupBase::ClosePopupPanelFromPopupListManager});
    return;
  }
  btn_exit->Object()->SetActive(false);
  Tween::Run(this, kMotionSeconds, {this, [this](float value) { Step(1 - value); }})
      .SetEase(Ease::OutBack)
      .OnComplete({this, [this] { Object()->SetActive(false); }});
}

// Closing passes one minus the eased value. At 0.5, an alpha of 0.8 gives a dim of 0.4 and a
// half-size panel.
void UIMainPopupBase::Step(float value) {
  bg->SetOpacity(f_bgAlpha * value);
  Object()->SetLocalScale(value);
}

bool UIMainPopupBase::ClosePopupPanelFromPopupListManager(bool) {
  LaunchPanel(false);
  return true;
}

}  // namespace Trovi
