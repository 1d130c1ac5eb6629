#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "platform/geo.h"

namespace platform {

class MapGestures;
class TileLayer;

// The kit's SlippyMap: map tiles on its object's ground plane, x east and z north, seen through the main camera.
//
// The map slides under its object: the centre is always at the object's origin, so whatever stands on the map places
// itself again in OnMapUpdated. While there is no main camera it loads and hears nothing.
// Tiles come from the configuration's `tile_url`, whose `{map_id}` is the provider's "Map ID" field.
class MapView : public engine::Component {
 public:
  // The side of a tile at a whole zoom, in local units.
  static constexpr double kTileSize = 256;
  static constexpr float kMinZoom = 7;
  static constexpr float kMaxZoom = 20;

  MapView();
  ~MapView() override;

  GeoPoint Center() const { return _center; }
  float Zoom() const { return _zoom; }
  void SetCenter(GeoPoint place);
  void SetZoom(float zoom);
  void SetCenterAndZoom(GeoPoint place, float zoom);
  // Slides the map as a finger would: the ground at the world point `from` comes to lie at `to`.
  void Pan(engine::Vector3 from, engine::Vector3 to);
  void SetZoomRange(float min, float max);
  // Has OnMapUpdated raised in this frame although nothing moved.
  void Redraw() { _changed = true; }

  engine::Vector3 PlaceToWorld(GeoPoint place) const;
  GeoPoint WorldToPlace(engine::Vector3 point) const;
  // Nothing without a camera, behind it, or above the horizon.
  std::optional<engine::Vector2> PlaceToScreen(GeoPoint place) const;
  std::optional<GeoPoint> ScreenToPlace(engine::Vector2 screenPoint) const;
  // Where the ray through that point meets the ground, in world space.
  std::optional<engine::Vector3> ScreenToGround(engine::Vector2 screenPoint) const;
  // The north-west and south-east corners of the ground, a square of the template's `extent`.
  GeoPoint TopLeft() const;
  GeoPoint BottomRight() const;
  // World units for a kilometre at the centre.
  float UnitsPerKm() const;

  // The tiles drawn, or none; the map goes on moving, and what stands on it goes on living, either way.
  void SetTilesEnabled(bool enabled);
  bool TilesEnabled() const { return _tilesEnabled; }
  // A field of the tile provider, by its title: "Map ID" picks the tiles' style. It takes effect at ReloadTiles.
  void SetProviderField(std::string_view title, std::string value);
  const std::string& ProviderField(std::string_view title) const;
  // Disposes every loaded tile and lays them again from the provider's fields as they are now.
  void ReloadTiles();
  // The tiles' fragment shader, a resource path without its ".frag"; empty for the template's own.
  void SetTileShader(std::string shader);
  const std::string& TileShader() const { return _tileShader; }
  // The address that the tiles come from, fields filled in.
  std::string TileAddressPattern() const;

  // What the player may do, with a touch that starts where no 2D item takes the pointer.
  bool AllowPan = true;
  bool AllowZoom = true;
  // The map holds the main camera `cameraDistance` from its centre, and a second finger or the right button swings it
  // round. Switch this off to move the camera yourself.
  bool AllowOrbit = true;
  float CameraYaw = 0;   // degrees clockwise from north
  float CameraTilt = 0;  // degrees from straight down; it starts as the template's `cameraTilt`

  // Once in each frame in which the centre or the zoom changed, whoever changed it; before the frame is drawn.
  engine::Event<> OnMapUpdated;
  engine::Event<> OnZoomChanged;
  // The player moved the map. SetCenter does not raise it.
  engine::Event<> OnPositionChanged;

 private:
  void Awake() override;
  void LateUpdate() override;
  void PlaceCamera(engine::SceneObject& camera) const;
  void Announce();
  void MoveTo(GeoPoint place);
  float Extent() const;
  double WorldSize() const;
  GeoPoint LocalToPlace(engine::Vector3 point) const;

  GeoPoint _center = kSeoulCityHall;
  float _zoom = 16;
  float _minZoom = kMinZoom;
  float _maxZoom = kMaxZoom;
  bool _changed = true;
  bool _zoomed = false;
  std::unique_ptr<MapGestures> _gestures;
  std::unique_ptr<TileLayer> _tiles;
  bool _tilesEnabled = true;
  std::vector<std::pair<std::string, std::string>> _providerFields{{"Map ID", ""}};
  std::string _tileShader;
};

}  // namespace platform
