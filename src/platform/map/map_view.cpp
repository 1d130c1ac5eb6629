/*
 * Keeps a map's centre and zoom, converts between places, world points and screen points, and
 * drives the tiles and the camera from them. Setters and gestures only record a change in _changed
 * and _zoomed; LateUpdate then runs the gestures, places the camera, raises the events and lays
 * the tiles, in that order, so that all of them work from the same centre. Awake makes the tile
 * layer that LateUpdate relies on.
 */
#include "platform/map/map_view.h"

#include <cmath>

#include "engine/base/per_run.h"
#include "engine/base/text.h"
#include "platform/configuration.h"
#include "platform/map/map_gestures.h"
#include "platform/map/tile_layer.h"

namespace platform {

using namespace engine;

namespace {

// The next level's tiles are laid this much before its zoom is reached, so that none is magnified far.
constexpr float kFinerTilesEarly = 0.3f;

}  // namespace

MapView::MapView() : _gestures(std::make_unique<MapGestures>()) {}
MapView::~MapView() = default;

void MapView::Awake() {
  CameraTilt = Object()->Get("cameraTilt").AsFloat();
  _tiles = std::make_unique<TileLayer>(Object(), TileAddressPattern());
}

void MapView::SetTilesEnabled(bool enabled) {
  if (std::exchange(_tilesEnabled, enabled) == enabled) return;
  if (!enabled && _tiles) _tiles->Hide();
  _changed = true;
}

void MapView::SetProviderField(std::string_view title, std::string value) {
  for (auto& [name, held] : _providerFields) {
    if (name == title) {
      held = std::move(value);
      return;
    }
  }
  _providerFields.emplace_back(title, std::move(value));
}

const std::string& MapView::ProviderField(std::string_view title) const {
  static const std::string kNone;
  for (const auto& [name, held] : _providerFields) {
    if (name == title) return held;
  }
  return kNone;
}

std::string MapView::TileAddressPattern() const {
  return Replace(Use<Configuration>().Text("tile_url"), "{map_id}", ProviderField("Map ID"));
}

void MapView::ReloadTiles() {
  if (_tiles) _tiles->Dispose();
  _tiles = std::make_unique<TileLayer>(Object(), TileAddressPattern());
  // A new layer knows no shader, so the stored one is handed over again.
  _tiles->SetShader(_tileShader);
  _changed = true;
}

void MapView::SetTileShader(std::string shader) {
  _tileShader = std::move(shader);
  if (_tiles) _tiles->SetShader(_tileShader);
}

void MapView::SetCenter(GeoPoint place) {
  _gestures->Halt();
  MoveTo(place);
}

void MapView::MoveTo(GeoPoint place) {
  if (!std::isfinite(place.lng) || !std::isfinite(place.lat)) return;
  // A place well inside the map is kept exactly as given, so setting the same one again is no
  // change. Others take a round trip through Mercator, which wraps the longitude and clamps the
  // latitude: longitude 190 becomes -170.
  const bool onMap = std::abs(place.lng) <= 180 && std::abs(place.lat) <= 85;
  const GeoPoint center = onMap ? place : Mercator::Of(place).ToPlace();
  _changed |= std::exchange(_center, center) != center;
}

void MapView::SetZoom(float zoom) {
  zoom = Clamp(zoom, _minZoom, _maxZoom);
  // NaN is turned away before the exchange, so it never reaches _zoom.
  if (std::isnan(zoom) || std::exchange(_zoom, zoom) == zoom) return;
  _changed = _zoomed = true;
}

void MapView::SetCenterAndZoom(GeoPoint place, float zoom) {
  SetCenter(place);
  SetZoom(zoom);
}

void MapView::SetZoomRange(float min, float max) {
  _minZoom = Clamp(min, kMinZoom, kMaxZoom);
  // The lower limit wins: a range of 15 to 10 becomes 15 to 15. The current zoom is then fitted
  // into the new range.
  _maxZoom = Clamp(max, _minZoom, kMaxZoom);
  SetZoom(_zoom);
}

void MapView::Pan(Vector3 from, Vector3 to) {
  // The centre moves against the finger, by `from` minus `to`. This calls MoveTo and not
  // SetCenter, whose Halt would end the glide that is calling Pan.
  MoveTo(LocalToPlace(Object()->WorldToLocal(from) - Object()->WorldToLocal(to)));
  OnPositionChanged();
}

float MapView::Extent() const { return Object()->Get("extent").AsFloat(); }
double MapView::WorldSize() const { return kTileSize * std::exp2(static_cast<double>(_zoom)); }

Vector3 MapView::PlaceToWorld(GeoPoint place) const {
  const Mercator at = Mercator::Of(place);
  const Mercator center = Mercator::Of(_center);
  // The remainder picks the nearest copy of the place across the date line: from a centre at x
  // 0.99, a place at 0.01 lies 0.02 to the east, not 0.98 to the west.
  return Object()->LocalToWorld({std::remainder(at.x - center.x, 1) * WorldSize(), 0, (center.y - at.y) * WorldSize()});
}

GeoPoint MapView::LocalToPlace(Vector3 point) const {
  const Mercator center = Mercator::Of(_center);
  return Mercator{center.x + point.x / WorldSize(), center.y - point.z / WorldSize()}.ToPlace();
}

GeoPoint MapView::WorldToPlace(Vector3 point) const { return LocalToPlace(Object()->WorldToLocal(point)); }
GeoPoint MapView::TopLeft() const { return LocalToPlace(Vector3(-1, 0, 1) * Extent() / 2); }
GeoPoint MapView::BottomRight() const { return LocalToPlace(Vector3(1, 0, -1) * Extent() / 2); }

float MapView::UnitsPerKm() const {
  // The parallel shrinks with the cosine of the latitude while the map's width does not, so at 60
  // degrees a kilometre takes twice the units it takes at the equator.
  const double parallelKm = 2 * kPi * Geo::kEarthRadius * std::cos(_center.lat * kPi / 180);
  return static_cast<float>(WorldSize() / parallelKm) * Object()->WorldPose().scale.x;
}

std::optional<Vector2> MapView::PlaceToScreen(GeoPoint place) const {
  const Ref<Camera> camera = Camera::Main();
  const Vector3 point = camera ? camera->WorldToScreen(PlaceToWorld(place)) : Vector3();
  return point.z > 0 ? std::optional(point.XY()) : std::nullopt;
}

std::optional<Vector3> MapView::ScreenToGround(Vector2 screenPoint) const {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return std::nullopt;
  const Ray ray = camera->ScreenRay(screenPoint);
  const std::optional<float> distance = ray.HitPlane(Object()->Position(), Object()->Rotation() * Vector3::Up());
  return distance ? std::optional(ray.At(*distance)) : std::nullopt;
}

std::optional<GeoPoint> MapView::ScreenToPlace(Vector2 screenPoint) const {
  const std::optional<Vector3> ground = ScreenToGround(screenPoint);
  return ground ? std::optional(WorldToPlace(*ground)) : std::nullopt;
}

void MapView::LateUpdate() {
  const Ref<Camera> camera = Camera::Main();
  if (camera) {
    _gestures->Update(*this);
    if (AllowOrbit) PlaceCamera(*camera->Object());
  }
  Announce();
  if (!camera || !_tilesEnabled) return _tiles->Rest();
  // Zoom 15.8 gives level 16 with tiles about 223 units wide, and 15.6 still gives level 15 with
  // tiles about 388 wide. The division by 1 << level keeps the ground's scale the same across that
  // switch.
  const int level = static_cast<int>(_zoom + kFinerTilesEarly);
  _tiles->Update({Mercator::Of(_center), level, WorldSize() / (1 << level), Extent()}, *camera);
}

void MapView::PlaceCamera(SceneObject& camera) const {
  // With no tilt the pitch is 90, straight down; a tilt of 55 leaves 35. The camera then backs off
  // along its own line of sight, so the centre stays in the middle of its view.
  const Quaternion rotation = Object()->Rotation() * Quaternion::Euler({90 - CameraTilt, CameraYaw, 0});
  camera.SetRotation(rotation);
  camera.SetPosition(Object()->Position() - rotation * Vector3::Forward() * Object()->Get("cameraDistance").AsFloat());
}

void MapView::Announce() {
  // Each flag is cleared before its event is raised, so a handler of OnMapUpdated that moves the
  // map again is answered in the next frame and not lost.
  if (std::exchange(_zoomed, false)) OnZoomChanged();
  if (std::exchange(_changed, false)) OnMapUpdated();
}

}  // namespace platform
