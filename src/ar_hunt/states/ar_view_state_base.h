#pragma once

#include "ar_hunt/game/hunt_screen.h"
#include "engine/base/ref.h"
#include "platform/prelude.h"

namespace Trovi {

class ARViewGameManager;

// One state of the hunt. Its routines run on the game manager, so that stopping the manager's routines ends them.
class ARViewStateBase : public Tracked {
 public:
  ARViewStateBase(Ref<HuntScreen> uiArView, Ref<ARViewGameManager> manager)
      : _uiArView(uiArView), _monoBehaviour(manager) {}
  // Run by the game manager as it is destroyed.
  virtual void Destroy() {}
  virtual void UpdateState() {}
  virtual void EnterState() {}
  virtual void ExitState() {}

 protected:
  Ref<HuntScreen> _uiArView;
  Ref<ARViewGameManager> _monoBehaviour;
};

}  // namespace Trovi
