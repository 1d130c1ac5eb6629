/*
 * Converts between world, viewport and screen points and tests boxes against the view. The
 * conversions share Eye, the camera's pose without scale, and HalfView, the size of the view at
 * depth 1, which grows in proportion to depth.
 */
#include "engine/world/camera.h"

#include <cmath>

#include "engine/scene/screen.h"
#include "engine/world/roster.h"

namespace engine {

Ref<Camera> Camera::Main() {
  const auto& cameras = Roster<Camera>::Members();
  return cameras.empty() ? nullptr : cameras.back();
}

void Camera::OnEnable() { Roster<Camera>::Join(this); }
void Camera::OnDisable() { Roster<Camera>::Leave(this); }

float Camera::FieldOfView() const { return Object()->Get("fieldOfView").AsFloat(60); }
// Half the angle goes through a tangent, which is 0 at 0 degrees and grows without bound towards
// 180.
void Camera::SetFieldOfView(float degrees) { Object()->Set("fieldOfView", Clamp(degrees, 1, 179)); }
float Camera::NearClip() const { return Object()->Get("nearClip").AsFloat(0.3f); }
float Camera::FarClip() const { return Object()->Get("farClip").AsFloat(1000); }

// A camera's scale does not change what it sees.
Pose Camera::Eye() const {
  const Pose pose = Object()->WorldPose();
  return {pose.position, pose.rotation};
}

// Half the width and height of what is seen at depth 1.
Vector2 Camera::HalfView() const {
  // At 60 degrees this is about 0.577, and on a 1920 by 1080 screen the half width is about 1.026.
  const float height = std::tan(FieldOfView() * kDegToRad / 2);
  return {height * Screen::Size().x / Screen::Size().y, height};
}

Vector3 Camera::WorldToViewport(Vector3 point) const {
  const Vector3 local = Eye().ToLocal(point);
  // At depth 0 the view has no size to divide by, so the result is all zeros.
  if (local.z == 0) return {};
  // At 90 degrees and depth 5 the view is 10 high, so a point 2.5 above the axis lands at y 0.75.
  const Vector2 view = HalfView() * 2 * local.z;
  return {local.x / view.x + 0.5, local.y / view.y + 0.5, local.z};
}

// Needs the depth in z: at 0, every point gives the camera's own position.
Vector3 Camera::ViewportToWorld(Vector3 point) const {
  const Vector2 view = HalfView() * 2 * point.z;
  return Eye().ToParent({(point.x - 0.5) * view.x, (point.y - 0.5) * view.y, point.z});
}

Vector3 Camera::WorldToScreen(Vector3 point) const {
  return Scaled(WorldToViewport(point), {Screen::Size().x, Screen::Size().y, 1});
}

Vector3 Camera::ScreenToWorld(Vector3 point) const {
  return ViewportToWorld({point.x / Screen::Size().x, point.y / Screen::Size().y, point.z});
}

Ray Camera::ScreenRay(Vector2 screenPoint) const {
  const Vector2 view = HalfView() * 2;
  const Vector2 screen = Screen::Size();
  const Vector3 local{(screenPoint.x / screen.x - 0.5) * view.x, (screenPoint.y / screen.y - 0.5) * view.y, 1};
  const Pose eye = Eye();
  // The unit direction makes distances along the ray world lengths.
  return {eye.position, eye.rotation * local.Normalized()};
}

Camera::Frustum Camera::View() const { return {Eye(), HalfView(), NearClip(), FarClip()}; }

bool Camera::Frustum::Sees(const Bounds& bounds) const {
  unsigned beyondForAll = ~0u;  // a bit for each plane
  for (const Vector3 corner : bounds.Corners()) {
    const auto [x, y, z] = eye.ToLocal(corner);
    unsigned beyond = 0;
    // The side planes widen with depth, so x and y are compared with the half view times z.
    for (const bool out : {z<near, z> far, x<-half.x * z, x> half.x * z, y<-half.y * z, y> half.y * z}) {
      beyond = beyond << 1 | out;
    }
    // A bit survives if every corner is beyond that same plane. Corners beyond different planes
    // clear each other's bits, so a large box near an edge of the view may count as seen although
    // none of it is.
    beyondForAll &= beyond;
  }
  return beyondForAll == 0;
}

}  // namespace engine
