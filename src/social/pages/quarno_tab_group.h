#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/scene/tween.h"
#include "platform/prelude.h"

namespace engine {
class Image;
class RectTransform;
class Toggle;
}  // namespace engine

namespace Trovi {

class QuarnoButtonScaleUGUI;

// A row of tab toggles with a marker that slides under the chosen one and a colour flash on its background. Its
// tabs are the toggles below it in template order; each may hold a "TabBG" image and a press-feedback component.
// The marker is the child "img_activeRect". Colours are the template's `c_activeTabBG` and `c_normalTabBG`.
class QuarnoTabGroup final : public Component {
 public:
  // Raised only when the user picks a tab.
  Event<void(int)> onSelectMenuCB;

  // Switches tabs by code: the marker moves, and nothing is raised.
  void SelectToggle(int i_activeIndex);
  // No tab chosen.
  void SetInit() { i_activeTabIndex = -1; }
  int ActiveTabIndex() const { return i_activeTabIndex; }

  std::vector<Ref<Toggle>> a_tabMenus;
  std::vector<Ref<Image>> a_tabBGImg;
  std::vector<Ref<QuarnoButtonScaleUGUI>> a_quarnoToggleBtn;
  Ref<RectTransform> img_activeRect;  // the marker
  float f_activeRectMoveTime = 0.7f;
  float f_activeColorEffectTime = 0.2f;
  float f_deactiveColorEffectTime = 0.2f;
  Color c_activeTabBG = Color::White();
  Color c_normalTabBG = Color::White();
  bool b_activeColorEffect = true;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnToggle(int index, bool b_on, bool fromInteractive);
  void DispActiveRect(int index);
  void FlashTab(int index);

  int i_activeTabIndex = -1;
  Tween _markerTween;
  Tween _flashTween;
};

}  // namespace Trovi
