#include "ar_hunt/monsters/fly_leaflet_billboard.h"

namespace Trovi {

void FlyLeafletBillboard::Awake() { _camera = SceneObject::FindAnywhere("ARCamera"); }

void FlyLeafletBillboard::Update() {
  if (!_camera) return;
  Vector3 away = Object()->Position() - _camera->Position();
  // A figure's face is its template's +z, which is -z here: pointing +z away turns the face to the camera.
  if (away.Length() > 1e-4f) Object()->SetRotation(Quaternion::LookRotation(away.Normalized()));
}

}  // namespace Trovi
