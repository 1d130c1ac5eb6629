#pragma once

#include <string>
#include <vector>

#include "core/singleton.h"
#include "core/ui_base.h"
#include "engine/base/callback.h"

namespace engine {
class Text;
}

namespace Trovi {

class UIArGamePopup;

// The AR scenes' own message popup, apart from the app's popup stack: a message and a row of buttons, each of which
// hands the popup to its callback. It never closes by itself.
class UIArGamePopup final : public UIBase {
 public:
  using ButtonCallback = Callback<void(Ref<UIArGamePopup>)>;

  void Setup(const std::string& msg, const std::vector<std::string>& labels,
             const std::vector<ButtonCallback>& callbacks);
  // The buttons made by Setup, in order.
  const std::vector<Ref<SceneObject>>& Buttons() const { return _buttons; }
  void Close();

 private:
  void Awake() override;

  Ref<Text> Massage;
  Ref<SceneObject> ButtonParent;
  Ref<SceneObject> ButtonTemplate;
  std::vector<Ref<SceneObject>> _buttons;
};

// Opens AR game popups over a scene's canvas.
class UIArGamePopupManager final : public MonoSingleton<UIArGamePopupManager> {
 public:
  static constexpr char POPUP_PATH[] = "Prefabs/PopupWnd";

  // The scene's manager, made now on an object of its own when there is none.
  static Ref<UIArGamePopupManager> GetInstance();

  // Under `parentTransform`, or else the scene's first canvas; with neither, nothing is shown.
  Ref<UIArGamePopup> Show(const std::string& msg, const std::vector<std::string>& labels,
                          const std::vector<UIArGamePopup::ButtonCallback>& callbacks,
                          Ref<SceneObject> parentTransform = nullptr);
};

}  // namespace Trovi
