#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/popup/ui_popup_base.h"

namespace Trovi {

// One step of a wallet wizard: a panel of the popup, shown while the step is current.
class WalletWizardStep : public Tracked {
 public:
  explicit WalletWizardStep(Ref<SceneObject> panel);
  virtual ~WalletWizardStep() = default;

  virtual void Enter();
  virtual void Exit();

 protected:
  Ref<SceneObject> Child(std::string_view name) const { return _gameObject->Child(name); }
  template <class T>
  Ref<T> Child(std::string_view name) const {
    return _gameObject->Child<T>(name);
  }

  Ref<SceneObject> _gameObject;
};

// A popup whose steps are the panels "Step_1", "Step_2"... in the order of its STATE_TYPE, one shown at a time,
// forward only. The wallet's withdraw, exchange and OTP wizards derive from it.
class WalletWizardPopUp : public UIPopupBase {
 public:
  static constexpr std::string_view STEP = "Step_";

  // Exits the current step and enters the given one.
  void ChangeState(int stateType);
  int CurrentState() const { return _curState; }

  // What the password step took; the server judges it.
  std::string Password;

 protected:
  // The panel of a step: "Step_" + (stateType + 1).
  Ref<SceneObject> StepPanel(int stateType) const;
  template <class Step, class Popup>
  void AddStep(Popup* parent) {
    _stateArray.push_back(std::make_unique<Step>(Ref<Popup>(parent), StepPanel(static_cast<int>(_stateArray.size()))));
  }
  // Leaves the current step without entering another: the popup shows none until ChangeState.
  void ExitState();

  std::vector<std::unique_ptr<WalletWizardStep>> _stateArray;
  int _curState = -1;
};

}  // namespace Trovi
