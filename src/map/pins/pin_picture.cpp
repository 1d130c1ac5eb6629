#include "map/pins/pin_picture.h"

namespace Trovi {

void PinPicture::Attach(Ref<SpriteRenderer> renderer, Fit fit) {
  _renderer = renderer;
  _fit = fit;
  _defaultSprite = renderer->GetSprite();
  _defaultSize = renderer->Size();
  _defaultPivot = renderer->Pivot();
  _defaultScale = renderer->Object()->LocalScale();
}

void PinPicture::Load(std::string url) {
  Show(nullptr);
  _held.Load(std::move(url), {this, &PinPicture::Show});
}

// Every size is taken from the template's own sprite, never from the picture shown before: a pooled pin may have
// shown anything.
void PinPicture::Show(TexturePtr texture) {
  if (!_renderer) return;
  SceneObject& object = *_renderer->Object();
  object.SetLocalScale(_defaultScale);
  // The template's pivot, not the centre: a picture that faces the camera is placed in its pin's frame by its pivot, so
  // the centre would draw it half its height too low, over the pin's tip.
  _renderer->SetPivot(_defaultPivot);
  object.Set("width", _defaultSize.x);
  if (!texture) {
    _renderer->SetSprite(_defaultSprite);
    object.Set("height", _defaultSize.y);
    return;
  }
  _renderer->SetSprite(Sprite(texture));
  if (_fit == Fit::DefaultSize) {
    object.Set("height", _defaultSize.y);
  } else {
    _renderer->SetPivot({0.5f, 0});
    object.Set("height", _defaultSize.x * static_cast<float>(texture->Height()) / static_cast<float>(texture->Width()));
  }
}

}  // namespace Trovi
