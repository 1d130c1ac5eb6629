#pragma once

#include <map>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/texture.h"
#include "platform/http.h"
#include "platform/map/tile.h"

namespace platform {

// Downloads and decodes tiles off the main thread, and keeps those that were used last.
class TileCache : public engine::Tracked {
 public:
  static constexpr size_t kCapacity = 256;
  static constexpr int kMaxLoading = 6;
  static constexpr double kRetrySeconds = 15;

  struct Picture {
    engine::TexturePtr texture;
    engine::Rect part{0, 0, 1, 1};  // from the upper left
    bool operator==(const Picture&) const = default;
  };

  explicit TileCache(std::string addressPattern) : _addressPattern(std::move(addressPattern)) {}
  ~TileCache() override;

  // Call it in each frame, the most needed first. Downloads of other tiles are given up.
  void Want(const std::vector<TileId>& tiles);
  // The tile itself, or else its part of the finest coarser one that is there; no texture when there is none.
  Picture Best(TileId tile);
  size_t Size() const { return _entries.size(); }

 private:
  struct Entry {
    engine::TexturePtr texture;
    HttpCall call;
    bool loading = false;
    double retryAt = 0;
    int64_t lastUsed = 0;
  };

  void Load(TileId tile, Entry& entry);
  void Downloaded(TileId tile, const HttpResponse& response);
  void Settle(TileId tile, engine::TexturePtr texture, std::string_view whyNot);
  void Trim();

  std::string _addressPattern;
  std::map<TileId, Entry> _entries;
  int64_t _round = 0;
  bool _failing = false;
};

}  // namespace platform
