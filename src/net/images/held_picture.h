#pragma once

#include <memory>
#include <string>

#include "engine/base/callback.h"
#include "engine/scene/texture.h"
#include "platform/prelude.h"

namespace Trovi {

// A hold on one picture of the scene's cache, given back when it is changed or destroyed. For a texture that goes
// anywhere but into a Picture, such as a 3D material; a Picture has UrlPicture.
class HeldPicture {
 public:
  HeldPicture();
  ~HeldPicture();

  // `arrived` gets the texture, at once if it is cached, or null if the download fails. It is never called for an empty
  // address, nor after another Load or a Release. A picture larger than `cover` comes smaller, to the least that still
  // covers it: for one that is only shown, in a box of that many pixels.
  void Load(std::string url, Callback<void(TexturePtr)> arrived = nullptr, Texture::Cover cover = {});
  void Release();

  // Empty when nothing is held or awaited.
  std::string Url() const;
  // Null until it has arrived.
  TexturePtr GetTexture() const;

 private:
  class Claim;
  std::unique_ptr<Claim> _claim;
};

}  // namespace Trovi
