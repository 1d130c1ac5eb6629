#include "map/pins/map_pin_base.h"

#include "core/config/global_config.h"
#include "engine/world/renderer.h"
#include "platform/map/map_view.h"

namespace Trovi {

void MapPinBase::Awake() {
  _pinImage = Child(PIN_IMAGE);
  _collider = _pinImage->GetComponent<engine::Collider>();
  _shadow = Child(SHADOW);
}

void MapPinBase::Init(const MapPinBaseParam& param) {
  _pos = {static_cast<float>(param.Lng), static_cast<float>(param.Lat)};
  _pinImage->SetActive(true);  // a billboard that faces the camera, so it takes no turn of its own
  // Shown with its image: a pin that a filter hid and the pool handed out again would otherwise stand without it.
  if (_shadow) _shadow->SetActive(true);
  UpdatePos();
}

void MapPinBase::UpdatePos() {
  if (!_map) _map = SceneObject::FindAnywhere<MapView>();
  if (!_map) return;  // in a scene without a map the pin keeps its place, rather than failing on the missing map
  Object()->SetPosition(_map->PlaceToWorld(GeoPoint(_pos)) + Vector3::Up());
}

void MapPinBase::SetPosition(Vector2 pos) {
  _pos = pos;
  UpdatePos();
}

void MapPinBase::PinEnable(bool enable) {
  _pinImage->SetActive(enable);
  _shadow->SetActive(enable);
}

double MapPinBase::KmToOwner() const { return Geo::Distance(GeoPoint(_pos), GeoPoint(GetOwnerPos())); }

bool MapPinBase::IsOnRadar() const {
  const float radius = GlobalConfig::GetInstance()->_f_mapDiameterKM() * 0.5f;
  return KmToOwner() <= static_cast<double>(radius) + 0.008;
}

void MapPinBase::ScaleCircle(SpriteRenderer& circle, float diameterKm) const {
  if (!_map) return;
  // Measured against the scale of whatever holds the circle, in place of a fixed 4: that factor fits only a holder at
  // a quarter scale, and a pin stands at whatever scale its template gives it.
  const float held = circle.Object()->Parent()->WorldPose().scale.x;
  const Vector2 size = circle.Size();
  // An empty sprite, or a holder at no scale, would give an infinite scale.
  if (size.x <= 0 || size.y <= 0 || held <= 0) return;
  const float across = _map->UnitsPerKm() * diameterKm / held;
  circle.Object()->SetLocalScale({across / size.x, across / size.y, 1});
}

}  // namespace Trovi
