/*
 * Puts the picture of an address on the element's RawImage, with HeldPicture doing the loading.
 * Every setter goes through Load, which decides whether the old picture is blanked first.
 */
#include "net/images/url_picture.h"

#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"

namespace Trovi {

void UrlPicture::SetUrl(std::string url) { Load(std::move(url), {}); }

void UrlPicture::SetUrlToCover(std::string url) {
  Load(std::move(url), Object()->Require<RectTransform>()->PixelBox());
}

void UrlPicture::SetUrlKeepingShown(std::string url) { Load(std::move(url), {}, true); }

void UrlPicture::Load(std::string url, Texture::Cover cover, bool keepShown) {
  if (!keepShown && !url.empty() && url == Url()) return;
  // An empty address never arrives, so nothing would replace what is shown.
  if (!keepShown || url.empty()) Show(nullptr);
  _picture.Load(std::move(url), {this, &UrlPicture::Arrived}, cover);
}

// Null after a failure, which also clears a picture that was kept shown. Listeners run last, when
// the element is already up to date.
void UrlPicture::Arrived(TexturePtr texture) {
  Show(texture);
  OnLoaded(texture);
}

void UrlPicture::Show(TexturePtr texture) { Object()->Require<RawImage>()->SetTexture(std::move(texture)); }

}  // namespace Trovi
