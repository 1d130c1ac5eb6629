#pragma once

#include <optional>

#include "engine/world/camera.h"
#include "platform/map/tile_cache.h"

namespace platform {

// Lays the tiles that a camera sees on a map's ground, one object for each.
class TileLayer {
 public:
  struct View {
    Mercator center;
    int zoom = 0;
    double tileSize = 0;  // in the ground's units
    float extent = 0;

    bool operator==(const View&) const = default;
  };

  TileLayer(engine::Ref<engine::SceneObject> ground, std::string addressPattern);

  void Update(const View& view, const engine::Camera& camera);
  // Gives up the downloads under way.
  void Rest() { _cache.Want({}); }
  // Hides every tile laid so far; the next Update lays them again.
  void Hide();
  // Destroys every tile object, so that a layer laid anew shows none of this one's pictures.
  void Dispose();
  // The fragment shader of every tile, a resource path without its ".frag".
  void SetShader(std::string shader);

 private:
  struct Square {
    TileId tile;
    engine::Vector3 northWest;
    engine::Vector3 middle;
  };
  struct Slot {
    engine::Ref<engine::SceneObject> object;
    TileCache::Picture picture;
    std::optional<engine::Vector3> place;
  };

  // What the squares in view were found from: while the map and its camera stay still, they are the same.
  struct Sight {
    View view;
    engine::Camera::Frustum frustum;
    engine::Pose ground;

    bool operator==(const Sight&) const = default;
  };

  const std::vector<Square>& VisibleSquares(const View& view, const engine::Camera& camera);
  std::vector<Square> FindVisibleSquares(const Sight& sight) const;
  void Request(const std::vector<Square>& squares);
  void RetireAllBut(const std::vector<Square>& squares);
  // Its slot, taking a spare object or making one while `made` is below the frame's share; null once it is not.
  Slot* SlotOf(TileId tile, int& made);
  static void Place(Slot& slot, const Square& square, const View& view);
  static void Show(Slot& slot, TileCache::Picture picture);

  engine::Ref<engine::SceneObject> _ground;
  TileCache _cache;
  std::map<TileId, Slot> _slots;
  std::vector<engine::Ref<engine::SceneObject>> _spare;
  std::string _shader;
  std::optional<Sight> _seen;
  std::vector<Square> _visible;
};

}  // namespace platform
