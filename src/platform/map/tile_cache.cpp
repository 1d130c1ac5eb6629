/*
 * Fetches map tiles over HTTP, decodes them in the background and keeps the results by tile. Want
 * starts a new round, stamps the tiles it is given, trims the rest and starts downloads; each then
 * passes through Downloaded to Settle, which stores a texture or a time to retry. Best only looks
 * up what is already there.
 */
#include "platform/map/tile_cache.h"

#include <algorithm>

#include "engine/scene/background.h"
#include "engine/scene/time.h"

namespace platform {

using namespace engine;

namespace {

constexpr size_t kMaxFileBytes = 4 << 20;
constexpr int kMaxSide = 512;

TexturePtr DecodeTile(const Bytes& file) {
  const TexturePtr texture = Texture::Decode(file);
  const bool oversized = texture && std::max(texture->Width(), texture->Height()) > kMaxSide;
  return oversized ? texture->Resized(kMaxSide, kMaxSide) : texture;
}

}  // namespace

TileCache::~TileCache() {
  for (auto& [tile, entry] : _entries) entry.call.Cancel();
}

void TileCache::Want(const std::vector<TileId>& tiles) {
  ++_round;
  // Stamping comes before Trim, which spares this round's entries; that is why the `at` below
  // finds each tile. An empty list stamps nothing, so Trim cancels every download.
  for (const TileId tile : tiles) _entries[tile].lastUsed = _round;
  Trim();

  // Counted after Trim, so the places of cancelled downloads are free again at once.
  auto loading = std::ranges::count_if(_entries, [](const auto& each) { return each.second.loading; });
  for (const TileId tile : tiles) {
    if (loading >= kMaxLoading) return;
    Entry& entry = _entries.at(tile);
    if (entry.texture || entry.loading || Time::UnscaledNow() < entry.retryAt) continue;
    Load(tile, entry);
    ++loading;
  }
}

TileCache::Picture TileCache::Best(TileId tile) {
  for (int levels = 0; levels <= tile.zoom; ++levels) {
    const auto found = _entries.find(tile.Coarser(levels));
    if (found == _entries.end() || !found->second.texture) continue;
    found->second.lastUsed = _round;
    const int across = 1 << levels;
    const float side = 1.f / across;
    // For tile x 5, y 6 found two levels up, across is 4 and side 0.25, so the part starts at
    // (0.25, 0.5).
    return {found->second.texture, {tile.x % across * side, tile.y % across * side, side, side}};
  }
  return {};
}

void TileCache::Load(TileId tile, Entry& entry) {
  entry.loading = true;
  entry.call = Http::Client().Send({.url = tile.Address(_addressPattern),
                                    .headers = {{"User-Agent", "Trovi"}},  // tile servers refuse nameless clients
                                    .timeOut = 15,
                                    .maxBytes = kMaxFileBytes},
                                   {this, [this, tile](const HttpResponse& response) { Downloaded(tile, response); }});
}

void TileCache::Downloaded(TileId tile, const HttpResponse& response) {
  if (!response.Ok()) return Settle(tile, nullptr, response.error);
  RunInBackground<TexturePtr>([file = response.body] { return DecodeTile(file); },
                              {this, [this, tile](TexturePtr texture) { Settle(tile, texture, "it is no picture"); }});
}

void TileCache::Settle(TileId tile, TexturePtr texture, std::string_view whyNot) {
  const auto found = _entries.find(tile);
  // The tile may have been trimmed while its picture was being decoded; the result is then
  // dropped.
  if (found == _entries.end()) return;
  // One line for a run of failures: without a network every tile fails, again and again.
  if (!std::exchange(_failing, !texture) && !texture) Log::Warning("A map tile did not load: " + std::string(whyNot));
  found->second.call.Cancel();
  // The new entry has `loading` false again. The retry time matters only without a texture, as
  // Want skips tiles that have one.
  found->second = {.texture = texture, .retryAt = Time::UnscaledNow() + kRetrySeconds, .lastUsed = _round};
}

void TileCache::Trim() {
  for (auto each = _entries.begin(); each != _entries.end();) {
    Entry& entry = each->second;
    const bool abandoned = !entry.texture && entry.lastUsed != _round;
    if (abandoned) entry.call.Cancel();
    each = abandoned ? _entries.erase(each) : std::next(each);
  }
  while (_entries.size() > kCapacity) {
    const auto oldest = std::ranges::min_element(_entries, {}, [](const auto& each) { return each.second.lastUsed; });
    // Once even the oldest entry belongs to this round, the cache may stay above kCapacity, so
    // that no tile in use is dropped.
    if (oldest->second.lastUsed == _round) return;
    _entries.erase(oldest);
  }
}

}  // namespace platform
