#pragma once

#include "engine/base/date_time.h"
#include "startup/settings/ui_configuration_popup.h"

namespace engine {
class Slider;
}

namespace Trovi {

// The options tab: the two volumes, kept only by Save, and the advertising-push consent, kept at once.
class GameConfiguration final : public ConfigurationPanelBase {
 public:
  static constexpr char SAVE_BUTTON[] = "Save_Btn";
  static constexpr char AD_TOGGLE[] = "AD_Toggle";
  static constexpr char BG_SOUND_SLIDER[] = "BGSound_Slider";
  static constexpr char EFFECT_SOUND_SLIDER[] = "EffectSound_Slider";

  enum class ADPushStatus { Off, On };

  explicit GameConfiguration(Ref<SceneObject> myPanel);

  void Start() override { InitOptionValue(); }
  void InitOptionValue();
  void ChangeBGSound(float value);
  void ChangeEffectSound(float value);
  void ChangeOptions();
  void ToggleAD(bool on);
  void RequestSetPushStatus(ADPushStatus status);
  static void SendPushStatus(ADPushStatus status);

 private:
  Ref<Slider> _bgSoundSlider;
  Ref<Slider> _effectSoundSlider;
  Ref<Toggle> _adToggle;
  float _bgSoundValue = 0;
  float _effectSoundValue = 0;
};

// The consent notice, which is the player's receipt: it names the moment, in local time.
std::string PushConsentNotice(DateTime localNow);
// Stores the consent and tells the server, which cannot change what was stored. A consent is answered with its dated
// notice, followed by `noticeEnd`.
void SwitchPushConsent(bool on, std::string_view noticeEnd = {});
// Stores both volumes and makes them heard, and says so.
void SaveVolumes(float music, float effects);

}  // namespace Trovi
