#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/base/callback.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "platform/prelude.h"

namespace engine {
class Animator;
}

namespace Trovi {

class BlackHoleTrovi;

// The token-finding game's mascot: summoned through a portal on the ground marker, idle and facing the player while
// portals come, and walking to a tapped portal and back.
class PibboStateController final : public Component {
 public:
  enum class PibboState { None = 0, Summon = 1, Idle = 2, ApprochToBlackhole = 3, Max = 4 };

  // The figures share the monsters' "Character/" folder: a "character/" beside it would be a second folder that
  // differs only in case, and on a case-blind file system the same one.
  static constexpr char PIBBO_TEMPLATE[] = "Character/pibbo/pibbo";
  static constexpr char PIBBO_CONTROLLER[] = "Character/pibbo/findtoken";

  class PibboStateBase;
  class SummonState;
  class IdleState;
  class ApprochToBlachholeState;
  using States = std::array<std::unique_ptr<PibboStateBase>, static_cast<size_t>(PibboState::Max)>;

  PibboStateController();
  ~PibboStateController() override;

  void ChangeState(PibboState state);
  PibboState CurrentState() const { return _currentState; }
  Ref<SceneObject> GetPibboTransform() const { return _pibbo; }
  // Indexed by PibboState; slot None is empty.
  const States& StateArray() const { return _stateArray; }
  SummonState& Summon() const;
  IdleState& Idle() const;
  ApprochToBlachholeState& Approach() const;

 protected:
  void Awake() override;

 private:
  friend class SummonState;

  Ref<SceneObject> _groundSpot;
  Ref<Animator> _pibboAnim;
  Ref<SceneObject> _pibbo;
  PibboState _currentState = PibboState::None;
  States _stateArray;
};

class PibboStateController::PibboStateBase : public Tracked {
 public:
  PibboStateBase(PibboStateController& controller, Ref<SceneObject> groundSpot)
      : _pibboStateController(controller), _groundSpot(groundSpot) {}
  virtual ~PibboStateBase() = default;
  virtual void Enter() {}
  virtual void Update() {}
  virtual void Exit() {}

 protected:
  PibboStateController& _pibboStateController;
  Ref<SceneObject> _groundSpot;
};

class PibboStateController::SummonState final : public PibboStateBase {
 public:
  using CompleteSummonpibbo = Event<>;

  SummonState(PibboStateController& controller, Ref<SceneObject> groundSpot);
  void Enter() override { SetPortalEffect(); }
  void Exit() override;
  void SetPortalEffect();
  Routine SpawnPibbo();

  CompleteSummonpibbo CompleteSummonpibboCallback;

 private:
  std::string _portalTemplate;  // the portal effect's resource path
  Ref<SceneObject> _portalEffect;
};

class PibboStateController::IdleState final : public PibboStateBase {
 public:
  using PibboStateBase::PibboStateBase;
  using SpawnBalckhole = Event<>;

  void Enter() override;

  SpawnBalckhole SpawnBalckholeCallback;
};

class PibboStateController::ApprochToBlachholeState final : public PibboStateBase {
 public:
  using HideBlackHole = Event<void(Ref<BlackHoleTrovi>)>;

  using PibboStateBase::PibboStateBase;
  Routine ApproachToBlackhole(bool succeeded, Ref<BlackHoleTrovi> blackhole);
  Routine ReposePibbo(Vector3 lastPos, bool succeeded);

  HideBlackHole HideBlackHoleCallback;
};

}  // namespace Trovi
