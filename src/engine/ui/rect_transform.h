#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/texture.h"

namespace engine {

class RectVisual;

// The rectangle of a 2D object, in canvas units with y up. Every 2D item of a template has one; adding one to an
// object made in code makes that a bare 100 by 100 rectangle. Reading is always up to date, for hidden items too.
class RectTransform : public Component {
 public:
  Vector2 Size() const;
  // Keeps the pivot in place if the template names a `pivot` or code has moved the object; otherwise the template's
  // anchors or layout place the new size.
  void SetSize(Vector2 size);
  void SetWidth(float width) { SetSize({width, Size().y}); }
  void SetHeight(float height) { SetSize({Size().x, height}); }
  // The size that the content asks for.
  Vector2 PreferredSize() const;
  // The size in pixels on its canvas's scale, whatever scale it or its parents are drawn at for now: what a picture
  // that is only shown in it has to cover. None outside a canvas.
  Texture::Cover PixelBox() const;

  // The point that is positioned, scaled and turned about: (0, 0) is the lower left corner and (1, 1) the upper right.
  // The middle, unless the template says `property point pivot`. Setting it leaves the rectangle where it is.
  Vector2 Pivot() const;
  void SetPivot(Vector2 pivot);

  // The point of the parent's rectangle that AnchoredPosition counts from, given as a pivot is.
  // The middle, unless the template says `property point anchor`.
  Vector2 Anchor() const;
  void SetAnchor(Vector2 anchor);
  Vector2 AnchoredPosition() const;
  void SetAnchoredPosition(Vector2 position);

  // Relative to the pivot.
  Rect LocalRect() const;
  // The bounding box on the screen, in pixels.
  Rect ScreenRect() const;
  Vector2 ScreenToLocal(Vector2 screenPoint) const;
  bool ContainsScreenPoint(Vector2 screenPoint) const;

  // Whether the pointer stops here, as the template's `property bool blocksPointer` says. Pictures and text let it
  // through; an item with `enabled: false` lets it through with all its children.
  void SetBlocksPointer(bool blocks);

 private:
  void Awake() override;
  RectVisual& Item() const;
  Vector2 AnchorPoint() const;

  std::optional<Vector2> _anchor;
};

}  // namespace engine
