#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/tween.h"
#include "platform/prelude.h"

namespace Trovi {

// The map's drawer of store events, which slides up to open and down to close. Its states are named as the map expects
// of an animator: two that move and two that rest.
class UIEventDrawer final : public Component {
 public:
  static constexpr char CLOSE_EVENT_NAME[] = "Base Layer.CloseEvent";
  static constexpr char OPEN_EVENT_NAME[] = "Base Layer.OpenEvent";
  static constexpr char CLOSE_EVENT_STAY_NAME[] = "Base Layer.CloseEvent_Stay";
  static constexpr char OPEN_EVENT_STAY_NAME[] = "Base Layer.OpenEvent_Stay";

  // Starts the opening or closing state; any other name is a fault.
  void Play(std::string_view state);
  const std::string& CurrentState() const { return _state; }
  // The states are told apart by their full paths themselves, which is how the engine's animators name states.
  bool IsMoving() const { return _state == OPEN_EVENT_NAME || _state == CLOSE_EVENT_NAME; }

 private:
  void Awake() override;
  // How far below its open place the closed drawer lies: the template's `travel`.
  float Travel() const;

  std::string _state = CLOSE_EVENT_STAY_NAME;
  Vector3 _openPosition;  // where the template's layout puts it
  Tween _move;
};

}  // namespace Trovi
