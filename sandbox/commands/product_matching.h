#pragma once

#include <map>
#include <optional>
#include <string>

#include "server/http.h"
#include "world/world.h"

namespace sandbox {

// A store product of data/map.json whose picture a photo shows; `metadata` names its store ("st_no"), its index
// ("st_prd_idx") and its name ("st_prd_name").
struct ProductInPicture {
  std::string name;
  Json metadata;
  size_t inliers = 0;  // how many corner matches place it
};

struct Sighting {
  bool matchable = false;  // a picture, and not too plain to match: no blur, wall or dark
  std::optional<ProductInPicture> product;
};

// The product that the photo `file` (JPEG or PNG, no larger than a phone's camera takes) shows best, if any: what
// PicturesSeen saw in it, when it lives on this thread.
Sighting LookForProducts(World& world, const std::string& file);

// Decoding and matching a photo take long, so they are done before the world is locked: this looks at a request's
// "frame" and "picture" files as it is made, and LookForProducts answers from it on the same thread while it lives.
class PicturesSeen {
 public:
  PicturesSeen(const World& world, const Request& request);
  ~PicturesSeen();
  PicturesSeen(const PicturesSeen&) = delete;
  PicturesSeen& operator=(const PicturesSeen&) = delete;

 private:
  friend Sighting LookForProducts(World& world, const std::string& file);

  std::map<const std::string*, Sighting> _seen;  // by the field's value
  const PicturesSeen* _outer;
};

}  // namespace sandbox
