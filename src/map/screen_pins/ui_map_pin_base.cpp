/*
 * Stands a pin over its longitude and latitude on the map and passes accepted clicks to OnDown.
 * Init stores the place, finds the map and calls UpdatePos, which turns the place into a screen
 * point and that into a point local to the map rectangle. SetPosition and a followed map's updates
 * rerun that step, so Init must come first. The pins share the time of the last accepted press.
 */
#include "map/screen_pins/ui_map_pin_base.h"

#include <cmath>

#include "engine/base/per_run.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "platform/geo.h"
#include "platform/map/map_view.h"

namespace Trovi {
namespace {

// Of the last press that any screen pin accepted, in scaled seconds; none before the first.
struct LastPinDown {
  float _downTime = -1;
};

}  // namespace

void UIMapPinBase::Awake() {
  _pinImg = Object()->Find<Image>(PIN_IMAGE);
  _shadowObject = Object()->Find(SHADOW);
  if (const auto relay = Object()->GetComponentInChildren<UIEventReciever>()) {
    relay->Slot(UIEventReciever::EVENT_TYPE::CLICK) = {this, &UIMapPinBase::PinDown};
  }
}

void UIMapPinBase::Init(const UIMapPinBaseParam& param) {
  _initZ = param.InitZ;
  _lng = param.Lng;
  _lat = param.Lat;
  // The pin is placed from this single-precision copy; near longitude 127 its steps are about
  // 0.0000076 degrees, under a metre.
  _pos = {static_cast<float>(param.Lng), static_cast<float>(param.Lat)};
  _mapTransform = param.MapTransform;
  _map = SceneObject::FindAnywhere<platform::MapView>();
  UpdatePos();
}

void UIMapPinBase::UpdatePos() {
  const auto screen = _map->PlaceToScreen(GeoPoint(_pos));
  // This map has a tilted camera: a place behind it or above its horizon has no screen point, and the pin stays put.
  if (!screen) return;
  const Vector2 local = _mapTransform->ScreenToLocal(*screen);
  Object()->SetLocalPosition({local.x, local.y, 0});
}

void UIMapPinBase::FollowMap(Ref<platform::MapView> map) {
  _following.End();
  if (map) _following.Add(map->OnMapUpdated, this, [this] { UpdatePos(); });
}

void UIMapPinBase::SizeRangeCircle(RectTransform& circle, const platform::MapView& map, float radiusKm) const {
  const Ref<RectTransform> own = Object()->GetComponent<RectTransform>();
  if (!own) return;
  const GeoPoint spot(_pos);
  const auto centre = map.PlaceToScreen(spot);
  const auto edge = map.PlaceToScreen(platform::Geo::Destination(spot, radiusKm, 90));
  if (!centre || !edge) return;
  // The radius is measured due east and doubled: a centre at x 10 and an edge at x 60 give 100
  // across. The sign is dropped because a turned map can put east on the left.
  const float across = std::abs(2 * (own->ScreenToLocal(*edge).x - own->ScreenToLocal(*centre).x));
  circle.SetSize({across, across});
}

void UIMapPinBase::SetPosition(Vector2 pos) {
  _pos = pos;
  UpdatePos();
}

void UIMapPinBase::PinDown(UIEventReciever::EVENT_TYPE, const PointerEvent&, const std::string&) {
  float& _downTime = PerRun<LastPinDown>()._downTime;
  const auto now = static_cast<float>(Time::Now());
  // An ignored press leaves the stored time alone, so the gap does not stretch: after a press
  // taken at 5.00, one at 5.01 is dropped and one at 5.03 passes.
  if (_downTime > 0 && now - _downTime <= DOWN_GAP) return;
  _downTime = now;
  OnDown();
}

}  // namespace Trovi
