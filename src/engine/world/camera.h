#pragma once

#include "engine/scene/component.h"
#include "engine/world/bounds.h"

namespace engine {

// The kit's Camera3D: a perspective camera that looks along its object's +z and fills the screen.
//
// Screen points are pixels from the lower left corner; viewport points run from 0 to 1. The z of both is the depth in
// front of the camera, negative behind it.
class Camera : public Component {
 public:
  // The one that a WorldView shows: of the enabled cameras, the one enabled last. Null when there is none.
  static Ref<Camera> Main();

  // Vertical, in degrees.
  float FieldOfView() const;
  void SetFieldOfView(float degrees);
  float NearClip() const;
  float FarClip() const;

  Vector3 WorldToViewport(Vector3 point) const;
  Vector3 ViewportToWorld(Vector3 point) const;
  Vector3 WorldToScreen(Vector3 point) const;
  Vector3 ScreenToWorld(Vector3 point) const;
  Ray ScreenRay(Vector2 screenPoint) const;
  // What the camera sees, read once, for many boxes to be tested against in one frame.
  struct Frustum {
    Pose eye;
    Vector2 half;  // half the width and height of what is seen at depth 1
    float near = 0, far = 0;

    // False when the box lies wholly outside one of the six planes of the view.
    bool Sees(const Bounds& bounds) const;
    bool operator==(const Frustum&) const = default;
  };
  Frustum View() const;
  bool Sees(const Bounds& bounds) const { return View().Sees(bounds); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Pose Eye() const;
  Vector2 HalfView() const;
};

}  // namespace engine
