#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "platform/prelude.h"

namespace Trovi {

// A waiting mark that turns in 16 steps of 22.5 degrees, 3 s a turn, from a new random angle each time it shows.
class UIProgressAutoRotate final : public Component {
 public:
  static constexpr float f_delayTime = 0.1875f;

 private:
  void OnEnable() override;
  Routine Turn();
};

// Turns `_progressTransform` (the child named in the template's `progressTransform`) about z at RotateSpeed[2]
// degrees a second of real time.
class UIRotate final : public Component {
 public:
  std::vector<float> RotateSpeed{10, 20, 600};
  Ref<SceneObject> _progressTransform;

 private:
  void Awake() override;
  void Update() override;
};

// Turns its object about -z at f_rotateAng degrees a second of game time.
class AudoSelfRotate final : public Component {
 public:
  float f_rotateAng = 10;

 private:
  void Awake() override;
  void Update() override;
};

// Turns its object about the world's y axis, a degree a second of game time.
class RotateY final : public Component {
  void Update() override;
};

}  // namespace Trovi
