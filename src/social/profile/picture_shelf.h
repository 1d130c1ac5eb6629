#pragma once

#include <map>
#include <string>

#include "engine/base/callback.h"
#include "engine/scene/texture.h"
#include "net/images/held_picture.h"

namespace Trovi {

// The pictures of one list, each address asked once and held until the shelf is cleared or goes.
class PictureShelf final : public Tracked {
 public:
  using Arrived = Callback<void(const std::string& url, const TexturePtr& texture)>;

  // `arrived` hears a picture that came by download; one that was cached is held at once. An empty address or one
  // asked before does nothing.
  void Load(const std::string& url, Arrived arrived);
  // Null until it has arrived.
  TexturePtr Get(const std::string& url) const;
  bool Has(const std::string& url) const { return _pictures.contains(url); }
  void Clear() { _pictures.clear(); }

 private:
  std::map<std::string, HeldPicture> _pictures;
};

}  // namespace Trovi
