#pragma once

#include <optional>
#include <string>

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

// The product that the photo `file` (JPEG or PNG) shows best, if any.
Sighting LookForProducts(World& world, const std::string& file);

}  // namespace sandbox
