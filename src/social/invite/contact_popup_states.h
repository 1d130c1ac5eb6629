#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <utility>

#include "engine/scene/scene_object.h"

namespace Trovi {

// A contact popup's state: it knows its popup and the block object that covers the list while it waits.
template <class Popup>
class ContactPopupState {
 public:
  ContactPopupState(Popup& parent, Ref<SceneObject> blockObject)
      : _parent(&parent), _blockObject(std::move(blockObject)) {}
  virtual ~ContactPopupState() = default;
  virtual void Enable() {}
  virtual void Disable() {}
  virtual void Enter() {}
  virtual void Exit() {}

 protected:
  Ref<Popup> _parent;
  Ref<SceneObject> _blockObject;
};

// The contact popups' states, one of them current: a change exits the old one before the new one enters, and the
// popup switched on again tells the current one.
template <class State, class StateId>
class ContactPopupStates {
 public:
  void Set(StateId id, std::unique_ptr<State> state) { StateArray.at(Index(id)) = std::move(state); }
  State& Get(StateId id) const { return *StateArray.at(Index(id)); }

  void ChangeState(StateId id) {
    if (_curState) _curState->Exit();
    _curState = StateArray.at(Index(id)).get();
    _curStateId = id;
    _curState->Enter();
  }
  // The popup closed: no state is current, so that a late answer reaches none.
  void Stop() {
    if (_curState) _curState->Exit();
    _curState = nullptr;
    _curStateId = StateId::MAX_STATE;
  }
  void Enable() {
    if (_curState) _curState->Enable();
  }
  StateId CurrentState() const { return _curStateId; }

 private:
  static size_t Index(StateId id) { return static_cast<size_t>(id); }

  std::array<std::unique_ptr<State>, static_cast<size_t>(StateId::MAX_STATE)> StateArray;
  State* _curState = nullptr;
  StateId _curStateId = StateId::MAX_STATE;
};

}  // namespace Trovi
