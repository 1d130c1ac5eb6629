/*
 * Switches a chest between its closed and opened parts and turns a tap on its collider into a call
 * to the basketball screen. The click only notifies the screen; the chest changes its look when
 * ShowEffect is called.
 */
#include "ar_games/basketball/basketball_chest.h"

#include <utility>

#include "ar_games/basketball/ui_basket_ball.h"
#include "engine/base/log.h"
#include "engine/scene/input.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"

namespace Trovi {

void BasketBallChest::Awake() {
  opened = Child("Opened");
  closed = Child("Closed");
  effect = Child("Effect");
  // A screen assigned beforehand is kept; the search runs only when there is none.
  if (!uiBasketBall) uiBasketBall = SceneObject::FindAnywhere<UIBasketBall>();
  closed->SetActive(true);
  opened->SetActive(false);
  effect->SetActive(false);
}

void BasketBallChest::ShowEffect() {
  opened->SetActive(true);
  effect->SetActive(true);
  closed->SetActive(false);
}

// A chest stands in the world, so a tap reaches it by a ray from the camera rather than through a canvas.
void BasketBallChest::Update() {
  const Input::Pointer& pointer = Input::Primary();
  if (pointer.pressed) _pressedOnChest = UnderPointer();
  if (!pointer.released) return;
  // The exchange clears the mark on every release, so a press on the chest that is let go
  // elsewhere cannot join a later release into a click.
  if (std::exchange(_pressedOnChest, false) && UnderPointer()) OnPointerClick();
}

// Without a main camera or a collider of its own the chest cannot be hit, and taps pass unnoticed.
bool BasketBallChest::UnderPointer() const {
  const Ref<Camera> camera = Camera::Main();
  const Ref<Collider> collider = GetComponent<Collider>();
  if (!camera || !collider) return false;
  return collider->Raycast(camera->ScreenRay(Input::Primary().position)).has_value();
}

void BasketBallChest::OnPointerClick() {
  Log::Debug("Click");
  if (uiBasketBall) uiBasketBall->ClickChestButton(*this);
}

}  // namespace Trovi
