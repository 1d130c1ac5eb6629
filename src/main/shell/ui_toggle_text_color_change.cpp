#include "main/shell/ui_toggle_text_color_change.h"

#include "engine/ui/toggle.h"

namespace Trovi {
namespace {

Color SettingOr(const Json& setting, Color fallback) {
  return setting.IsNull() ? fallback : Color::FromArgb(setting.AsString());
}

}  // namespace

void UIToggleTextColorChange::Awake() {
  ActiveColor = SettingOr(Object()->Get("activeColor"), ActiveColor);
  DisableColor = SettingOr(Object()->Get("disableColor"), DisableColor);
  Object()->Require<Toggle>()->OnValueChanged.Add(this, &UIToggleTextColorChange::OnValueChagned);
  _labelArray = Object()->GetComponentsInChildren<Text>(false);
  OnValueChagned(false);
}

void UIToggleTextColorChange::OnValueChagned(bool active) {
  for (const Ref<Text>& label : _labelArray) label->SetColor(active ? ActiveColor : DisableColor);
}

}  // namespace Trovi
