#pragma once

#include "engine/world/renderer.h"
#include "net/images/held_picture.h"

namespace Trovi {

// A downloaded picture on a pin. The template's own sprite shows until it arrives, and when it does not.
class PinPicture final : public Tracked {
 public:
  enum class Fit {
    DefaultSize,  // takes exactly the room of the template's sprite
    // The template's width at the picture's own proportions, standing on the middle of its lower edge: at its own
    // pixel size, a large download would cover the map.
    Standing,
  };

  void Attach(Ref<SpriteRenderer> renderer, Fit fit = Fit::DefaultSize);
  void Load(std::string url);

 private:
  void Show(TexturePtr texture);

  Ref<SpriteRenderer> _renderer;
  Fit _fit = Fit::DefaultSize;
  Sprite _defaultSprite;
  Vector2 _defaultSize;
  Vector2 _defaultPivot;
  Vector3 _defaultScale;
  HeldPicture _held;
};

}  // namespace Trovi
