#pragma once

#include "ar_games/token_finding/physics_raycaster.h"
#include "engine/scene/audio.h"

namespace engine {
class Collider;
}

namespace Trovi {

// A book in the second token-finding game's scene: tapped once, it opens with an effect and a sound, and its opening
// drops a coin burst at the game's coin position. Its taps come through the camera's raycaster, as the portals' do.
class BookCameraScript final : public WorldTapTarget {
 public:
  void OnShowBook(bool show);
  void OnShowBookEffect(bool show);
  void OnPlayBookAnimation();
  void PlaySound(const AudioClipPtr& clip);
  // The opening's animation event; the place is the game's, whatever it is given.
  void OnPlayCoinAnimation(float x, float y, float z);
  void OnPointerClick() override;

 private:
  void Awake() override;
  void Start() override;

  Ref<SceneObject> touchObject;
  Ref<SceneObject> effectObject;
  Ref<SceneObject> _coinEffect;
  AudioClipPtr m_touchSound;
  AudioClipPtr _coinDropSound;
  Ref<AudioSource> _audioSource;
  Ref<Collider> _bookCollider;
};

}  // namespace Trovi
