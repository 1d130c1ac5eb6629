#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "platform/prelude.h"

namespace Trovi {

class FxPlayerTrovi;

// One black-hole portal of the token-finding game: it faces the camera, turns a tap into the game's pick-up roll and
// plays its effects.
class BlackHoleTrovi final : public Component {
 public:
  // A tap that the camera's raycaster delivered.
  void OnPointerClick();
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
