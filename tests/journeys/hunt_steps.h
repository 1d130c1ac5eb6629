#pragma once

#include "ar_hunt/battle/ar_view_marker.h"
#include "ar_hunt/game/ar_view_game_manager.h"
#include "ar_hunt/monsters/ar_view_monster_base.h"
#include "ar_hunt/states/hunt_states.h"
#include "core/util/util.h"
#include "engine/world/camera.h"
#include "main/tutorial/play_tutorial_manager.h"
#include "platform/motion.h"
#include "support/driver.h"

namespace Trovi::HuntSteps {

using STATE = ARViewGameManager::STATE;

// The hunt's game once its search has begun.
inline Ref<ARViewGameManager> WaitForTheSearch(Driver& app) {
  Ref<ARViewGameManager> game;
  app.WaitUntil([&] {
    game = ARViewGameManager::Instance();
    return game && game->CurStateType == STATE::FindingMonster;
  });
  return game;
}

// Turns the phone until the monster is framed, and taps it.
inline void TurnAndTap(Driver& app, const Ref<ARViewGameManager>& game) {
  const Ref<SceneObject> camera = game->ArCamera->Object();
  const Ref<SceneObject> monster = game->MonsterObject->Object();
  Use<platform::PhoneAim>().LookAlong(monster->Position() - camera->Position(), camera->Rotation());
  app.WaitUntil([&] {
    const auto* finding = dynamic_cast<FindingMonsterStateBase*>(game->CurrentState());
    return finding && finding->CurSubState() == FindingMonsterStateBase::SUB_STATE::Matching;
  });
  app.Wait(1.2);
  app.Shot("hunt-framed");
  const Vector3 point = game->ArCamera->WorldToScreen(monster->Position());
  app.TapAt({point.x, point.y});
  app.WaitUntil([&] { return game->CurStateType == STATE::Battle; }, 5);
}

// Taps each marker once `left` of its ring is left, while the battle lasts.
inline void Fight(Driver& app, const Ref<ARViewGameManager>& game, float left) {
  app.WaitUntil(
      [&] {
        if (!game || game->CurStateType != STATE::Battle) return true;
        for (const Ref<ARViewMarker>& marker : game->Screen()->MarkerScripts) {
          if (marker->Object()->ActiveSelf() && !marker->IsResolved() && marker->MarkerTimer() <= left) {
            app.Tap(Util::GetChildObject(marker->Object(), ARViewMarker::AIM_BUTTON));
          }
        }
        return false;
      },
      60);
}

// The first hunt: every step's button, the search and each marker's stop at its perfect line. Returns the stops.
inline int GuidedHunt(Driver& app, const Ref<ARViewGameManager>& game) {
  const Ref<PlayTutorialManager> tutorial = PlayTutorialManager::Instance();
  const auto shown = [&](int step) { return tutorial->Step(step) && tutorial->Step(step)->ActiveInHierarchy(); };
  const auto next = [&](int step) { app.Tap(Util::GetChildObject(tutorial->Step(step), "Next_Btn")); };
  app.WaitUntil([&] { return shown(1); });
  app.Shot("tutorial-step-1");
  next(1);
  app.WaitUntil([&] { return shown(2) || shown(3); });
  TurnAndTap(app, game);
  app.WaitUntil([&] { return shown(4); }, 10);
  app.Shot("tutorial-step-4");
  next(4);
  app.WaitUntil([&] { return shown(5); });
  next(5);
  int guided = 0;
  app.WaitUntil(
      [&] {
        if (game->CurStateType != STATE::Battle) return true;
        if (shown(6)) {
          if (guided++ == 0) app.Shot("tutorial-step-6");
          next(6);
        }
        return false;
      },
      90);
  return guided;
}

}  // namespace Trovi::HuntSteps
