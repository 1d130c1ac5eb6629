/*
 * Maps typed getters and setters onto the object's properties, which hold the order, colour, pivot
 * and text, so nothing here can differ from what the object has. Only SpriteRenderer keeps state
 * of its own: the sprite set by code, and a size that is read once and dropped when the visual
 * reports a change.
 */
#include "engine/world/renderer.h"

#include "engine/scene/visual.h"

namespace engine {

int Renderer::SortingOrder() const { return Object()->Get("sortingOrder").AsInt(); }
void Renderer::SetSortingOrder(int order) { Object()->Set("sortingOrder", order); }
Color Renderer::GetColor() const { return Color::FromArgb(Object()->Get("color").AsString()); }
void Renderer::SetColor(Color color) { Object()->Set("color", color.ToArgb()); }
void Renderer::OnEnable() { Object()->Set("drawn", true); }
void Renderer::OnDisable() { Object()->Set("drawn", false); }

Sprite SpriteRenderer::GetSprite() const {
  // A sprite set by code wins; otherwise the template's `source` is looked up at each call.
  return _sprite ? _sprite : Resources::LoadSprite(Object()->Get("source").AsString());
}

void SpriteRenderer::SetSprite(const Sprite& sprite) {
  Object()->Set("source", sprite.GetTexture() ? sprite.GetTexture()->Id() : sprite.Path());
  _sprite = sprite;
}

Vector2 SpriteRenderer::Size() const {
  if (_size) return *_size;
  Visual* visual = Object()->GetVisual();
  const Vector2 size{Object()->Get("width").AsFloat(), Object()->Get("height").AsFloat()};
  // Without a visual there is nothing to watch, so the size is returned but not kept, as it could
  // go stale.
  if (!visual) return size;
  // The watches are added once and stay; SizeChanged only empties `_size`, and the next call fills
  // it again.
  if (!_watchingSize) {
    auto* self = const_cast<SpriteRenderer*>(this);
    visual->Watch("width", {self, &SpriteRenderer::SizeChanged});
    visual->Watch("height", {self, &SpriteRenderer::SizeChanged});
    _watchingSize = true;
  }
  return *(_size = size);
}

Vector2 SpriteRenderer::Pivot() const {
  const Json anchor = Object()->Get("anchor");
  return {anchor[0].AsFloat(), anchor[1].AsFloat()};
}

void SpriteRenderer::SetPivot(Vector2 pivot) { Object()->Set("anchor", Json::Array({pivot.x, pivot.y})); }

std::string TextMesh::Value() const { return Object()->Get("text").AsString(); }
void TextMesh::SetText(std::string_view text) { Object()->Set("text", text); }

}  // namespace engine
