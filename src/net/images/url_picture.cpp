#include "net/images/url_picture.h"

#include "engine/ui/raw_image.h"

namespace Trovi {

void UrlPicture::SetUrl(std::string url) {
  if (!url.empty() && url == Url()) return;
  Show(nullptr);
  _picture.Load(std::move(url), {this, &UrlPicture::Arrived});
}

void UrlPicture::Arrived(TexturePtr texture) {
  Show(texture);
  OnLoaded(texture);
}

void UrlPicture::Show(TexturePtr texture) { Object()->Require<RawImage>()->SetTexture(std::move(texture)); }

}  // namespace Trovi
