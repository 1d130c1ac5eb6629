/*
 * Collects input reports as they arrive and turns them into a state that holds still for a frame.
 * The Post functions only queue or add up; BeginFrame moves what was posted into the fields that
 * the getters read. Presses that come faster than frames are spread over several frames instead of
 * being lost.
 */
#include "engine/scene/input.h"

#include <array>
#include <deque>
#include <utility>

#include "engine/base/per_run.h"

namespace engine::Input {
namespace {

// Turns a stream of reports into one state per frame, letting at most one press or release through each frame.
class PointerQueue {
 public:
  const Pointer& Current() const { return _pointer; }

  void Post(Vector2 position, bool held, bool cancelled = false) { _reports.push_back({position, held, cancelled}); }
  // Repeats the newest queued button state, so that hovering adds no press or release of its own.
  void PostHover(Vector2 position) { Post(position, _reports.empty() ? _pointer.held : _reports.back().held); }

  void BeginFrame() {
    const Pointer before = _pointer;
    bool cancelled = false;
    // Stops after the first report that changes `held`. From an idle pointer, move, down, up gives
    // a press in this frame, at the place of the down, and the release in the next.
    while (!_reports.empty() && _pointer.held == before.held) {
      _pointer.position = _reports.front().position;
      _pointer.held = _reports.front().held;
      cancelled = _reports.front().cancelled;
      _reports.pop_front();
    }
    _pointer.pressed = _pointer.held && !before.held;
    _pointer.released = !_pointer.held && before.held;
    // A cancel that reaches a pointer already up releases nothing and does not show.
    _pointer.cancelled = _pointer.released && cancelled;
    // A finger may land far from where the last one lifted, and that jump is no drag.
    _pointer.delta = _pointer.pressed ? Vector2() : _pointer.position - before.position;
  }

 private:
  struct Report {
    Vector2 position;
    bool held;
    bool cancelled;
  };
  Pointer _pointer;
  std::deque<Report> _reports;
};

struct KeyState {
  bool held = false;
  bool pressed = false;
  bool postedHeld = false;
  int postedPresses = 0;
};

struct State {
  PointerQueue primary;
  PointerQueue secondary;
  std::array<KeyState, static_cast<size_t>(Key::Count)> keys;
  Vector2 wheel, postedWheel;
  float pinch = 1, postedPinch = 1;
};

KeyState& StateOf(Key key) { return PerRun<State>().keys.at(static_cast<size_t>(key)); }

}  // namespace

const Pointer& Primary() { return PerRun<State>().primary.Current(); }
const Pointer& Secondary() { return PerRun<State>().secondary.Current(); }
Vector2 Wheel() { return PerRun<State>().wheel; }
float Pinch() { return PerRun<State>().pinch; }
bool KeyHeld(Key key) { return StateOf(key).held; }
bool KeyPressed(Key key) { return StateOf(key).pressed; }
// Clears the press for later readers in this frame; KeyHeld is unaffected.
bool TakeKeyPress(Key key) { return std::exchange(StateOf(key).pressed, false); }

void PostPointer(Button button, Vector2 position, bool held) {
  State& state = PerRun<State>();
  (button == Button::Primary ? state.primary : state.secondary).Post(position, held);
}

void PostCancel() {
  State& state = PerRun<State>();
  state.primary.Post({-1, -1}, false, true);
  state.secondary.Post({-1, -1}, false, true);
}

void PostWheel(Vector2 position, Vector2 notches) {
  PerRun<State>().primary.PostHover(position);
  PerRun<State>().postedWheel += notches;
}

void PostPinch(float factor) { PerRun<State>().postedPinch *= factor; }

void PostKey(Key key, bool held) {
  StateOf(key).postedHeld = held;
  // Counted apart from `held`, so a key that goes down and up between two frames still shows.
  StateOf(key).postedPresses += held;
}

void BeginFrame() {
  State& state = PerRun<State>();
  state.primary.BeginFrame();
  state.secondary.BeginFrame();
  state.wheel = std::exchange(state.postedWheel, {});
  // Factors multiply, so the neutral value is 1: two reports of 1.5 make 2.25.
  state.pinch = std::exchange(state.postedPinch, 1);
  for (KeyState& key : state.keys) {
    key.pressed = key.postedPresses > 0;
    // One press a frame: two posted presses show in two frames running.
    key.postedPresses -= key.pressed;
    // A press shows as held too, even if the key is up again by now.
    key.held = key.postedHeld || key.pressed;
  }
}

}  // namespace engine::Input
