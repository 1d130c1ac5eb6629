#pragma once

#include <optional>

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/scene/resources.h"

namespace engine {

// Something see-through that is drawn in 3D: a sprite, a text or particles.
class Renderer : public Component {
 public:
  // Higher ones are drawn over lower ones, and equal ones far to near. Solid figures hide what is behind them.
  int SortingOrder() const;
  void SetSortingOrder(int order);
  // Multiplies the picture.
  Color GetColor() const;
  void SetColor(Color color);

 protected:
  // Disabling it hides only this, not the object's children.
  void OnEnable() override;
  void OnDisable() override;
};

// The kit's Sprite3D: a picture in its object's x-y plane, or facing the camera.
class SpriteRenderer : public Renderer {
 public:
  Sprite GetSprite() const;
  void SetSprite(const Sprite& sprite);
  // In local units: the template's `width` and `height`, or else the picture's pixels over `pixelsPerUnit`. Kept
  // from one change of either to the next: the map's circles read their pictures' sizes in every frame that it moves.
  Vector2 Size() const;
  // The point of the picture that lies on the object: (0.5, 0) is the middle of its lower edge.
  Vector2 Pivot() const;
  void SetPivot(Vector2 pivot);

 private:
  void SizeChanged() { _size.reset(); }

  Sprite _sprite;  // keeps a texture alive while it shows
  mutable std::optional<Vector2> _size;
  mutable bool _watchingSize = false;
};

// The kit's Text3D: one line of plain text.
class TextMesh : public Renderer {
 public:
  std::string Value() const;
  void SetText(std::string_view text);
};

}  // namespace engine
