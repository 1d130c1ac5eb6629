/*
 * Deals out track names from a shuffled queue of indices, which is refilled once it runs empty.
 */
#include "feed/leaflet/background_tracks.h"

#include <numeric>
#include <stdexcept>
#include <utility>

#include "engine/base/random.h"

namespace Trovi {

std::string ShuffledTracks::Next() {
  if (_names.empty()) throw std::out_of_range("no background track names");
  if (_waiting.empty()) {
    _waiting.resize(_names.size());
    std::iota(_waiting.begin(), _waiting.end(), 0);
    // Going down from the last place, each swaps with one at or before it: 0, 1, 2 may become 2,
    // 0, 1.
    for (int i = static_cast<int>(_waiting.size()) - 1; i > 0; --i) {
      std::swap(_waiting[i], _waiting[engine::Random::Range(0, i + 1)]);
    }
  }
  const int index = _waiting.front();
  _waiting.erase(_waiting.begin());
  return _names.at(index);
}

}  // namespace Trovi
