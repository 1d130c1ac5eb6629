/*
 * Reads two colours from the template and repaints the toggle's labels whenever its value changes.
 */
#include "main/shell/ui_toggle_text_color_change.h"

#include "engine/ui/toggle.h"

namespace Trovi {

void UIToggleTextColorChange::Awake() {
  ActiveColor = Color::FromArgb(Object()->Get("activeColor").AsString(), ActiveColor);
  DisableColor = Color::FromArgb(Object()->Get("disableColor").AsString(), DisableColor);
  Object()->Require<Toggle>()->OnValueChanged.Add(this, &UIToggleTextColorChange::OnValueChagned);
  // Collected once, so a label added later keeps its own colour. The colours must be read before
  // the first painting below.
  _labelArray = Object()->GetComponentsInChildren<Text>(false);
  OnValueChagned(false);
}

void UIToggleTextColorChange::OnValueChagned(bool active) {
  for (const Ref<Text>& label : _labelArray) label->SetColor(active ? ActiveColor : DisableColor);
}

}  // namespace Trovi
