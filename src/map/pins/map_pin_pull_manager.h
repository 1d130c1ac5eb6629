#pragma once

#include <array>
#include <deque>

#include "core/singleton.h"
#include "map/pins/map_pin_base.h"

namespace Trovi {

// The scene's pool of map pins, one list for each kind.
class MapPinPullManager final : public MonoSingleton<MapPinPullManager> {
 public:
  static constexpr int DEFAULT_COUNT = 10;
  static constexpr std::string_view MAP_PIN_PARENT_NAME = "MapPinParent";

  // An active pin at its template's scale. Throws for MAX_TYPE.
  Ref<MapPinBase> Get(MapPinBase::PIN_TYPE type, Ref<SceneObject> parent = nullptr);
  // A pin that is missing is ignored, and so is one in the pool already, which would otherwise be handed out twice.
  void Release(Ref<MapPinBase> uIMapPin, MapPinBase::PIN_TYPE type);

 private:
  static constexpr size_t kKinds = static_cast<size_t>(MapPinBase::PIN_TYPE::MAX_TYPE);

  void Awake() override;
  Ref<MapPinBase> CreateMapPin(MapPinBase::PIN_TYPE type);
  Ref<MapPinBase> Adopt(Ref<SceneObject> object, MapPinBase::PIN_TYPE type);
  static std::string GetRes(MapPinBase::PIN_TYPE type);

  std::array<std::deque<Ref<MapPinBase>>, kKinds> _mapPinPull;
  std::array<Vector3, kKinds> _originLocalScaleArray;
  Ref<SceneObject> _mapPinParent;
};

}  // namespace Trovi
