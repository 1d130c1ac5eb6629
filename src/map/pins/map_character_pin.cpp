/*
 * Shows, hides and resizes the player's three ground circles together with the base pin. Awake
 * finds them by name, and the other methods use them unchecked, so it has to run first.
 */
#include "map/pins/map_character_pin.h"

#include "core/config/global_config.h"
#include "engine/world/animator.h"
#include "engine/world/renderer.h"

namespace Trovi {
namespace {

// The length must match the `_circles` array in the header, which Awake fills by the same index.
constexpr std::array<std::string_view, 3> kCircles = {"CircleImage", "CircleImage2", "CircleRotateImage"};

}  // namespace

void MapCharacterPin::Awake() {
  MapPinBase::Awake();
  for (size_t each = 0; each < kCircles.size(); ++each) _circles[each] = Child<SpriteRenderer>(kCircles[each]);
  _anim = Object()->GetComponentInChildren<Animator>();
}

void MapCharacterPin::Init(const MapPinBaseParam& param) {
  MapPinBase::Init(param);
  for (const Ref<SpriteRenderer>& circle : _circles) circle->Object()->SetActive(true);
}

void MapCharacterPin::UpdatePos() {
  MapPinBase::UpdatePos();
  // ScaleCircle takes the full diameter; IsOnRadar halves the same setting, so the drawn circle
  // and the range check agree.
  for (const Ref<SpriteRenderer>& circle : _circles)
    ScaleCircle(*circle, GlobalConfig::GetInstance()->_f_mapDiameterKM());
}

void MapCharacterPin::PinEnable(bool enable) {
  MapPinBase::PinEnable(enable);
  for (const Ref<SpriteRenderer>& circle : _circles) circle->Object()->SetActive(enable);
}

}  // namespace Trovi
