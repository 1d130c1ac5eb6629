#pragma once

#include "engine/scene/resources.h"

namespace Trovi {

// Pictures of the coupon book, from the textures that the picture cache hands over.
class CouponBookUtils {
 public:
  // A sprite over the whole texture, at its size in pixels. An engine sprite has no pivot, pixels per unit or mesh of
  // its own: the Image that shows it sizes and places it.
  static Sprite ConvertTextureToSprite(TexturePtr texture) { return Sprite(std::move(texture)); }
};

}  // namespace Trovi
