#pragma once

#include <string>

#include "engine/scene/component.h"
#include "platform/prelude.h"

namespace Trovi {

class UIMainPopupBase;

// Opens the older main screen's panels, making each from its template on first use.
class UIMainPopupCTL final : public Component {
 public:
  enum class POPUP_GENRE { SETTING, ADVER, SPREAD_SAMPLE };

  void LaunchPanel(POPUP_GENRE genre);

  Ref<UIMainPopupBase> Panel(POPUP_GENRE genre) const;

 private:
  void Awake() override;
  void Start() override;
  Ref<UIMainPopupBase> Make(const std::string& path);

  Ref<UIMainPopupBase> settingPanel;
  Ref<UIMainPopupBase> sndPanel;
  Ref<UIMainPopupBase> adverPanel;
  Ref<UIMainPopupBase> spread_sample;
  std::string _settingTemplate;
  std::string _adverTemplate;
  std::string _spreadSampleTemplate;
};

}  // namespace Trovi
