/*
 * Declares the player's pin, which adds three circles and an animator to the base pin, and gives
 * access to two child objects meant for a camera.
 */
#pragma once

#include "map/pins/map_pin_base.h"

namespace engine {
class Animator;
}

namespace Trovi {

// The player: Pibbo, in the middle of the radar.
class MapCharacterPin final : public MapPinBase {
 public:
  struct MapCharacterPinParam : MapPinBaseParam {
    std::string Name;
  };
  static MapCharacterPinParam& Param() { return PerRun<MapCharacterPinParam>(); }

  void Init(const MapPinBaseParam& param) override;
  void UpdatePos() override;
  PIN_TYPE Type() const override { return PIN_TYPE::CHAR_TYPE; }
  void PinEnable(bool enable) override;

  // Looked up by name at each call, not kept from Awake.
  Ref<SceneObject> CamTarget() const { return Child(CAEMRA_TARGET); }
  Ref<SceneObject> CamInitDummy() const { return Child(CAMERA_INIT_DUMMY); }

 private:
  void Awake() override;

  // Filled in Awake, so empty until then.
  std::array<Ref<SpriteRenderer>, 3> _circles;
  Ref<Animator> _anim;
};

}  // namespace Trovi
