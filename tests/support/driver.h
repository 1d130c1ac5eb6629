#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/input.h"

namespace engine {

// Runs the engine on a stepped clock and acts as a player. What it cannot do (a missing, hidden or covered target, a
// wait that runs out) it throws, saying what is on the screen. A logged fault that was not expected fails the test.
//
// It draws nothing unless TROVI_SHOTS names a folder; then it opens a real window and Shot saves pictures there.
//
// A target is an object's name ("Ok_Btn"), a path of names ("UINoticePopUp/Ok_Btn") or the whole of a visible text
// ("확인"). Of several matches the one that a finger can reach is taken.
class Driver {
 public:
  struct Options {
    Vector2 screenSize{450, 900};
    uint64_t seed = 1;
    // The date at the first frame, as Unix time; it moves with the frames. 0 takes the real date.
    double startTime = 0;
    // No frame begins while brief I/O is under way, so that every reply comes in the same frame on every run. Beside
    // lasting work, as a recording or an FFmpeg job, frames go on in real time.
    bool awaitsIo = false;
  };

  Driver();
  explicit Driver(Options options);
  ~Driver();

  // Time. While I/O is under way frames take real time; otherwise they take none.

  void Step(int frames = 1);
  // Frame by frame.
  void Wait(double seconds);
  // In frames of up to a second, for long waits.
  void Skip(double seconds);
  void WaitUntil(const std::function<bool()>& done, double seconds = 30);
  // Frame by frame in real time, for what runs on a clock of its own, as a video player decodes; false if `done`
  // still fails after that many real seconds.
  bool WaitInRealTime(const std::function<bool()>& done, double seconds = 15);
  void WaitFor(std::string_view target, double seconds = 30);
  void WaitForText(std::string_view part, double seconds = 30);
  void WaitUntilGone(std::string_view target, double seconds = 30);
  // Until no I/O has been under way for a few frames.
  void WaitForIdle(double seconds = 30);
  // Sends the app to the background for that long, and brings it back.
  void Pause(double seconds);
  // Hears the time of every frame stepped, for a clock outside the app that keeps up with the app's.
  void OnFrameTime(std::function<void(double seconds)> listener);

  // Acting. Tap and Type first wait a few seconds for the target to come within reach.

  void Tap(std::string_view target);
  void Tap(Ref<SceneObject> object);
  void TapAt(Vector2 screenPoint);
  // From the middle of the target; `by` is in screen pixels, y up. Few frames make it a flick.
  void Drag(std::string_view target, Vector2 by, int frames = 10);
  void Drag(Vector2 from, Vector2 to, int frames = 10, Input::Button button = Input::Button::Primary);
  void Wheel(std::string_view target, float notches);
  void WheelAt(Vector2 screenPoint, float notches);
  // Turns the wheel over `list` until the target is within reach.
  void ScrollTo(std::string_view list, std::string_view target);
  // Taps the field and replaces its text, as the input method would.
  void Type(std::string_view target, std::string_view text);
  void Press(Key key);
  void Back() { Press(Key::Back); }
  void Resize(Vector2 screenSize);

  // Reading.

  // Shown on the screen, covered or not; null when it is not.
  Ref<SceneObject> Find(std::string_view target) const;
  bool Sees(std::string_view target) const { return Find(target) != nullptr; }
  bool CanTap(std::string_view target) const { return PointOf(target).has_value(); }
  // Where a finger reaches the target now, if it can.
  std::optional<Vector2> PointOf(std::string_view target) const;
  // Whether any visible text contains `part`.
  bool SeesText(std::string_view part) const;
  // The visible texts in and below the target, without markup, joined by line breaks.
  std::string TextOf(std::string_view target) const;
  std::vector<std::string> VisibleTexts() const;
  // Saves NN-name.png when drawing.
  void Shot(std::string_view name);

  // Makes a template from QML text, with QtQuick, its layouts and the kit imported. Returns its resource path.
  std::string Template(std::string_view qml, std::string_view path = {});
  Ref<SceneObject> Show(std::string_view qml);

  // The log.

  // Faults that contain `part` are expected from now on; the test fails if none comes.
  void ExpectFault(std::string part);
  bool Logged(std::string_view part) const;

 private:
  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace engine
