#pragma once

#include "engine/scene/component.h"
#include "platform/prelude.h"

namespace Trovi {

class UIBasketBall;

// The chest that a won game leaves where the mascot stood: tapped, it opens and the game's reward follows.
class BasketBallChest final : public Component {
 public:
  Ref<SceneObject> opened;
  Ref<SceneObject> closed;
  Ref<SceneObject> effect;
  Ref<UIBasketBall> uiBasketBall;

  void ShowEffect();
  // A tap that went down and came up on the chest.
  void OnPointerClick();

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool UnderPointer() const;

  bool _pressedOnChest = false;
};

// The same three parts on the chest that the camera shows; nothing but the references.
class ChestCameraScript final : public Component {
 public:
  Ref<SceneObject> opened;
  Ref<SceneObject> closed;
  Ref<SceneObject> effect;
};

}  // namespace Trovi
