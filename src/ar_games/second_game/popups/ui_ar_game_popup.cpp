#include "ar_games/second_game/popups/ui_ar_game_popup.h"

#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace Trovi {

void UIArGamePopup::Awake() {
  Massage = Object()->Find<Text>("Massage_Text");
  ButtonParent = Object()->Find("Button_Parent");
  ButtonTemplate = Object()->Find("Button_Template");
  // It stands in the row it fills: left shown, it would be a blank button beside the real ones.
  if (ButtonTemplate) ButtonTemplate->SetActive(false);
}

void UIArGamePopup::Setup(const std::string& msg, const std::vector<std::string>& labels,
                          const std::vector<ButtonCallback>& callbacks) {
  if (Massage) Massage->SetPlainText(msg);
  if (!ButtonTemplate) return Log::Warning("AR game popup: its button template is missing");
  // Made with no row to stand in, the buttons would lie outside every canvas, unseen and untappable.
  if (!ButtonParent) return Log::Warning("AR game popup: its button row is missing");
  for (size_t i = 0; i < labels.size(); ++i) {
    const Ref<SceneObject> button = ButtonTemplate->Clone(ButtonParent);
    button->SetActive(true);
    const Ref<Button> control = button->Require<Button>();
    control->SetLabel(labels[i]);
    if (i < callbacks.size()) {
      control->OnClick.Add(this, [this, callback = callbacks[i]] { callback(Ref<UIArGamePopup>(this)); });
    }
    _buttons.push_back(button);
  }
}

void UIArGamePopup::Close() { Object()->Destroy(); }

Ref<UIArGamePopupManager> UIArGamePopupManager::GetInstance() {
  if (const auto manager = Instance()) return manager;
  return SceneObject::Create("ArGamePopupManager")->AddComponent<UIArGamePopupManager>();
}

Ref<UIArGamePopup> UIArGamePopupManager::Show(const std::string& msg, const std::vector<std::string>& labels,
                                              const std::vector<UIArGamePopup::ButtonCallback>& callbacks,
                                              Ref<SceneObject> parentTransform) {
  Ref<SceneObject> parent = parentTransform;
  if (!parent) {
    if (const auto canvas = SceneObject::FindAnywhere<Canvas>()) parent = canvas->Object();
  }
  // Looked for before the popup is made, so that no popup is left lying outside every canvas.
  if (!parent) {
    Log::Warning("Not found canvas");
    return nullptr;
  }
  const Ref<SceneObject> popup = SceneObject::Instantiate(POPUP_PATH, parent);
  if (!popup) return nullptr;
  const auto component = popup->GetComponent<UIArGamePopup>();
  if (component) component->Setup(msg, labels, callbacks);
  Log::Debug("founded canvas");
  return component;
}

}  // namespace Trovi
