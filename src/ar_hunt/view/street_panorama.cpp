/*
 * Fills the background of the AR scene once per frame. A live frame from the device wins and ends
 * the update early; otherwise the camera's rotation becomes a slide in plane units, and two copies
 * of the street, side by side, are moved by it.
 */
#include "ar_hunt/view/street_panorama.h"

#include <algorithm>
#include <cmath>

#include "engine/base/per_run.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/camera.h"
#include "platform/ar_camera.h"

namespace Trovi {
namespace {

constexpr float kDegToRad = 0.017453292f;

// Euler angles come in [0, 360); a turn to the left or upwards reads better as negative.
float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

}  // namespace

Vector2 StreetPanorama::SlideOf(float yawDegrees, float pitchDegrees, Vector2 planeSize, float verticalFov) {
  if (planeSize.x <= 0 || planeSize.y <= 0 || verticalFov <= 0) return {};
  const float halfHeight = std::tan(verticalFov * 0.5f * kDegToRad);
  const float horizontalFov = 2 * std::atan(halfHeight * planeSize.x / planeSize.y) / kDegToRad;
  // On a 900 by 900 plane with a 90 degree view, one degree is 10 units: a yaw of 350 counts as
  // -10 and gives +100 across.
  return {-Signed(yawDegrees) * planeSize.x / horizontalFov, Signed(pitchDegrees) * planeSize.y / verticalFov};
}

void StreetPanorama::Awake() {
  _plane = GetComponent<RectTransform>();
  _streetA = Child<RectTransform>("Street_A");
  _streetB = Child<RectTransform>("Street_B");
  _live = Child<RawImage>("LiveFrame_RawImg");
  if (const Ref<SceneObject> camera = SceneObject::FindAnywhere("ARCamera")) _camera = camera->GetComponent<Camera>();
}

void StreetPanorama::LateUpdate() {
  const platform::ArCamera* device = TryUse<platform::ArCamera>();
  const TexturePtr frame = device ? device->Frame() : nullptr;
  _live->Object()->SetActive(frame != nullptr);
  if (frame) return _live->SetTexture(frame);
  if (!_camera) return;
  const Vector3 angles = _camera->Object()->Rotation().EulerAngles();
  const Vector2 plane = _plane->Size();
  const Vector2 street = _streetA->Size();
  const Vector2 slide = SlideOf(angles.y, angles.x, plane, _camera->FieldOfView());
  const float across = street.x > 0 ? std::fmod(slide.x, street.x) : 0;
  // Keeps left above -street.x and at most 0, so the second copy follows without a gap: width 1000
  // and slide 1200 give -800 and 200.
  const float left = across > 0 ? across - street.x : across;
  // A street lower than the plane gets 0, which keeps the clamp's bounds in order.
  const float spare = std::max(0.f, (street.y - plane.y) * 0.5f);
  const float down = std::clamp(slide.y, -spare, spare);
  _streetA->Object()->SetLocalPosition({left, down, 0});
  _streetB->Object()->SetLocalPosition({left + street.x, down, 0});
}

}  // namespace Trovi
