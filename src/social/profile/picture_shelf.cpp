#include "social/profile/picture_shelf.h"

namespace Trovi {

void PictureShelf::Load(const std::string& url, Arrived arrived) {
  // A member without a picture has an empty address: asked for, it would only come back as a failed download.
  if (url.empty() || Has(url)) return;
  _pictures[url].Load(url, {this, [url, arrived](TexturePtr texture) {
                              if (texture) arrived(url, texture);
                            }});
}

TexturePtr PictureShelf::Get(const std::string& url) const {
  const auto found = _pictures.find(url);
  return found == _pictures.end() ? nullptr : found->second.GetTexture();
}

}  // namespace Trovi
