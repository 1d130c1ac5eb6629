/*
 * Registers this folder's component types, puts the two timeline steppers on the current engine's
 * animate event and adds a gallery entry.
 */
#include "engine/world/module.h"

#include "engine/scene/engine.h"
#include "engine/scene/gallery.h"
#include "engine/world/animator.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "engine/world/particle_system.h"
#include "engine/world/playable_director.h"
#include "engine/world/world_view.h"

namespace engine {

void RegisterWorldModule() {
  Engine::Current().OnAnimate.Add(&Animator::StepAll);
  Engine::Current().OnAnimate.Add(&PlayableDirector::StepAll);
  RegisterComponents<Camera, WorldView, BoxCollider, SphereCollider, MeshCollider, Rigidbody, SpriteRenderer, TextMesh,
                     ParticleSystem, Animator, PlayableDirector>();
  // The lambda puts off the instantiation until the entry is run, so the showcase is not built
  // here.
  AddToGallery({"world/figure", [] { SceneObject::Instantiate("gallery/world/Showcase"); }});
}

}  // namespace engine
