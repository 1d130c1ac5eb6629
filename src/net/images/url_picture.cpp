#include "net/images/url_picture.h"

#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"

namespace Trovi {

void UrlPicture::SetUrl(std::string url) { Load(std::move(url), {}); }

void UrlPicture::SetUrlToCover(std::string url) {
  Load(std::move(url), Object()->Require<RectTransform>()->PixelBox());
}

void UrlPicture::Load(std::string url, Texture::Cover cover) {
  if (!url.empty() && url == Url()) return;
  Show(nullptr);
  _picture.Load(std::move(url), {this, &UrlPicture::Arrived}, cover);
}

void UrlPicture::Arrived(TexturePtr texture) {
  Show(texture);
  OnLoaded(texture);
}

void UrlPicture::Show(TexturePtr texture) { Object()->Require<RawImage>()->SetTexture(std::move(texture)); }

}  // namespace Trovi
