#pragma once

#include "core/singleton.h"
#include "map/pins/map_pin_base.h"

namespace engine {
class Camera;
}

namespace Trovi {

struct MapTouch;

// Turns a short tap on a pin into its click, and a touch on the bare map into a ripple.
class MapObjectClickManager final : public MonoSingleton<MapObjectClickManager> {
 public:
  static constexpr float CLICK_TIME = 1;
  static constexpr std::string_view MAP_OBJECT_LAYER = "MapObject";
  static constexpr std::string_view MAP_CAMERA = "MapCamera";
  static constexpr Vector2 MIN_TOURCH_LEN{10, 10};  // a move this long within one frame is no tap

  // `clickHandler` is a component that implements IMapObjectClickHandler, such as a pin.
  void Add(Ref<Collider> collider, Ref<Component> clickHandler);
  void Remove(Ref<Collider> collider);
  // Drops the pending tap.
  void Reset();
  void PlayGroundEffect(const Ray& ray);

  // The ground; the scene's map unless it is set.
  Ref<SceneObject> MapObkect;

 private:
  struct Registration {
    Ref<Collider> collider;
    Ref<Component> handler;
  };

  void Update() override;
  void OnApplicationPause(bool paused) override;
  void Press(const MapTouch& touch);
  void Lift();

  int _clickID = -1;
  double _downTime = -1;
  Ref<Component> _currentClickHandler;
  Ref<Camera> _mapCamera;
  std::vector<Registration> _mapClickHandlerDic;
};

}  // namespace Trovi
