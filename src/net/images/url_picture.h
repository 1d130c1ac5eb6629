#pragma once

#include <string>

#include "engine/scene/component.h"
#include "net/images/held_picture.h"

namespace Trovi {

// Shows the picture at an address in the Picture or Avatar that carries it. The kit's UrlPicture is one ready made.
//
//   Child<UrlPicture>("Coupon_Img")->SetUrl(coupon.img);
class UrlPicture final : public Component {
 public:
  // The placeholder shows until the picture arrives, and stays if the address is empty or the download fails. Setting
  // the same address again does nothing, unless it failed.
  void SetUrl(std::string url);
  // As SetUrl, for a picture that is only shown: a larger one comes at the least size that covers its laid-out box.
  void SetUrlToCover(std::string url);
  // As SetUrl, but the picture shown stays until the new one arrives (or fails), and the same address is asked for
  // again: for one that changes in place, even under its old address.
  void SetUrlKeepingShown(std::string url);
  void Clear() { SetUrl({}); }

  std::string Url() const { return _picture.Url(); }
  TexturePtr GetTexture() const { return _picture.GetTexture(); }

  // The picture arrived, or (null) the download failed.
  Event<void(TexturePtr)> OnLoaded;

 private:
  void Load(std::string url, Texture::Cover cover, bool keepShown = false);
  void Arrived(TexturePtr texture);
  void Show(TexturePtr texture);

  HeldPicture _picture;
};

}  // namespace Trovi
