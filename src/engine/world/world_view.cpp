/*
 * While enabled, writes the main camera's pose and view settings to the object's `eye` before each
 * draw, and clears it when disabled or when there is no main camera.
 */
#include "engine/world/world_view.h"

#include "engine/scene/engine.h"
#include "engine/world/camera.h"

namespace engine {
namespace {

// In the templates' space, which is mirrored in z.
Json Describe(const Camera& camera) {
  // The mirroring turns the position (1, 2, 3) into (1, 2, -3) and negates the rotation's x and y;
  // w is written first.
  const auto [position, rotation, scale] = camera.Object()->WorldPose();
  return Json::Object({{"position", Json::Array({position.x, position.y, -position.z})},
                       {"rotation", Json::Array({rotation.w, -rotation.x, -rotation.y, rotation.z})},
                       {"fieldOfView", camera.FieldOfView()},
                       {"nearClip", camera.NearClip()},
                       {"farClip", camera.FarClip()}});
}

}  // namespace

void WorldView::OnEnable() { _whileEnabled.Add(Engine::Current().OnBeforeDraw, this, &WorldView::FollowCamera); }

void WorldView::OnDisable() {
  _whileEnabled.End();
  Show({});
}

void WorldView::FollowCamera() {
  const Ref<Camera> camera = Camera::Main();
  Show(camera ? Describe(*camera) : Json());
}

void WorldView::Show(Json eye) {
  // A camera at rest costs no write to the object.
  if (eye == _shown) return;
  _shown = std::move(eye);
  Object()->Set("eye", _shown);
}

}  // namespace engine
