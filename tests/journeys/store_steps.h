#pragma once

#include <algorithm>
#include <stdexcept>

#include "journeys/hunt_steps.h"
#include "platform/geo.h"

namespace Trovi::StoreSteps {

// The bakery's cake event stands at the sandbox's third spot.
inline const GeoPoint kBakery(126.979702, 37.562453);

// Walks to just south of the bakery, within its reach, and taps its pin on the open map.
inline void TapTheBakerysPin(Driver& app, ScriptedPhone& phone, HuntSteps::OnTheMap& onMap) {
  phone.location->MoveTo(Geo::Destination(kBakery, 0.06, 180));
  app.Wait(1);
  onMap.SettlePins();
  const auto& pins = onMap.Pins(MapPinBase::PIN_TYPE::STORE_TOKEN_TYPE);
  const auto bakery = std::ranges::min_element(
      pins, {}, [](const Ref<MapPinBase>& pin) { return Geo::Distance(GeoPoint(pin->Pos()), kBakery); });
  const std::optional<Vector2> point = bakery == pins.end() ? std::nullopt : UncoveredPointOf(**bakery);
  if (!point) throw std::runtime_error("The bakery's pin is missing or covered");
  app.TapAt(*point);
}

}  // namespace Trovi::StoreSteps
