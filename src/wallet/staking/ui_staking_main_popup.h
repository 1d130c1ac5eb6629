#pragma once

#include <array>
#include <memory>

#include "core/popup/ui_popup_base.h"

namespace engine {
class Text;
}  // namespace engine

namespace Trovi {

// The staking home: an invitation to join for a member without staking, the joined grade and its live status for
// one with.
class UIStakingMainPopUp final : public UIPopupBase {
 public:
  enum class STATE_TYPE { EMPTY_TYPE, ACTIVE_TYPE, MAX_TYPE };
  static constexpr char EMPTY_BACKGROUND_IMG[] = "EmptyBackGround_Img";
  static constexpr char STAKING_BACKGROUND_IMG[] = "StakingBackGround_Img";

  // One of the two panels.
  class UIStakingMainStateBase : public Tracked {
   public:
    explicit UIStakingMainStateBase(Ref<SceneObject> parent);
    virtual ~UIStakingMainStateBase() = default;

    virtual void Enter() { _parent->SetActive(true); }
    virtual void Exit() { _parent->SetActive(false); }
    virtual void Update() {}

   protected:
    void CloseClick();

    Ref<SceneObject> _parent;
  };
  class UIStakingEmptyState;
  class UIStakingActiveState;

  void Init() override;
  void Show();

  // Follows the member's record: active while it names a staking.
  void UpdateState();
  void ChangeState(STATE_TYPE state);
  STATE_TYPE CurrentState() const { return _curState; }

 private:
  void Update() override;

  std::array<std::unique_ptr<UIStakingMainStateBase>, 2> _stateArray;
  STATE_TYPE _curState = STATE_TYPE::MAX_TYPE;
};

}  // namespace Trovi
