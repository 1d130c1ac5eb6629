/*
 * Plays the app from a test: it steps the engine on simulated time, finds objects by name or text,
 * and posts pointer, wheel and key input. Each step goes through State::Frame, which settles
 * background work before the engine moves. Waits are built on State::RunUntil, and those that fail
 * report what the screen says. Actions on a named target first go through State::Aim, which waits
 * until the target can be reached and holds still.
 */
#include "support/driver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "engine/base/date_time.h"
#include "engine/base/format.h"
#include "engine/base/per_run.h"
#include "engine/base/random.h"
#include "engine/qt/qt_backend.h"
#include "engine/qt/screen_reader.h"
#include "engine/scene/background.h"
#include "engine/scene/engine.h"
#include "engine/ui/module.h"
#include "engine/ui/pointer_events.h"
#include "engine/world/module.h"
#include "support/log_watch.h"

namespace engine {
namespace {

using ScreenReader::Shown;

// In simulated seconds: how long Aim waits for a target before it gives up.
constexpr double kReachSeconds = 10;
constexpr double kLongestIo = 20;

// Null when the variable is not set; the window then does not draw and Shot does nothing.
const char* ShotFolder() { return std::getenv("TROVI_SHOTS"); }

// The date moves with the frames, and jumps over a pause.
struct SteppedClock : WallClock {
  double UnixSeconds() const override { return start + Time::UnscaledNow(); }
  double start = 0;
};

// Whether the object has the path's last name, and ancestors with the ones before it.
bool HasPath(Ref<SceneObject> object, std::string_view path) {
  // For "Panel/Ok" the object must be named Ok, while Panel may be any ancestor, so Panel/Box/Ok
  // matches too. The search goes on upwards after a mismatch, because a name may occur more than
  // once in the chain.
  const size_t slash = path.rfind('/');
  if (object->Name() != path.substr(slash + 1)) return false;
  if (slash == path.npos) return true;
  while ((object = object->Parent())) {
    if (HasPath(object, path.substr(0, slash))) return true;
  }
  return false;
}

// An inactive object hides its whole subtree. Parents come before their children in the result,
// which decides what is tried first.
void CollectNamed(SceneObject& parent, std::string_view path, std::vector<Shown>& found) {
  for (const Ref<SceneObject>& child : parent.Children()) {
    if (!child->ActiveSelf()) continue;
    if (HasPath(child, path)) {
      if (const auto shown = ScreenReader::Locate(child)) found.push_back(*shown);
    }
    CollectNamed(*child, path, found);
  }
}

// Names win over texts: texts are searched only when no object on the screen has the name. A text
// must equal the target as a whole; SeesText is the one for parts.
std::vector<Shown> Matches(std::string_view target) {
  std::vector<Shown> found;
  CollectNamed(SceneObject::Root(), target, found);
  if (!found.empty()) return found;
  found = ScreenReader::Texts();
  std::erase_if(found, [&](const Shown& shown) { return shown.text != target; });
  // A button that says it comes before a heading that says the same.
  std::ranges::stable_partition(
      found, [](const Shown& shown) { return PointerEvents::PressTargetAt(shown.area.Center()) != nullptr; });
  return found;
}

std::optional<Vector2> FirstReachable(const std::vector<Shown>& candidates) {
  for (const Shown& shown : candidates) {
    if (const auto point = ScreenReader::ReachablePoint(shown)) return point;
  }
  return std::nullopt;
}

}  // namespace

struct Driver::State {
  explicit State(const Options& options)
      : engine(std::make_unique<QtBackend>(WindowOptions{
            .title = "Trovi", .size = options.screenSize, .draws = ShotFolder() != nullptr, .repeatable = true})) {}

  // The cast holds because the constructor gives the engine a QtBackend.
  QtBackend& Qt() { return static_cast<QtBackend&>(engine.GetBackend()); }

  void Frame(double seconds) {
    // Awaiting I/O makes runs repeatable; otherwise the wait is given just the frame's own length.
    awaitsIo ? HoldForBriefWork() : Background::WaitForWork(seconds);
    engine.Step(seconds);
    if (frameTime) frameTime(seconds);
    // Drawing every frame would make a tour as slow as a player; a few frames a second are enough to go wrong.
    if (!ShotFolder() || Time::FrameCount() % 6 == 0) Qt().PumpEvents();
  }

  // Brief work holds the frame, so that its answer comes in the same frame on every run. Lasting work, as a recording
  // or a clip being made, goes at its own pace: frames go on beside it, each taking a frame's time in real time, as on
  // a phone. Work that never ends is for the caller to notice, by Background::LongestOpen.
  static void HoldForBriefWork() {
    Background::WaitForBriefWork(kLongestIo);
    if (Background::HasLastingWork()) Background::WaitForWork(Time::kFrame);
  }

  // Steps until `done`, or returns false after that much simulated time.
  bool RunUntil(const std::function<bool()>& done, double seconds) {
    // The condition is checked before the first frame, so one that already holds costs no time,
    // and again after the last frame, before the time limit is judged.
    for (const double end = Time::UnscaledNow() + seconds; !done(); Frame(Time::kFrame)) {
      if (Time::UnscaledNow() >= end) return false;
    }
    return true;
  }

  void Await(const std::string& what, const std::function<bool()>& done, double seconds) {
    if (RunUntil(done, seconds)) return;
    std::string screen;
    for (const Shown& shown : ScreenReader::Texts()) screen += "\n  " + shown.object->Path() + ": " + shown.text;
    throw std::runtime_error("Waited in vain for " + what + ". The screen says:" + screen);
  }

  // Where to put a finger, once the target is within reach and has stopped moving.
  Vector2 Aim(std::string_view name, const std::function<std::vector<Shown>()>& candidates) {
    std::optional<Vector2> point;
    int sightings = 0;
    const auto isSteady = [&] {
      // Compares this frame's point with the last one, so at least two looks are needed. Less than
      // one unit of movement counts as still. A target that never rests is accepted at its 31st
      // moving pair, so an endless animation can still be tapped. When the target is out of reach
      // the point is empty, and a new pair must form.
      const std::optional<Vector2> before = std::exchange(point, FirstReachable(candidates()));
      return point && before && (Distance(*point, *before) < 1 || ++sightings > 30);
    };
    Await("\"" + std::string(name) + "\" to come within reach", isSteady, kReachSeconds);
    return *point;
  }
  Vector2 Aim(std::string_view target) {
    return Aim(target, [&] { return Matches(target); });
  }

  // Members are built in this order and destroyed in reverse, so the log watch is there before the
  // engine starts and until after it ends.
  LogWatch log;
  Engine engine;
  std::shared_ptr<SteppedClock> clock = std::make_shared<SteppedClock>();
  int templates = 0;
  bool awaitsIo = false;
  std::function<void(double)> frameTime;
};

Driver::Driver() : Driver(Options()) {}

Driver::Driver(Options options) : _state(std::make_unique<State>(options)) {
  // A start time of 0 stands for the present; a test that depends on the date must give its own.
  _state->clock->start = options.startTime != 0 ? options.startTime : static_cast<double>(std::time(nullptr));
  _state->awaitsIo = options.awaitsIo;
  Provide<WallClock>(_state->clock);
  Random::Seed(options.seed);
  RegisterUiModule();
  RegisterWorldModule();
  _state->Qt().PumpEvents();
}

Driver::~Driver() = default;

// ---- Time

void Driver::Step(int frames) {
  for (int i = 0; i < frames; ++i) _state->Frame(Time::kFrame);
}

// Rounds to whole frames, so a wait of less than half a frame steps none.
void Driver::Wait(double seconds) { Step(static_cast<int>(std::lround(seconds / Time::kFrame))); }

// Takes frames of up to a second each: 2.5 seconds become frames of 1, 1 and 0.5. This passes long
// times cheaply, but the app sees far larger steps than in Wait.
void Driver::Skip(double seconds) {
  for (; seconds > 0; seconds -= 1) _state->Frame(std::min(seconds, 1.0));
}

void Driver::WaitUntil(const std::function<bool()>& done, double seconds) {
  _state->Await("a condition", done, seconds);
}

// The limit is in real time, but each turn also moves simulated time by one frame. The short sleep
// leaves the processor to work on other threads.
bool Driver::WaitInRealTime(const std::function<bool()>& done, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(4));
  }
  return true;
}

void Driver::WaitFor(std::string_view target, double seconds) {
  _state->Await(
      Format("\"{0}\"", target), [&] { return Sees(target); }, seconds);
}

void Driver::WaitForText(std::string_view part, double seconds) {
  _state->Await(
      Format("a text with \"{0}\"", part), [&] { return SeesText(part); }, seconds);
}

void Driver::WaitUntilGone(std::string_view target, double seconds) {
  _state->Await(
      Format("\"{0}\" to go", target), [&] { return !Sees(target); }, seconds);
}

void Driver::WaitForIdle(double seconds) {
  // Six idle frames in a row are needed, and a busy one starts the count again, since a reply may
  // lead to another request a few frames later.
  int idleFrames = 0;
  _state->Await(
      "I/O to end", [&] { return (idleFrames = Background::IsIdle() ? idleFrames + 1 : 0) > 5; }, seconds);
}

void Driver::OnFrameTime(std::function<void(double seconds)> listener) { _state->frameTime = std::move(listener); }

void Driver::Pause(double seconds) {
  _state->engine.SetPaused(true);
  // Moves the date but not the frame time, so the app finds on its return that the clock has
  // jumped while its own timers have not.
  _state->clock->start += seconds;
  _state->engine.SetPaused(false);
  Step();
}

// ---- Acting

void Driver::Tap(std::string_view target) { TapAt(_state->Aim(target)); }

void Driver::Tap(Ref<SceneObject> object) {
  // The object is located anew on each frame, since it may move or vanish while Aim waits. An
  // empty list means that it cannot be reached now.
  TapAt(_state->Aim(object->Path(), [&] {
    const auto shown = ScreenReader::Locate(object);
    return shown ? std::vector{*shown} : std::vector<Shown>();
  }));
}

// A drag of no frames is a tap: one frame pressed and one released, at the same point.
void Driver::TapAt(Vector2 screenPoint) { Drag(screenPoint, screenPoint, 0); }

void Driver::Drag(std::string_view target, Vector2 by, int frames) {
  const Vector2 from = _state->Aim(target);
  Drag(from, from + by, frames);
}

// Each touch takes a frame, so the whole takes frames + 2. With 4 frames the pointer passes 1/4,
// 1/2, 3/4 and the end before it is released there. With 0 the loop is skipped, and so is its
// division.
void Driver::Drag(Vector2 from, Vector2 to, int frames, Input::Button button) {
  const auto touch = [&](Vector2 point, bool held) {
    Input::PostPointer(button, point, held);
    Step();
  };
  touch(from, true);
  for (int i = 1; i <= frames; ++i) touch(Lerp(from, to, static_cast<float>(i) / frames), true);
  touch(to, false);
}

void Driver::Wheel(std::string_view target, float notches) { WheelAt(_state->Aim(target), notches); }

void Driver::WheelAt(Vector2 screenPoint, float notches) {
  Input::PostWheel(screenPoint, {0, notches});
  Step();
}

// Turns the wheel up to 100 times one way, then up to 100 times the other, as the target may lie
// on either side. Once it can be tapped both loops stop. The last Aim waits for the list to rest,
// and throws if the target was never found.
void Driver::ScrollTo(std::string_view list, std::string_view target) {
  for (const float direction : {-2.f, 2.f}) {
    for (int turns = 0; turns < 100 && !CanTap(target); ++turns) {
      Wheel(list, direction);
      Wait(0.15);
    }
  }
  _state->Aim(target);
}

void Driver::Type(std::string_view target, std::string_view text) {
  Tap(target);
  // The condition does the typing itself: it is tried again each frame until a field accepts the
  // text, which may be some frames after the tap.
  _state->Await(
      Format("\"{0}\" to take the focus", target), [&] { return ScreenReader::ReplaceTypedText(text); }, 5);
  Step();
}

void Driver::Press(Key key) {
  if (key == Key::Enter) {
    ScreenReader::PressEnter();  // through the window, since a focused field takes it first
  } else {
    Input::PostKey(key, true);
    Input::PostKey(key, false);
  }
  Step(2);
}

void Driver::Resize(Vector2 screenSize) {
  _state->Qt().Resize(screenSize);
  Step(2);
}

// ---- Reading

Ref<SceneObject> Driver::Find(std::string_view target) const {
  // Prefers a match that a finger can reach. Failing that it gives the first match, though it may
  // be covered, and null when there is none.
  const std::vector<Shown> found = Matches(target);
  const auto reachable =
      std::ranges::find_if(found, [](auto& shown) { return ScreenReader::ReachablePoint(shown).has_value(); });
  return reachable != found.end() ? reachable->object : found.empty() ? nullptr : found.front().object;
}

std::optional<Vector2> Driver::PointOf(std::string_view target) const { return FirstReachable(Matches(target)); }

// The part must lie within one text; words spread over two texts do not match.
bool Driver::SeesText(std::string_view part) const {
  return std::ranges::any_of(VisibleTexts(), [&](const std::string& text) { return text.find(part) != text.npos; });
}

std::string Driver::TextOf(std::string_view target) const {
  const Ref<SceneObject> object = Find(target);
  if (!object) throw std::runtime_error(Format("\"{0}\" is not on the screen", target));
  std::string joined;
  for (const Shown& shown : ScreenReader::Texts(object)) joined += (joined.empty() ? "" : "\n") + shown.text;
  return joined;
}

std::vector<std::string> Driver::VisibleTexts() const {
  std::vector<std::string> texts;
  for (const Shown& shown : ScreenReader::Texts()) texts.push_back(shown.text);
  return texts;
}

void Driver::Shot(std::string_view name) {
  static int count = 0;  // runs on through a restart of the app
  if (!ShotFolder()) return;
  // The number comes first and has at least two digits, as in "01-home.png", so the files sort in
  // the order they were taken.
  const std::string file = Format("{0}/{1:D2}-{2}.png", ShotFolder(), ++count, name);
  if (!ScreenReader::SavePicture(file)) throw std::runtime_error("Could not save " + file);
}

std::string Driver::Template(std::string_view qml, std::string_view path) {
  // Without a path each template gets a new name, Test1, then Test2, so that one does not replace
  // another. The caller must use the name returned.
  const std::string name = path.empty() ? Format("Test{0}", ++_state->templates) : std::string(path);
  _state->Qt().DefineTemplate(name, "import QtQuick; import QtQuick.Layouts; import kit\n" + std::string(qml));
  return name;
}

Ref<SceneObject> Driver::Show(std::string_view qml) {
  const Ref<SceneObject> object = SceneObject::Instantiate(Template(qml));
  Step();
  return object;
}

void Driver::ExpectFault(std::string part) { _state->log.ExpectFault(std::move(part)); }
bool Driver::Logged(std::string_view part) const { return _state->log.Logged(part); }

}  // namespace engine
