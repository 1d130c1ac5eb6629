/*
 * Keeps a pool of idle map pins for each kind. Awake queues pins to be made over later frames, Get
 * hands out an idle one or makes one on the spot, and Release hides a pin and puts it back. New
 * pins pass through Adopt either way, which records the scale that Get restores. A pin must be
 * released under the kind it was got as, or it joins the wrong queue.
 */
#include "map/pins/map_pin_pull_manager.h"

#include <algorithm>
#include <stdexcept>

#include "core/path_manager.h"
#include "engine/base/enum_name.h"
#include "engine/base/format.h"

namespace Trovi {
namespace {

using PIN_TYPE = MapPinBase::PIN_TYPE;

// Indexed by the PIN_TYPE value, so the order must follow the enum: BOSS_TYPE is 6 and picks
// "BossPin".
constexpr std::array<std::string_view, 8> kTemplates = {
    "CharacterPin",           "MapEventMonsterPin", "BeltMonsterPin", "MapEventTokenPin",
    "MapEventRecognitionPin", "MapUserTokenPin",    "BossPin",        "RandomTokenPin",
};

size_t IndexOf(PIN_TYPE type) {
  const auto index = static_cast<size_t>(type);
  // MAX_TYPE is 8, the size of the table, so it throws here instead of reading past the end.
  if (index >= kTemplates.size()) throw std::out_of_range(Format("No map pin has the kind {0}", index));
  return index;
}

}  // namespace

// The pins ahead are made a slice of each frame at a time, so that the map opens without waiting for them all; a kind
// asked for before they are in gets one made at once (Get).
void MapPinPullManager::Awake() {
  MonoSingleton::Awake();
  _mapPinParent = SceneObject::Create(std::string(MAP_PIN_PARENT_NAME));
  for (size_t kind = 0; kind < kKinds; ++kind) {
    const auto type = static_cast<PIN_TYPE>(kind);
    const int count = type == PIN_TYPE::CHAR_TYPE ? 1 : DEFAULT_COUNT;
    for (int made = 0; made < count; ++made) {
      SceneObject::InstantiateLater(GetRes(type), _mapPinParent, {this, [this, type](Ref<SceneObject> object) {
                                                                    // Adopt runs first, as Release's argument, so the
                                                                    // scale is recorded before the pin is hidden and
                                                                    // queued.
                                                                    Release(Adopt(object, type), type);
                                                                  }});
    }
  }
}

std::string MapPinPullManager::GetRes(PIN_TYPE type) {
  return PathManager::MAP_PIN_PATH + std::string(kTemplates[IndexOf(type)]);
}

Ref<MapPinBase> MapPinPullManager::CreateMapPin(PIN_TYPE type) {
  return Adopt(SceneObject::Instantiate(GetRes(type), _mapPinParent), type);
}

// The first pin of a kind gives the kind's scale.
Ref<MapPinBase> MapPinPullManager::Adopt(Ref<SceneObject> object, PIN_TYPE type) {
  const Ref<MapPinBase> pin = object->Require<MapPinBase>();
  Vector3& scale = _originLocalScaleArray[IndexOf(type)];
  // A zero scale marks a kind that has not been measured yet; later pins of the kind leave the
  // value alone.
  if (scale == Vector3()) scale = object->LocalScale();
  return pin;
}

Ref<MapPinBase> MapPinPullManager::Get(PIN_TYPE type, Ref<SceneObject> parent) {
  std::deque<Ref<MapPinBase>>& idle = _mapPinPull[IndexOf(type)];
  Ref<MapPinBase> pin;
  if (idle.empty()) {
    pin = CreateMapPin(type);
  } else {
    pin = idle.front();
    idle.pop_front();
  }
  // The scale is set after the parent, because a change of parent can alter the local scale. The
  // pin still holds its former record until the caller runs Init.
  pin->Object()->SetParent(parent);
  pin->Object()->SetLocalScale(_originLocalScaleArray[IndexOf(type)]);
  pin->Object()->SetActive(true);
  return pin;
}

void MapPinPullManager::Release(Ref<MapPinBase> uIMapPin, PIN_TYPE type) {
  if (!uIMapPin) return;
  std::deque<Ref<MapPinBase>>& idle = _mapPinPull[IndexOf(type)];
  // A second release of the same pin is ignored; queued twice, it would be handed to two callers
  // at once.
  if (std::ranges::find(idle, uIMapPin) != idle.end()) return;
  uIMapPin->Object()->SetParent(_mapPinParent);
  uIMapPin->Object()->SetActive(false);
  idle.push_back(uIMapPin);
  // Called last, when the pin is already hidden and back in the queue.
  uIMapPin->OnReleased();
}

}  // namespace Trovi
