#include "main/older/panels/ui_main_popups.h"

#include "core/config/global_config.h"
#include "core/overlay/message_box.h"
#include "core/sound/sound_center.h"
#include "engine/scene/input.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"

namespace Trovi {

void UIMainPopupSnd::Awake() {
  UIMainPopupBase::Awake();
  slider_snd = Child<Slider>("slider_snd");
  slider_bgSnd = Child<Slider>("slider_bgSnd");
  btn_cancel = Child<Button>("btn_cancel");
  btn_save = Child<Button>("btn_save");
}

void UIMainPopupSnd::OnStartLaunchPanel() {
  UIMainPopupBase::OnStartLaunchPanel();
  const auto config = GlobalConfig::GetInstance();
  f_sndAtLaunch = config->GetEffectSoundVolume();
  f_bgSndAtLaunch = config->GetBGSoundVolume();
  slider_snd->SetValueWithoutNotify(f_sndAtLaunch);
  slider_bgSnd->SetValueWithoutNotify(f_bgSndAtLaunch);
}

// The sliders' own values, not their whole parts: a music volume of 0.5 is a volume, not silence.
void UIMainPopupSnd::AddEvent() {
  UIMainPopupBase::AddEvent();
  slider_snd->OnValueChanged.Add(this, [](float value) { SoundCenter::GetInstance()->SetEffectSndVolume(value); });
  slider_bgSnd->OnValueChanged.Add(this, [](float value) { SoundCenter::GetInstance()->SetBGSndVolume(value); });
  btn_save->OnClick.Add(this, &UIMainPopupSnd::Save);
  btn_cancel->OnClick.Add(this, &UIMainPopupSnd::CancelClicked);
  btn_exit->OnClick.Add(this, &UIMainPopupSnd::CancelClicked);
}

// Against the volumes at launch rather than against full volume, since the sliders hold any volume: 0.5 moved to 0.3 is
// a change, and a roll-back restores 0.5 rather than silence.
bool UIMainPopupSnd::IsChanged() const {
  return slider_snd->Value() != f_sndAtLaunch || slider_bgSnd->Value() != f_bgSndAtLaunch;
}

void UIMainPopupSnd::Save() {
  const auto config = GlobalConfig::GetInstance();
  const bool changed = IsChanged();
  config->SetEffectSoundVolume(slider_snd->Value());
  config->SetBGSoundVolume(slider_bgSnd->Value());
  const auto closed = [this] {
    LaunchPanel(false);
    PlayClick();
  };
  if (!changed) return closed();
  ShowMessageBox("저장 되었습니다", {.a_callbacks = {{this, closed}}});
}

void UIMainPopupSnd::CancelClicked() {
  LaunchPanel(false);
  PlayClick();
  RollBack();
}

void UIMainPopupSnd::RollBack() {
  if (!IsChanged()) return;
  SoundCenter::GetInstance()->SetEffectSndVolume(f_sndAtLaunch);
  SoundCenter::GetInstance()->SetBGSndVolume(f_bgSndAtLaunch);
}

void UIMainPopupAdver::Awake() {
  UIMainPopupBase::Awake();
  scrollRect = Child<ScrollView>("scrollRect");
}

void UIMainPopupAdver::OnStartLaunchPanel() {
  UIMainPopupBase::OnStartLaunchPanel();
  // The value runs as a scrollbar's does, from the foot of the list up to its head, where the panel comes to rest.
  Tween::Run(this, 0.7, {this, [this](float value) { scrollRect->SetNormalizedPosition(1 - value); }})
      .SetDelay(0.2)
      .SetEase(Ease::OutBack);
}

// The press is left to the back-key stack as well, which takes this panel's entry off.
void UIMainPopupAdver::Update() {
  if (!Input::KeyPressed(Key::Back)) return;
  LaunchPanel(false);
  PlayClick();
}

void UIMainPopupSpreadSample::Awake() {
  UIMainPopupBase::Awake();
  scroll_spread = Child<ScrollView>("scroll_spread");
}

void UIMainPopupSpreadSample::OnStartLaunchPanel() {
  UIMainPopupBase::OnStartLaunchPanel();
  if (!b_showFlag) return;
  f_bgAlpha = 1;
  StartRoutine(ScrollToTop());
}

Routine UIMainPopupSpreadSample::ScrollToTop() {
  co_await Seconds(0.1);
  scroll_spread->SetNormalizedPosition(0);
}

void UIMainPopupSpreadSample::Update() {
  if (!Input::KeyPressed(Key::Back)) return;
  LaunchPanel(false);
  PlayClick();
}

}  // namespace Trovi
