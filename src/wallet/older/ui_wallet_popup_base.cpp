/*
 * Runs the shared life of a wallet popup. LaunchPanel(true) hides it, puts it on the popup list
 * and starts a tween, whose first Step activates and fills the popup before zooming it in.
 * LaunchPanel(false) hides it and takes it off the list.
 */
#include "wallet/older/ui_wallet_popup_base.h"

#include <utility>

#include "core/motion/elastic_motion.h"
#include "core/popup/popup_list_manager.h"
#include "core/sound/sound_center.h"
#include "engine/scene/tween.h"
#include "engine/ui/button.h"

namespace Trovi {

void UIWalletPopupBase::Wake() {
  // AddEvent runs once even though both Awake and LaunchPanel come here; a second run would add
  // every handler twice.
  if (std::exchange(_woken, true)) return;
  AddEvent();
}

void UIWalletPopupBase::AddEvent() {
  img_bg = Child("img_bg");
  btn_exit = Object()->Find<Button>("btn_exit");
  if (const auto content = Object()->Find("Content")) elasticScale = content->GetComponent<ElasticScaleBase>();
  if (btn_exit) btn_exit->OnClick.Add(this, [this] { LaunchPanel(false); });
}

void UIWalletPopupBase::PlayClick() { SoundCenter::GetInstance()->PlaySound(kClickSound); }

bool UIWalletPopupBase::IsShown() const { return Object()->ActiveSelf(); }

void UIWalletPopupBase::Deactivate() {
  Tween::StopAll(this);
  Object()->SetActive(false);
}

void UIWalletPopupBase::LaunchPanel(bool b_showFlag) {
  Wake();
  Deactivate();
  const CloseCallback entry{this, &UIWalletPopupBase::ClosePopupPanelFromPopupListManager};
  if (!b_showFlag) return PopupListManager::GetInstance()->RemoveList(entry);
  PopupListManager::GetInstance()->PushList(entry);
  _entered = false;
  Tween::Run(this, kShowSeconds, {this, &UIWalletPopupBase::Step}).SetEase(Ease::OutBack);
}

// The first step activates the popup and fills it, so SetStage runs a frame after LaunchPanel.
void UIWalletPopupBase::Step(float value) {
  // SetStage must come before the opacity below, because popups set f_bgInitAlpha in it.
  if (!_entered) {
    _entered = true;
    Object()->SetActive(true);
    SetStage();
    if (elasticScale) elasticScale->PlayButtonAni(-1, -1, -1, 1);
  }
  img_bg->SetOpacity(f_bgInitAlpha * value);
  Object()->SetLocalScale(value);
}

bool UIWalletPopupBase::ClosePopupPanelFromPopupListManager(bool /*b_fromEscapeKey*/) {
  Deactivate();
  return true;
}

}  // namespace Trovi
