#pragma once

#include "engine/scene/resources.h"
#include "engine/ui/raw_image.h"

namespace engine {

// The widget of the kit's Picture: shows a sprite, whole or partly filled. Every Picture is a RawImage too.
class Image : public RawImage {
 public:
  Sprite GetSprite() const;
  void SetSprite(const Sprite& sprite);

  // From 0 to 1, in the way that the template's `fill` names.
  float FillAmount() const;
  void SetFillAmount(float amount);
};

}  // namespace engine
