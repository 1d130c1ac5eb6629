/*
 * Runs the options tab and supplies SaveVolumes and SwitchPushConsent, which the older account
 * menu also calls. Slider moves are only remembered until Save, while a change of the consent
 * toggle is stored and sent at once.
 */
#include "startup/settings/game_configuration.h"

#include "api/system.h"
#include "core/config/global_config.h"
#include "core/popup/notices.h"
#include "core/sound/sound_center.h"
#include "engine/base/date_time.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "net/command/web_net_manager.h"

namespace Trovi {

// The moment comes in as a parameter, so the text depends on nothing but its argument.
std::string PushConsentNotice(DateTime localNow) {
  return "광고 푸시 수신에 동의하셨습니다 \n " + localNow.ToString("yyyy년MM월dd일HH시mm분");
}

GameConfiguration::GameConfiguration(Ref<SceneObject> myPanel) : ConfigurationPanelBase(std::move(myPanel)) {
  _myPanel->Child<Button>(SAVE_BUTTON)->OnClick.Add(this, &GameConfiguration::ChangeOptions);
  _adToggle = _myPanel->Child<Toggle>(AD_TOGGLE);
  _adToggle->OnValueChanged.Add(this, &GameConfiguration::ToggleAD);
  _bgSoundSlider = _myPanel->Child<Slider>(BG_SOUND_SLIDER);
  _bgSoundSlider->OnValueChanged.Add(this, &GameConfiguration::ChangeBGSound);
  _effectSoundSlider = _myPanel->Child<Slider>(EFFECT_SOUND_SLIDER);
  _effectSoundSlider->OnValueChanged.Add(this, &GameConfiguration::ChangeEffectSound);
}

void GameConfiguration::InitOptionValue() {
  const auto config = GlobalConfig::GetInstance();
  _bgSoundSlider->SetValue(config->GetBGSoundVolume());
  _effectSoundSlider->SetValue(config->GetEffectSoundVolume());
  // Read back from the sliders, so that Save without a move writes what they show.
  _bgSoundValue = _bgSoundSlider->Value();
  _effectSoundValue = _effectSoundSlider->Value();
  // The constructor has already wired ToggleAD, so a set that notifies would send the stored
  // consent again and show a freshly dated notice.
  _adToggle->SetIsOnWithoutNotify(config->GetNotiOption());
}

void GameConfiguration::ChangeBGSound(float /*value*/) { _bgSoundValue = _bgSoundSlider->Value(); }

void GameConfiguration::ChangeEffectSound(float /*value*/) { _effectSoundValue = _effectSoundSlider->Value(); }

void SaveVolumes(float music, float effects) {
  const auto config = GlobalConfig::GetInstance();
  config->SetBGSoundVolume(music);
  config->SetEffectSoundVolume(effects);
  const auto sound = SoundCenter::GetInstance();
  // The config keeps the numbers the sliders are later filled from; SoundCenter applies the same
  // numbers to the sound now.
  sound->SetBGSndVolume(music);
  sound->SetEffectSndVolume(effects);
  ShowNoticeOnTop("저장 되었습니다");
}

void SwitchPushConsent(bool on, std::string_view noticeEnd) {
  const auto config = GlobalConfig::GetInstance();
  // Withdrawing consent returns early and shows no notice.
  if (!on) {
    GameConfiguration::SendPushStatus(GameConfiguration::ADPushStatus::Off);
    return config->SetNotiOption(false);
  }
  config->SetNotiOption(true);
  GameConfiguration::SendPushStatus(GameConfiguration::ADPushStatus::On);
  // Shown without waiting for the server, since SendPushStatus sets no reply handler.
  ShowNoticeOnTop(PushConsentNotice(DateTime::Now()) + std::string(noticeEnd));
}

void GameConfiguration::ChangeOptions() { SaveVolumes(_bgSoundValue, _effectSoundValue); }

void GameConfiguration::ToggleAD(bool on) { SwitchPushConsent(on); }

void GameConfiguration::RequestSetPushStatus(ADPushStatus status) { SendPushStatus(status); }

// Static, so that SwitchPushConsent can send without a panel at hand.
void GameConfiguration::SendPushStatus(ADPushStatus status) {
  auto& api = GetApi<API::SetPushStatus>();
  // The enumerator's position is what the server receives, Off as 0 and On as 1, so reordering
  // ADPushStatus would change the request.
  api.RequestData().status = static_cast<uint8_t>(status);
  api.Request();
}

}  // namespace Trovi
