#pragma once

#include <map>
#include <set>

#include "engine/scene/component.h"
#include "engine/world/animator_controller.h"

namespace engine {

// The kit's Animator: a state machine that plays the template's clips on the scaled clock, drawn or not.
//
// It steps after Update and the routines, so a trigger shows in CurrentState from the next Update on. Disabling it
// freezes it; deactivating its object sends it back to the first state.
class Animator : public Component {
 public:
  // Takes the states of the resource <path>.json in place of the template's; false when it is missing.
  bool LoadController(std::string_view path);

  // A trigger stays set until a transition uses it.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetInteger(std::string_view name, int value);
  void SetBool(std::string_view name, bool value) { SetInteger(name, value); }
  int GetInteger(std::string_view name) const;
  bool GetBool(std::string_view name) const { return GetInteger(name) != 0; }

  // Goes to that state at once; a missing one is a fault.
  void Play(std::string_view state, double normalizedTime = 0);
  // Back to the first state, with every parameter at its controller's value.
  void Rebind();
  bool HasState(std::string_view state) const;
  const std::string& CurrentState() const { return State().name; }
  // 0 as the state begins and 1 at the end of its clip; it counts on from there, looping or not.
  double NormalizedTime() const { return _time; }

  // The template's clips, in order.
  std::vector<std::string> ClipNames() const;
  // In seconds. A clip that the template lacks is a placeholder: one second in which nothing moves.
  double ClipLength(std::string_view clip) const;
  // States that name `placeholder` play `clip` from now on.
  void ReplaceClip(std::string_view placeholder, std::string_view clip);
  // What plays for that name: its replacement, or itself.
  std::string ClipFor(std::string_view placeholder) const;

  double Speed = 1;
  // A clip passed one of its `events`: the event's name and text.
  Event<void(const std::string&, const std::string&)> OnClipEvent;

  // For the frame loop.
  static void StepAll();

 private:
  struct ClipEvent {
    double time;  // normalised
    std::string name;
    std::string text;
  };
  struct Clip {
    std::string name;
    double length = 1;
    bool loop = false;
    std::vector<ClipEvent> events;
  };
  struct Setup {
    std::vector<Clip> clips;
    AnimatorController controller;
  };

  void OnEnable() override;
  void OnDisable() override;

  static Clip ParseClip(const Json& description);
  Setup& GetSetup() const;
  const AnimatorController::State& State() const { return GetSetup().controller.states[_state]; }
  const Clip& ClipNamed(std::string_view name) const;
  const Clip& CurrentClip() const { return ClipNamed(ClipFor(State().clip)); }
  bool IsLooping() const { return State().loop || CurrentClip().loop; }

  void Step(double seconds);
  bool Holds(const AnimatorController::Transition& transition) const;
  void Enter(size_t state, double normalizedTime);
  void Reset();
  void RaiseEvents();
  void ShowPose();

  mutable std::optional<Setup> _setup;  // read on first use, which may come before this has woken
  std::map<std::string, std::string, std::less<>> _replacements;
  std::map<std::string, int, std::less<>> _parameters;
  std::set<std::string, std::less<>> _triggers;
  size_t _state = 0;
  double _time = 0;
  double _timeBefore = 0;  // of the last step
  int _entries = 0;        // tells that a listener has changed the state
  double _posedAt = -1;    // the ambient time of the pose shown last
};

}  // namespace engine
