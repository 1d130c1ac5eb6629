#pragma once

#include "ar_games/token_finding/physics_raycaster.h"
#include "engine/scene/routine.h"

namespace Trovi {

class FxPlayerTrovi;

// One black-hole portal of the token-finding game: it faces the camera, turns a tap into the game's pick-up roll and
// plays its effects.
class BlackHoleTrovi final : public WorldTapTarget {
 public:
  // A tap that the camera's raycaster delivered.
  void OnPointerClick() override;
  void PlayPreEffect();
  void PlayOpen(bool success);
  void PlayOpen();
  Routine DelayCloseEffectPlay(float time);
  Routine DelayObjDeactivation();

  float ItemPlayTime() const { return _itemPlayTime; }

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  Ref<FxPlayerTrovi> _fxPlayer;
  float _itemPlayTime = 3;
};

}  // namespace Trovi
