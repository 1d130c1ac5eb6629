#pragma once

#include "engine/scene/component.h"
#include "platform/prelude.h"

namespace engine {
class Camera;
class RawImage;
class RectTransform;
}  // namespace engine

namespace Trovi {

// The AR scene's camera picture: the device's live frame when there is one, else the drawn street, slid so that it
// turns with the AR camera as the world behind the monster does.
class StreetPanorama final : public Component {
 public:
  // Units that the street slides for a turn of that many degrees across and down, on a plane of that size.
  static Vector2 SlideOf(float yawDegrees, float pitchDegrees, Vector2 planeSize, float verticalFov);

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  Ref<Camera> _camera;
  Ref<RectTransform> _plane;
  Ref<RectTransform> _streetA;
  Ref<RectTransform> _streetB;
  Ref<RawImage> _live;
};

}  // namespace Trovi
