#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/json.h"

namespace engine {

// An animator's states and the ways between them. docs/3d.md shows how one is written.
struct AnimatorController {
  struct State {
    std::string name;
    std::string clip;
    double speed = 1;
    bool loop = false;     // even when the clip does not
    bool ambient = false;  // shown once an ambient step only (Time::kAmbientStep), a loop on the ambient clock
  };

  // Taken when all that it names holds.
  struct Transition {
    std::string from;  // empty for any state, the target included
    std::string to;
    std::string trigger;
    Json when;                       // parameters and the values they must have
    std::optional<double> exitTime;  // normalised; in a looping state, that point of each round
  };

  // Throws JsonError when there is no state, or a transition names one that is missing.
  static AnimatorController Parse(const Json& description);
  std::optional<size_t> IndexOf(std::string_view state) const;

  std::vector<State> states;            // it starts in the first
  std::vector<Transition> transitions;  // the first that holds wins
  Json parameters;                      // what a parameter reads until it is set; 0 for one not named here
};

}  // namespace engine
