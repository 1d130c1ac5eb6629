#pragma once

#include <utility>
#include <vector>

#include "map/pins/map_pin_base.h"
#include "map/pins/pin_board.h"

namespace engine {
class Camera;
class RectTransform;
class Renderer;
}  // namespace engine

namespace Trovi {

// The buttons stand over the map, and a pin that the map carries under one is drawn faint until it comes out again,
// so that the pin never hides the button's word and the player sees that something lies there.
class PinsUnderButtons {
 public:
  static constexpr float FAINT_ALPHA = 0.3f;

  void SetButtons(std::vector<Ref<engine::RectTransform>> buttons) { _buttons = std::move(buttons); }
  void Update(const engine::Camera& lens, const std::array<std::vector<PinBoard::Pin>, PinBoard::kPinLists>& pins);

 private:
  // A faint pin, and what each of its pictures was before.
  struct Faint {
    Ref<MapPinBase> pin;
    std::vector<std::pair<Ref<engine::Renderer>, float>> alphas;
  };

  bool UnderAButton(const engine::Camera& lens, const MapPinBase& pin) const;
  void Fade(const Ref<MapPinBase>& pin);
  void BringBack(std::vector<Faint>::iterator faint);

  std::vector<Ref<engine::RectTransform>> _buttons;
  std::vector<Faint> _faint;
};

}  // namespace Trovi
