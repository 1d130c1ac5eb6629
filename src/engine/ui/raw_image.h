#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/scene/texture.h"

namespace engine {

// Shows a texture in the kit's Picture. Disabling it hides the picture and leaves the children.
class RawImage : public Component {
 public:
  // Null while it shows a picture resource or nothing.
  TexturePtr GetTexture() const;
  // The picture holds the texture until it is given another; null shows nothing, or the template's placeholder.
  void SetTexture(TexturePtr texture);

  // Multiplies the picture.
  Color GetColor() const;
  void SetColor(Color color);
  bool IsGrey() const;
  void SetGrey(bool grey);

  // The part that is shown, from 0 to 1 and from the lower left. A negative width or height mirrors.
  Rect UvRect() const;
  void SetUvRect(Rect uv);

  // One canvas unit for each pixel of the picture; nothing when there is no picture.
  void SetNativeSize();
  // The box that the picture is laid out in, in pixels: what a picture that is only shown here has to cover. None
  // outside a canvas.
  Texture::Cover ShownBox() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ShowIfEnabled();
};

}  // namespace engine
