/*
 * Gives a picture its sprite and fill. Reading prefers the texture from GetTexture and otherwise
 * loads what `source` names; a fill amount is clamped to 0 to 1 when set.
 */
#include "engine/ui/image.h"

namespace engine {

Sprite Image::GetSprite() const {
  if (TexturePtr texture = GetTexture()) return texture;
  return Resources::LoadSprite(Object()->Get("source").AsString());
}

void Image::SetSprite(const Sprite& sprite) {
  sprite.GetTexture() ? SetTexture(sprite.GetTexture()) : Object()->Set("source", sprite.Path());
}

float Image::FillAmount() const { return Object()->Get("fillAmount").AsFloat(1); }
void Image::SetFillAmount(float amount) { Object()->Set("fillAmount", Clamp01(amount)); }

}  // namespace engine
