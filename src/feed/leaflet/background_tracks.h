#pragma once

#include <string>
#include <vector>

namespace Trovi {

// The order of the background tracks: each round plays every track once, in a shuffled order.
class ShuffledTracks {
 public:
  explicit ShuffledTracks(std::vector<std::string> names) : _names(std::move(names)) {}

  // Throws std::out_of_range when there are no tracks.
  std::string Next();
  const std::vector<int>& Waiting() const { return _waiting; }

 private:
  std::vector<std::string> _names;
  std::vector<int> _waiting;  // the indices not yet played this round, in play order
};

}  // namespace Trovi
