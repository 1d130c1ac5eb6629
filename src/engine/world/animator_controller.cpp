/*
 * Turns a JSON description into an animator's states, transitions and parameters, and finds states
 * by name. Parse checks the names that transitions use, so that an animator can follow them
 * without checking again.
 */
#include "engine/world/animator_controller.h"

namespace engine {
namespace {

AnimatorController::State ParseState(const Json& state) {
  const std::string name = state["name"].AsString();
  // A state without a clip of its own plays the one that bears its name.
  return {name, state["clip"].AsString(name), state["speed"].AsDouble(1), state["loop"].AsBool(),
          state["ambient"].AsBool()};
}

AnimatorController::Transition ParseTransition(const Json& transition) {
  return {transition["from"].AsString(), transition["to"].AsString(), transition["trigger"].AsString(),
          transition["when"],
          transition.Has("exitTime") ? std::optional(transition["exitTime"].AsDouble()) : std::nullopt};
}

}  // namespace

AnimatorController AnimatorController::Parse(const Json& description) {
  AnimatorController controller;
  controller.parameters = description["parameters"];
  // All states are read before the transitions, which may name any of them.
  for (const Json& state : description["states"].Items()) controller.states.push_back(ParseState(state));
  if (controller.states.empty()) throw JsonError("An animator needs a state");
  for (const Json& item : description["transitions"].Items()) {
    const Transition& transition = controller.transitions.emplace_back(ParseTransition(item));
    if (!controller.IndexOf(transition.to) || (!transition.from.empty() && !controller.IndexOf(transition.from))) {
      throw JsonError("The transition \"" + transition.from + "\" to \"" + transition.to + "\" lacks a state");
    }
  }
  return controller;
}

// When two states share a name, the first is found.
std::optional<size_t> AnimatorController::IndexOf(std::string_view state) const {
  for (size_t index = 0; index < states.size(); ++index) {
    if (states[index].name == state) return index;
  }
  return std::nullopt;
}

}  // namespace engine
