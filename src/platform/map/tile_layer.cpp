#include "platform/map/tile_layer.h"

#include <algorithm>
#include <cmath>

namespace platform {

using namespace engine;

namespace {

// The few tiles this much coarser are fetched first, and stand in until the others come.
constexpr int kStandInLevels = 2;
// A tile's object costs a quarter of a millisecond to make: a map opening, or turned far, makes the nearest ones
// first and the rest over the frames after. Until then the haze behind the map shows there, as for a tile not loaded.
constexpr int kNewTilesPerFrame = 4;

}  // namespace

TileLayer::TileLayer(Ref<SceneObject> ground, std::string addressPattern)
    : _ground(ground), _cache(std::move(addressPattern)) {}

void TileLayer::Dispose() {
  Hide();
  for (const auto& object : _spare) {
    if (object) object->Destroy();
  }
  _spare.clear();
}

void TileLayer::Hide() {
  RetireAllBut({});
  Rest();
}

void TileLayer::SetShader(std::string shader) {
  _shader = std::move(shader);
  for (auto& [tile, slot] : _slots) slot.object->Set("shader", _shader);
  for (const auto& object : _spare) object->Set("shader", _shader);
}

void TileLayer::Update(const View& view, const Camera& camera) {
  const std::vector<Square>& squares = VisibleSquares(view, camera);
  Request(squares);
  RetireAllBut(squares);
  int made = 0;
  for (const Square& square : squares) {
    Slot* slot = SlotOf(square.tile, made);
    if (!slot) continue;
    slot->object->SetLocalPosition(square.northWest);
    slot->object->SetLocalScale(static_cast<float>(view.tileSize));
    Place(*slot, square, view);
    Show(*slot, _cache.Best(square.tile));
  }
}

const std::vector<TileLayer::Square>& TileLayer::VisibleSquares(const View& view, const Camera& camera) {
  Sight sight{view, camera.View(), _ground->WorldPose()};
  if (sight != _seen) {
    _visible = FindVisibleSquares(sight);
    _seen = std::move(sight);
  }
  return _visible;
}

// Nearest to the centre first.
std::vector<TileLayer::Square> TileLayer::FindVisibleSquares(const Sight& sight) const {
  const View& view = sight.view;
  const int across = 1 << view.zoom;
  const double centerX = view.center.x * across;
  const double centerY = view.center.y * across;
  const double reach = view.extent / 2 / view.tileSize;
  const auto first = [&](double center) { return static_cast<int>(std::floor(center - reach)); };
  const Pose& ground = sight.ground;
  const Vector3 size{view.tileSize, 0, view.tileSize};

  std::vector<Square> squares;
  for (int y = std::max(first(centerY), 0); y < centerY + reach && y < across; ++y) {
    for (int x = first(centerX); x < centerX + reach; ++x) {
      const Vector3 northWest{(x - centerX) * view.tileSize, 0, (centerY - y) * view.tileSize};
      const Vector3 middle = northWest + Vector3(size.x, 0, -size.z) / 2;
      if (middle.Length() > (view.extent + size.Length()) / 2) continue;  // wholly in the haze
      if (!sight.frustum.Sees(Bounds{middle, size}.Placed(ground))) continue;
      squares.push_back({{view.zoom, (x + across) % across, y}, northWest, middle});
    }
  }
  std::ranges::sort(squares, {}, [](const Square& square) { return square.middle.Length(); });
  return squares;
}

void TileLayer::Request(const std::vector<Square>& squares) {
  std::vector<TileId> tiles;
  for (const Square& square : squares) tiles.push_back(square.tile.Coarser(kStandInLevels));
  for (const Square& square : squares) tiles.push_back(square.tile);
  _cache.Want(tiles);
}

void TileLayer::RetireAllBut(const std::vector<Square>& squares) {
  for (auto each = _slots.begin(); each != _slots.end();) {
    auto& [tile, slot] = *each;
    if (std::ranges::find(squares, tile, &Square::tile) != squares.end()) {
      ++each;
      continue;
    }
    Show(slot, {});
    slot.object->SetActive(false);
    _spare.push_back(slot.object);
    each = _slots.erase(each);
  }
}

TileLayer::Slot* TileLayer::SlotOf(TileId tile, int& made) {
  if (const auto found = _slots.find(tile); found != _slots.end()) return &found->second;
  if (_spare.empty()) {
    if (made == kNewTilesPerFrame) return nullptr;
    ++made;
    _spare.push_back(SceneObject::Instantiate("kit3d/MapTile", _ground));
  }
  Slot& slot = _slots[tile];
  slot.object = _spare.back();
  _spare.pop_back();
  if (!_shader.empty()) slot.object->Set("shader", _shader);
  slot.object->SetActive(true);
  return &slot;
}

// The shader fades the ground towards the map's edge by where each corner lies: the north-west corner and the side,
// in halves of the extent, with the south going the other way as in the window's space.
void TileLayer::Place(Slot& slot, const Square& square, const View& view) {
  const double half = view.extent / 2;
  const Vector3 place{static_cast<float>(square.northWest.x / half), static_cast<float>(-square.northWest.z / half),
                      static_cast<float>(view.tileSize / half)};
  if (place == slot.place) return;
  slot.object->Set("place", Json::Array({place.x, place.y, place.z}));
  slot.place = place;
}

void TileLayer::Show(Slot& slot, TileCache::Picture picture) {
  if (picture == slot.picture) return;
  const Rect part = picture.part;
  slot.object->Set("source", picture.texture ? picture.texture->Id() : "");
  slot.object->Set("part", Json::Array({part.x, part.y, part.width, part.height}));
  slot.picture = std::move(picture);
}

}  // namespace platform
