#pragma once

#include <optional>

#include "engine/base/enum_name.h"
#include "engine/base/per_run.h"
#include "engine/world/collider.h"
#include "platform/prelude.h"

namespace engine {
class SpriteRenderer;
}
namespace platform {
class MapView;
}

namespace Trovi {

// Something on the map that answers a tap.
class IMapObjectClickHandler {
 public:
  virtual ~IMapObjectClickHandler() = default;
  virtual void OnClick() = 0;
};

// Base of everything that stands on the 3D map. Pins are pooled, so Init rewrites all that one shows.
class MapPinBase : public Component, public IMapObjectClickHandler {
 public:
  enum class PIN_TYPE {
    CHAR_TYPE,
    MONSTER_TYPE,
    BELT_MONSTER_TYPE,
    TOKEN_TYPE,
    STORE_TOKEN_TYPE,
    USER_TOKEN_TYPE,
    BOSS_TYPE,
    RANDOM_TOKEN_TYPE,
    MAX_TYPE,
  };
  BOOST_DESCRIBE_NESTED_ENUM(PIN_TYPE, CHAR_TYPE, MONSTER_TYPE, BELT_MONSTER_TYPE, TOKEN_TYPE, STORE_TOKEN_TYPE,
                             USER_TOKEN_TYPE, BOSS_TYPE, RANDOM_TOKEN_TYPE, MAX_TYPE)

  struct MapPinBaseParam {
    virtual ~MapPinBaseParam() = default;
    double Lng = 0;
    double Lat = 0;
  };

  using GetOwnerPosCallBack = Callback<Vector2()>;

  static constexpr std::string_view PIN_IMAGE = "PinImage";
  static constexpr std::string_view SHADOW = "Shadow";
  static constexpr std::string_view CIRCLE_IMG = "CircleImage";
  static constexpr std::string_view CAEMRA_TARGET = "CameraTarget";
  static constexpr std::string_view CAMERA_INIT_DUMMY = "CameraInitDummy";

  void OnClick() final { MapPinClick(); }
  // Takes the record of the pin's own class, and throws at any other.
  virtual void Init(const MapPinBaseParam& param);
  // Call it whenever the map has moved or zoomed.
  virtual void UpdatePos();
  virtual PIN_TYPE Type() const { return PIN_TYPE::MAX_TYPE; }
  virtual void MapPinClick() {}
  virtual void PinEnable(bool enable);
  // The store event or boss event that the pin belongs to.
  virtual std::optional<uint64_t> EventIdx() const { return std::nullopt; }
  // The pin has gone back to the pool, and may soon stand for something else.
  virtual void OnReleased() {}

  // In a position, x is the longitude and y the latitude.
  void SetPosition(Vector2 pos);
  Vector2 Pos() const { return _pos; }
  // The player's position; zero while nobody answers GetOwnerPosMsg.
  Vector2 GetOwnerPos() const { return GetOwnerPosMsg(); }
  Ref<engine::Collider> Collider() const { return _collider; }

  GetOwnerPosCallBack GetOwnerPosMsg;

 protected:
  // Overrides call this first.
  void Awake() override;

  double KmToOwner() const;
  // Within the circle that is drawn around the player.
  bool IsOnRadar() const;
  // Makes a sprite that lies on the ground cover that many kilometres.
  void ScaleCircle(SpriteRenderer& circle, float diameterKm) const;

  Ref<SceneObject> _pinImage;

 private:
  Vector2 _pos;
  Ref<engine::Collider> _collider;
  Ref<SceneObject> _shadow;
  Ref<MapView> _map;
};

}  // namespace Trovi
