/*
 * Reads a picture file and wraps it as a sprite; a missing or unreadable file becomes a null
 * texture and then an empty sprite, so callers test the result.
 */
#include "shop/coupons/coupon_book_utils.h"

#include "platform/files.h"

namespace Trovi {

Sprite CouponBookUtils::ConvertTextureToSprite(const TexturePtr& texture) { return Sprite(texture); }

TexturePtr CouponBookUtils::LoadTexture(const std::string& FilePath) {
  const auto bytes = Files::Exists(FilePath) ? Files::TryRead(FilePath) : std::nullopt;
  return bytes ? Texture::Decode(*bytes) : nullptr;
}

Sprite CouponBookUtils::LoadNewSprite(const std::string& FilePath) {
  const TexturePtr texture = LoadTexture(FilePath);
  return texture ? ConvertTextureToSprite(texture) : Sprite();
}

}  // namespace Trovi
