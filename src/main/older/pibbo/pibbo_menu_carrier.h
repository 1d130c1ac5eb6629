#pragma once

#include "engine/scene/component.h"
#include "platform/prelude.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace Trovi {

class UIMainPibboMenu;

// Stands the mascot menu on a page: starts it with the mascot dropping in, keeps the mascot over the page's spot for
// it while its own camera is the one shown, and starts the menu's games.
class PibboMenuCarrier final : public Component {
 public:
  static constexpr float kDropHeight = 2.5f;
  // In the figure's units, with room for its hop.
  static constexpr float kFigureHeight = 1.4f;
  static constexpr float kDropSeconds = 0.6f;

  static void PlayBasketBall();
  static void PlayFindingToken();
  static void PlayArView();

 private:
  void Start() override;
  void LateUpdate() override;
  void DropIn();
  void FitToSpot(Rect spot);

  Ref<UIMainPibboMenu> _menu;
  Ref<RectTransform> _spot;
  Ref<Camera> _camera;
};

}  // namespace Trovi
