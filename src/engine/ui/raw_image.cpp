/*
 * Keeps no state of its own: the getters and setters read and write named properties of the scene
 * object, so the texture, tint, grey flag and uv rectangle live there. Sizes come from the
 * object's RectTransform.
 */
#include "engine/ui/raw_image.h"

#include "engine/ui/rect_transform.h"

namespace engine {

TexturePtr RawImage::GetTexture() const { return Texture::Find(Object()->Get("source").AsString()); }
void RawImage::SetTexture(TexturePtr texture) { Object()->Set("source", texture ? texture->Id() : ""); }

Color RawImage::GetColor() const { return Color::FromArgb(Object()->Get("tint").AsString()); }
void RawImage::SetColor(Color color) { Object()->Set("tint", color.ToArgb()); }

bool RawImage::IsGrey() const { return Object()->Get("grey").AsBool(); }
void RawImage::SetGrey(bool grey) { Object()->Set("grey", grey); }

Rect RawImage::UvRect() const {
  const Json origin = Object()->Get("uvOrigin"), size = Object()->Get("uvSize");
  return {origin[0].AsFloat(), origin[1].AsFloat(), size[0].AsFloat(), size[1].AsFloat()};
}

void RawImage::SetUvRect(Rect uv) {
  Object()->Set("uvOrigin", Json::Array({uv.x, uv.y}));
  Object()->Set("uvSize", Json::Array({uv.width, uv.height}));
}

// A preferred size of zero leaves the rectangle as it is, so it does not collapse.
void RawImage::SetNativeSize() {
  const Ref<RectTransform> rect = Object()->Require<RectTransform>();
  const Vector2 size = rect->PreferredSize();
  if (size != Vector2()) rect->SetSize(size);
}

Texture::Cover RawImage::ShownBox() const { return Object()->Require<RectTransform>()->PixelBox(); }

void RawImage::Awake() { ShowIfEnabled(); }
void RawImage::OnEnable() { ShowIfEnabled(); }
void RawImage::OnDisable() { ShowIfEnabled(); }
// Writes `drawn` rather than the object's active state, so the children are not switched off too.
void RawImage::ShowIfEnabled() { Object()->Set("drawn", Enabled()); }

// The item lives on for as long as the rest of its template does.
void RawImage::OnDestroy() {
  // A source for which GetTexture gives null stays as it is.
  if (GetTexture()) SetTexture(nullptr);
}

}  // namespace engine
