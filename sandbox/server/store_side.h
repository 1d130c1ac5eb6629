#pragma once

#include <string_view>

#include "server/http.h"
#include "world/world.h"

namespace sandbox {

// The store's own servers, which the sandbox plays too: the desktop store registers each purchase here as it is paid,
// and the receipt commands check a receipt against what was registered. Not one of the game's addresses, so it is
// neither logged nor faulted. README.md describes it.
class StoreSide {
 public:
  static constexpr std::string_view kPrefix = "/store/";

  explicit StoreSide(World& world) : _world(world) {}

  Response Answer(const Request& request);

 private:
  // Only the store itself registers, with the key that the configuration's "store_key" holds.
  bool FromTheStore(const Request& request) const;
  Response Register(const Request& request);

  World& _world;
};

}  // namespace sandbox
