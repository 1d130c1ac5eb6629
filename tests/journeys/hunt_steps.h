#pragma once

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

#include "ar_hunt/battle/ar_view_marker.h"
#include "ar_hunt/battle/boss_battle_state.h"
#include "ar_hunt/game/ar_view_boss_game_manager.h"
#include "ar_hunt/game/ar_view_game_manager.h"
#include "ar_hunt/monsters/ar_view_monster_base.h"
#include "ar_hunt/states/hunt_states.h"
#include "core/popup/ui_popup_manager.h"
#include "core/util/util.h"
#include "engine/scene/scenes.h"
#include "engine/world/camera.h"
#include "main/tutorial/play_tutorial_manager.h"
#include "map/pins/map_pin_base.h"
#include "map/popup/normal_state.h"
#include "map/popup/ui_map_popup.h"
#include "platform/motion.h"
#include "support/app/map_taps.h"
#include "support/driver.h"
#include "support/scripted_phone.h"

namespace Trovi::HuntSteps {

using STATE = ARViewGameManager::STATE;

inline constexpr char kMapShortcut[] = "포인트 획득(지도)";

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

// The battle's notice and countdown, after which the first marker comes out.
inline void WaitOutTheCountdown(Driver& app) {
  app.Wait(10.5);
  app.Shot("hunt-battle");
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

// The live map and the hunts started from its pins.
class OnTheMap {
 public:
  OnTheMap(Driver& app, ScriptedPhone& phone) : _app(app), _phone(phone) {}

  // Home's map shortcut, then the wait for the summoned monsters' pins.
  void OpenFromHome() {
    _app.ScrollTo("Reward", kMapShortcut);
    _app.Tap(kMapShortcut);
    _app.WaitFor("UIMapPopUp");
    map = FindOpenPopup<UIMapPopUp>();
    SettlePins();
  }
  void SettlePins() {
    _app.WaitForIdle();
    _app.WaitUntil([&] {
      return map->GetNormalState().Queue().empty() && !Pins(MapPinBase::PIN_TYPE::BELT_MONSTER_TYPE).empty();
    });
    _app.Wait(0.5);
  }
  const std::vector<Ref<MapPinBase>>& Pins(MapPinBase::PIN_TYPE kind) const { return map->GetNormalState().Pins(kind); }

  // Walks to a little south of a pin of that kind, so that it stands on the radar, clear of the player's own pin and
  // the map's buttons, and returns it as the map shows it then: the nearest that no other pin covers there.
  Ref<MapPinBase> WalkToNearest(MapPinBase::PIN_TYPE kind) {
    const GeoPoint player(map->GetNormalState().GetOwnerPos());
    std::vector<Vector2> places;
    for (const auto& pin : Pins(kind)) places.push_back(pin->Pos());
    std::ranges::sort(places, {}, [&](Vector2 place) { return Geo::Distance(GeoPoint(place), player); });
    for (const Vector2 place : places) {
      _phone.location->MoveTo(Geo::Destination(GeoPoint(place), 0.06, 180));
      _app.Wait(1);
      _app.WaitForIdle();
      _app.WaitUntil([&] { return map->GetNormalState().Queue().empty(); });
      _app.Wait(0.5);
      const auto there = std::ranges::find(Pins(kind), place, &MapPinBase::Pos);
      if (there != Pins(kind).end() && UncoveredPointOf(**there)) return *there;
    }
    return nullptr;
  }

  // Taps the pin and starts its hunt from the pre-hunt popup; gives the game once its search has begun.
  Ref<ARViewGameManager> StartHunt(const Ref<MapPinBase>& pin) {
    const std::optional<Vector2> point = pin ? UncoveredPointOf(*pin) : std::nullopt;
    if (!point) throw std::runtime_error("The pin is missing or covered");
    _app.TapAt(*point);
    _app.WaitFor("UIMonsterHuntingPopUp");
    _app.Wait(0.5);
    _app.Shot("pre-hunt");
    _app.Tap("Start_Btn");
    return game = WaitForTheSearch(_app);
  }

  // Through the result's exit button, unless the hunt was left without a result, back to the reopened map.
  void BackOnTheMap(bool throughResult = true) {
    if (throughResult) {
      const bool won = game && game->IsMissionSuccess;
      _app.WaitFor(won ? "SuccessExit_Btn" : "FailExit_Btn", 20);
      _app.Wait(0.5);
      _app.Shot(won ? "hunt-result-win" : "hunt-result-defeat");
      _app.Tap(won ? "SuccessExit_Btn" : "FailExit_Btn");
    }
    _app.WaitUntil([] { return Scenes::CurrentName() == "MainScene" && FindOpenPopup<UIMapPopUp>(); }, 20);
    map = FindOpenPopup<UIMapPopUp>();
    SettlePins();
  }

  Ref<UIMapPopUp> map;
  Ref<ARViewGameManager> game;

 private:
  Driver& _app;
  ScriptedPhone& _phone;
};

// A boss fought with a tap on each marker once `left` of its ring's time is left, except the nodes of the counter
// attack numbered `lost` (from 1), which are left to run out. It keeps what the fight went through.
class BossFight : public Tracked {
 public:
  BossFight(float left, int lost) : _left(left), _lost(lost) {
    ARViewMarker::SuccessCounterAttackEvent().Add(this, [this] { ++won; });
  }

  void Fight(Driver& app, const Ref<ARViewGameManager>& game) {
    const Ref<BossBattleState> battle = game.As<ARViewBossGameManager>()->BossBattle();
    app.WaitUntil(
        [&] {
          if (!game || game->CurStateType != STATE::Battle) return true;
          Note(*battle);
          for (const Ref<ARViewMarker>& marker : game->Screen()->MarkerScripts) {
            if (!marker->Object()->ActiveSelf() || marker->IsResolved()) continue;
            if (marker->IsCounterAttack() && !_counterAttackShot) {
              app.Shot("boss-counter-attack");
              _counterAttackShot = true;
            }
            if (Presses(*marker, *game)) app.Tap(Util::GetChildObject(marker->Object(), ARViewMarker::AIM_BUTTON));
          }
          return false;
        },
        150);
  }

  std::set<int> phases;
  int counterAttacks = 0;
  int won = 0;

 private:
  void Note(const BossBattleState& battle) {
    phases.insert(battle.CurPhase());
    const bool attacking = battle.CurSubState() == BattleState::SUB_STATE::CounterAttack;
    if (attacking && !_attacking) ++counterAttacks;
    _attacking = attacking;
  }
  bool Presses(const ARViewMarker& marker, const ARViewGameManager& game) const {
    if (marker.IsCounterAttack() && counterAttacks == _lost) return false;
    const auto phase = static_cast<size_t>(marker.PhaseIdx());
    return phase < game.MaxHitTimeArray.size() && marker.MarkerTimer() <= game.MaxHitTimeArray[phase] * _left;
  }

  float _left;
  int _lost;
  bool _attacking = false;
  bool _counterAttackShot = false;
};

}  // namespace Trovi::HuntSteps
