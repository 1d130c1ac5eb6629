#pragma once

#include <string>

#include "engine/scene/resources.h"
#include "platform/prelude.h"

namespace Trovi {

// Pictures of the coupon book as sprites. A sprite here has no pivot, scale or mesh of its own: it shows the whole
// texture at the size its layout gives it.
class CouponBookUtils {
 public:
  static Sprite ConvertTextureToSprite(const TexturePtr& texture);
  // None when there is no such file or its bytes are no picture.
  static TexturePtr LoadTexture(const std::string& FilePath);
  static Sprite LoadNewSprite(const std::string& FilePath);
};

}  // namespace Trovi
