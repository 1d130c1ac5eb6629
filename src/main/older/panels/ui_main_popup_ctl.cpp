#include "main/older/panels/ui_main_popup_ctl.h"

#include "core/util/utils.h"
#include "main/older/panels/ui_main_popup_base.h"

namespace Trovi {

using enum UIMainPopupCTL::POPUP_GENRE;

void UIMainPopupCTL::Awake() {
  _settingTemplate = Object()->Get("settingTemplate").AsString();
  _adverTemplate = Object()->Get("adverTemplate").AsString();
  _spreadSampleTemplate = Object()->Get("spreadSampleTemplate").AsString();
  if (const auto placed = Object()->Find("sndPanel")) sndPanel = placed->GetComponent<UIMainPopupBase>();
}

// The spread sample, when the scene holds one, is left as the scene has it. A panel opened in the controller's first
// frame stays open: hiding it here would swallow that opening.
void UIMainPopupCTL::Start() {
  for (const auto& panel : {settingPanel, sndPanel, adverPanel}) {
    if (panel && !panel->ShowFlag()) panel->Object()->SetActive(false);
  }
}

Ref<UIMainPopupBase> UIMainPopupCTL::Make(const std::string& path) {
  return SceneObject::Instantiate(path, Object())->GetComponent<UIMainPopupBase>();
}

void UIMainPopupCTL::LaunchPanel(POPUP_GENRE genre) {
  Ref<UIMainPopupBase> panel;
  switch (genre) {
    case SPREAD_SAMPLE:
      if (!spread_sample) spread_sample = Make(_spreadSampleTemplate);
      panel = spread_sample;
      break;
    case ADVER:
      if (!adverPanel) adverPanel = Make(_adverTemplate);
      panel = adverPanel;
      break;
    case SETTING:
      if (!settingPanel) {
        settingPanel = Make(_settingTemplate);
        Utils::ChkAttachCanvas(settingPanel->Object());
      }
      panel = settingPanel;
      break;
    default:
      return;
  }
  panel->LaunchPanel(true);
}

Ref<UIMainPopupBase> UIMainPopupCTL::Panel(POPUP_GENRE genre) const {
  switch (genre) {
    case SETTING:
      return settingPanel;
    case ADVER:
      return adverPanel;
    case SPREAD_SAMPLE:
      return spread_sample;
  }
  return nullptr;
}

}  // namespace Trovi
