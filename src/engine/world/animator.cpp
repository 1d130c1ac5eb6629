/*
 * Runs each animator's state machine and has the object's visual show the pose. StepAll drives
 * Step, which takes at most one transition, moves the time on, shows the pose and then raises the
 * clip events that were passed. States and clips come from GetSetup, which reads them on first
 * use. Enter is the one way into a state, and it raises `_entries`, by which Step and RaiseEvents
 * notice a change made while they run.
 */
#include "engine/world/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/resources.h"
#include "engine/scene/time.h"
#include "engine/scene/visual.h"
#include "engine/world/roster.h"

namespace engine {
namespace {

// A clip of 30 frames ends with its 30th, although their sum falls a little short.
double Snapped(double normalizedTime) {
  // Exit times are compared with >=, so a sum of 0.9999999999 left as it is would hold back an
  // exit at 1 for one more step.
  const double whole = std::round(normalizedTime);
  return std::abs(normalizedTime - whole) < 1e-9 ? whole : normalizedTime;
}

// Gives nothing when the resource has no text; a description that Parse refuses throws instead.
std::optional<AnimatorController> ReadController(std::string_view path) {
  const std::optional<std::string> text = Resources::LoadText(std::string(path) + ".json");
  return text ? std::optional(AnimatorController::Parse(Json::Parse(*text))) : std::nullopt;
}

}  // namespace

Animator::Clip Animator::ParseClip(const Json& description) {
  // The length is at least one frame, as event times, steps and poses are all divided by it or
  // scaled with it.
  Clip clip{description["name"].AsString(), std::max(description["duration"].AsDouble(), Time::kFrame),
            description["loop"].AsBool()};
  for (const Json& event : description["events"].Items()) {
    // Event times become shares of the clip: 0.5 s into a clip of 2 s is kept as 0.25.
    clip.events.push_back({event["time"].AsDouble() / clip.length, event["name"].AsString(), event["text"].AsString()});
  }
  // RaiseEvents goes through them in this order within a round; the stable sort keeps events of
  // the same time as they were written.
  std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);
  return clip;
}

Animator::Setup& Animator::GetSetup() const {
  if (_setup) return *_setup;
  Setup& setup = _setup.emplace();
  const Json clips = Object()->GetVisual()->Call("describeClips", {});
  for (const Json& description : clips.Items()) {
    const Clip& clip = setup.clips.emplace_back(ParseClip(description));
    // Without a controller, each clip gets a state of its own name, and the first clip's is the
    // start.
    setup.controller.states.push_back({clip.name, clip.name});
  }
  // State() indexes the list unchecked, so a template without clips still gets one nameless state.
  if (setup.clips.empty()) setup.controller.states.emplace_back();

  const Json controller = Object()->Get("controller");
  // A controller on the object replaces the states made from the clips as a whole, while the clips
  // stay. It is either written out in place or the name of a shared resource.
  if (controller.IsObject()) setup.controller = AnimatorController::Parse(controller);
  if (controller.IsString()) {
    const std::optional<AnimatorController> shared = ReadController(controller.AsString());
    if (!shared) throw std::logic_error("There is no animator controller " + controller.AsString());
    setup.controller = *shared;
  }
  return setup;
}

bool Animator::LoadController(std::string_view path) {
  std::optional<AnimatorController> controller = ReadController(path);
  if (!controller) return false;
  GetSetup().controller = std::move(*controller);
  // `_state` is an index into the old controller's states, so the new one has to start from its
  // first. This comes after the swap because Rebind shows a pose from the controller in force.
  Rebind();
  return true;
}

void Animator::SetTrigger(std::string_view name) { _triggers.emplace(name); }
void Animator::ResetTrigger(std::string_view name) { _triggers.erase(std::string(name)); }
void Animator::SetInteger(std::string_view name, int value) { _parameters[std::string(name)] = value; }

int Animator::GetInteger(std::string_view name) const {
  const auto found = _parameters.find(name);
  // A parameter that was not set since the last Reset reads its value from the controller.
  return found == _parameters.end() ? GetSetup().controller.parameters[name].AsInt() : found->second;
}

// Starting midway does not raise the events before that point, nor one exactly on it; starting at
// 0 does raise those at 0 in the next step that moves time. For a missing state the current one
// goes on.
void Animator::Play(std::string_view state, double normalizedTime) {
  const std::optional<size_t> index = GetSetup().controller.IndexOf(state);
  if (!index) return Log::Fault(Object()->Path() + " has no animator state " + std::string(state));
  Enter(*index, normalizedTime);
  ShowPose();
}

void Animator::Rebind() {
  Reset();
  ShowPose();
}

bool Animator::HasState(std::string_view state) const { return GetSetup().controller.IndexOf(state).has_value(); }

std::vector<std::string> Animator::ClipNames() const {
  std::vector<std::string> names;
  for (const Clip& clip : GetSetup().clips) names.push_back(clip.name);
  return names;
}

double Animator::ClipLength(std::string_view clip) const { return ClipNamed(clip).length; }

void Animator::ReplaceClip(std::string_view placeholder, std::string_view clip) {
  // The state keeps its normalised time, so a replacement made midway goes on at the same share of
  // the new clip.
  _replacements[std::string(placeholder)] = clip;
}

// Looks up once and does not follow chains: with a replaced by b and b by c, a state that names a
// plays b.
std::string Animator::ClipFor(std::string_view placeholder) const {
  const auto found = _replacements.find(placeholder);
  return found == _replacements.end() ? std::string(placeholder) : found->second;
}

const Animator::Clip& Animator::ClipNamed(std::string_view name) const {
  // Stands in for a clip that the template lacks, with the defaults of Clip: one second, no loop
  // and no events.
  static const Clip placeholder;
  const std::vector<Clip>& clips = GetSetup().clips;
  const auto found = std::ranges::find(clips, name, &Clip::name);
  return found == clips.end() ? placeholder : *found;
}

void Animator::OnEnable() {
  Roster<Animator>::Join(this);
  ShowPose();
}

void Animator::OnDisable() {
  Roster<Animator>::Leave(this);
  // Switching off the component alone keeps state and time. Reset shows nothing; the first pose
  // appears when OnEnable runs again.
  if (!Object()->ActiveInHierarchy()) Reset();
}

void Animator::StepAll() {
  // Listeners called during a step may enable, disable or destroy animators, so the loop runs over
  // its own list and checks each entry when its turn comes.
  const std::vector<Ref<Animator>> animators = Roster<Animator>::Members();
  for (const Ref<Animator>& animator : animators) {
    if (animator && animator->IsActiveAndEnabled()) Guarded([&] { animator->Step(Time::Delta()); });
  }
}

// Transitions come before time moves, so that one Update sees a state's end before its exit is taken.
// An ambient state's pose waits for the next ambient step, so that a still screen has nothing to draw in between.
void Animator::Step(double seconds) {
  const AnimatorController& controller = GetSetup().controller;
  const int entries = _entries;
  const auto taken = std::ranges::find_if(controller.transitions, [&](const auto& each) { return Holds(each); });
  if (taken != controller.transitions.end()) {
    // The trigger is used up by the one transition taken; others that are set wait for later
    // steps.
    ResetTrigger(taken->trigger);
    // Parse refuses a transition whose target is missing, so there is an index here.
    Enter(*controller.IndexOf(taken->to), 0);
  }
  _timeBefore = _time;
  // A step of 0.05 s at Speed 2 in a 2 s clip adds 0.05. A negative speed counts as 0, so time
  // never runs backwards here. A state entered just above already gets this step's time.
  _time = Snapped(_time + std::max(0.0, seconds * Speed * State().speed) / CurrentClip().length);
  // A state entered in this step is shown at once, ambient or not.
  if (!State().ambient || _entries != entries || _posedAt != Time::AmbientNow()) ShowPose();
  // Events come last, since a listener may call Play, which shows its own pose.
  RaiseEvents();
}

bool Animator::Holds(const AnimatorController::Transition& transition) const {
  if (!transition.from.empty() && transition.from != CurrentState()) return false;
  // Parameters stay set, so by themselves they would start the state again in every frame.
  if (transition.to == CurrentState() && transition.trigger.empty() && !transition.exitTime) return false;
  if (!transition.trigger.empty() && !_triggers.contains(transition.trigger)) return false;
  // Every parameter named must match, compared as whole numbers.
  for (const auto& [name, value] : transition.when.Members()) {
    if (GetInteger(name) != value.AsInt()) return false;
  }
  if (!transition.exitTime) return true;
  const double exit = *transition.exitTime;
  // Both times are still those of the step before. In a loop the exit point must have been crossed
  // in that step: with an exit at 0.8, going from 1.75 to 1.85 lifts the floor from 0 to 1 and
  // holds, while the next step does not. Without a loop it holds from the exit on.
  return _time >= exit && (!IsLooping() || std::floor(_time - exit) > std::floor(_timeBefore - exit));
}

void Animator::Enter(size_t state, double normalizedTime) {
  _state = state;
  // Equal times mean that no event counts as passed by the jump itself.
  _time = _timeBefore = normalizedTime;
  // Counts even when the same state starts again, which the index alone would not show.
  ++_entries;
}

// Speed and the replaced clips are kept.
void Animator::Reset() {
  _triggers.clear();
  _parameters.clear();
  Enter(0, 0);
}

// A step passes the events after its start up to its end; the very start of a state counts too.
void Animator::RaiseEvents() {
  if (_time == _timeBefore) return;
  const int entry = _entries;
  const Clip& clip = CurrentClip();
  const double lastRound = IsLooping() ? std::floor(_time) : 0;
  // Each round of a loop is searched, as a long step may span several. From 0.9 to 1.1, an event
  // at 0.05 is passed over in round 0 and raised in round 1, at 1.05.
  for (double round = IsLooping() ? std::floor(_timeBefore) : 0; round <= lastRound; ++round) {
    for (const ClipEvent& event : clip.events) {
      const double at = round + event.time;
      // The start is left out because the step before raised it, except at 0, which no step has
      // ended on yet.
      if (at > _time || (at <= _timeBefore && _timeBefore != 0)) continue;
      OnClipEvent(event.name, event.text);
      // The listener has entered another state, so the clip and times held here no longer apply.
      if (_entries != entry) return;
    }
  }
}

// An ambient loop keeps time with the ambient clock, so that its few poses a second are the same ones in every round.
void Animator::ShowPose() {
  const Clip& clip = CurrentClip();
  const double loops = State().ambient ? Time::AmbientNow() * Speed * State().speed / clip.length : _time;
  // A loop at 2.25 shows a quarter of the clip; without a loop the last pose stays once the time
  // passes 1. An ambient state that does not loop follows its own time.
  const double share = IsLooping() ? loops - std::floor(loops) : std::min(_time, 1.0);
  // Step compares this with the ambient clock to tell whether an ambient pose is due.
  _posedAt = Time::AmbientNow();
  Object()->GetVisual()->Call("showClip", {clip.name, share * clip.length});
}

}  // namespace engine
