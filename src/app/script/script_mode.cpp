/*
 * Drives the app from a file of steps, each of which waits for its target on the screen, acts on
 * it and prints a mark. StartScriptIfAsked reads the file and hands the steps to a ScriptPlayer,
 * whose Run plays them strictly in order, one or more frames each. Located turns a step's path
 * into an object, Do carries out the step, and TapText takes over for taps on a visible text.
 * Failures travel as strings, where an empty one means success, and the first failure ends the
 * script.
 */
#include "app/script/script_mode.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/marks.h"
#include "engine/qt/screen_reader.h"
#include "engine/scene/component.h"
#include "engine/scene/gallery.h"
#include "engine/scene/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "platform/prelude.h"

namespace Trovi {
namespace {

// Seconds that a step waits for its target before it is tried with whatever was found.
constexpr double kStepWait = 30;
// An advert comes once its picture has.
constexpr double kCloseWait = 5;

// One line of the script. For a line with fewer words the later parts are empty.
struct Step {
  std::string verb, path, text;
};

// Empty lines are skipped and not counted, so the N in "step N" is the Nth step and not always the
// Nth line.
std::vector<Step> ReadSteps(const char* file) {
  std::ifstream lines(file);
  std::vector<Step> steps;
  for (std::string line; std::getline(lines, line);) {
    if (line.empty()) continue;
    Step step;
    const size_t verbEnd = line.find(' ');
    step.verb = line.substr(0, verbEnd);
    const std::string rest = verbEnd == std::string::npos ? "" : line.substr(verbEnd + 1);
    // A quoted text may hold spaces.
    const size_t pathEnd = rest.starts_with('"') ? rest.find(' ', rest.find('"', 1)) : rest.find(' ');
    // For the rest "Daily gift"/Button Open now, the search for a space starts at the closing
    // quote, so the path is "Daily gift"/Button and the text is Open now.
    step.path = rest.substr(0, pathEnd);
    if (pathEnd != std::string::npos && pathEnd < rest.size()) step.text = rest.substr(pathEnd + 1);
    steps.push_back(std::move(step));
  }
  return steps;
}

// The size test keeps out a lone quote, which both starts and ends with one.
bool IsText(const std::string& path) { return path.size() >= 2 && path.starts_with('"') && path.ends_with('"'); }

// The topmost of what shows the whole of this text.
std::optional<ScreenReader::Shown> ShowingText(std::string_view text) {
  // The loop runs to the end on purpose: a later match replaces an earlier one, so the last in the
  // reader's order wins.
  std::optional<ScreenReader::Shown> found;
  for (ScreenReader::Shown& shown : ScreenReader::Texts()) {
    if (shown.text == text && shown.object) found = std::move(shown);
  }
  return found;
}

// The active object of that path in the nearest of the text's ancestors that has one: a cell's button.
Ref<SceneObject> BesideText(const std::string& path) {
  // In "Cake"/Buy the closing quote is at 5, so the text is the 4 characters from 1 and the names
  // start at 7.
  const size_t textEnd = path.find("\"/", 1);
  const auto shown = ShowingText(std::string_view(path).substr(1, textEnd - 1));
  const std::string names = path.substr(textEnd + 2);
  // Starts at the text's own object and climbs. A match that is inactive does not end the search;
  // the next ancestor is tried.
  for (Ref<SceneObject> ancestor = shown ? shown->object : nullptr; ancestor; ancestor = ancestor->Parent()) {
    if (const Ref<SceneObject> found = ancestor->Find(names); found && found->ActiveInHierarchy()) return found;
  }
  return nullptr;
}

// A text's object, an object beside a text ("\"text\"/Name"), or the first active object whose path ends in these
// names.
Ref<SceneObject> Located(const std::string& path) {
  if (IsText(path)) {
    const auto shown = ShowingText(std::string_view(path).substr(1, path.size() - 2));
    return shown ? shown->object : nullptr;
  }
  if (path.starts_with('"')) return BesideText(path);
  // A/B/C looks for A anywhere and then for B/C below that one A only. An inactive result counts
  // as none, so a waiting step goes on waiting.
  const size_t slash = path.find('/');
  const Ref<SceneObject> first = SceneObject::FindAnywhere(path.substr(0, slash));
  if (!first || slash == std::string::npos) return first;
  const Ref<SceneObject> found = first->Find(path.substr(slash + 1));
  return found && found->ActiveInHierarchy() ? found : nullptr;
}

// An empty part is found in every text, so an expect without a text is met as soon as its object
// is there.
bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Of the whole screen, without an object.
std::string VisibleTexts(const SceneObject* within = nullptr) {
  // The separator is part of the result: an expected text that spans two shown ones has to hold "
  // | " between them.
  std::string joined;
  for (const ScreenReader::Shown& shown : ScreenReader::Texts(within)) {
    if (!joined.empty()) joined += " | ";
    joined += shown.text;
  }
  return joined;
}

// Gives what went wrong, or "".
std::string OpenGalleryEntry(const std::string& name) {
  for (const engine::GalleryEntry& entry : engine::GalleryEntries()) {
    if (entry.name != name) continue;
    if (entry.stage != engine::GalleryEntry::Stage::Home) return name + " is not a screen of the home page";
    entry.open();
    return "";
  }
  return "no screen of the gallery is called " + name;
}

// Plays the steps on an object that outlives scenes.
class ScriptPlayer final : public Component {
 public:
  void Play(std::vector<Step> steps) { StartRoutine(Run(std::move(steps))); }

 private:
  // Takes the steps by value, since the routine goes on over many frames after Play has returned.
  Routine Run(std::vector<Step> steps) {
    co_await Until([] { return HomeIsUp(); });
    for (size_t index = 0; index < steps.size(); ++index) {
      const Step step = steps[index];
      Ref<SceneObject> target;
      if (step.verb != "open" && step.verb != "shot") {
        const double givenUp = Time::UnscaledNow() + (step.verb == "close" ? kCloseWait : kStepWait);
        // The deadline is part of the condition, so the wait also ends without a target. Do or
        // TapText then turns that into a message, or for close into success.
        co_await Until([&] {
          target = Located(step.path);
          const bool ready = target && (step.verb != "expect" || Contains(VisibleTexts(target.Get()), step.text));
          return ready || Time::UnscaledNow() > givenUp;
        });
      }
      std::string failure;
      if (step.verb == "tap" && IsText(step.path)) {
        // This tap needs frames of its own, which Do cannot wait for. The pointer to failure stays
        // valid because Run is suspended here until TapText ends.
        co_await TapText(step.path, &failure);
      } else {
        failure = Do(step, target);
      }
      if (!failure.empty()) {
        PrintMark("step " + std::to_string(index + 1) + " failed: " + failure + "; the screen shows " + VisibleTexts());
        co_return;
      }
      PrintMark("step " + std::to_string(index + 1));
      co_await NextFrame();
    }
    PrintMark("script-done");
  }

  // A finger on the text, through the real hit testing, so that whatever covers the text takes the tap.
  Routine TapText(std::string path, std::string* failure) {
    // Looks the text up afresh, as the reachable point is worked out from the shown text and not
    // from its object.
    const auto shown = ShowingText(std::string_view(path).substr(1, path.size() - 2));
    const std::optional<Vector2> point = shown ? ScreenReader::ReachablePoint(*shown) : std::nullopt;
    if (!point) {
      *failure = "no finger reaches " + path;
      co_return;
    }
    Input::PostPointer(Input::Button::Primary, *point, true);
    // Press and release are posted in different frames, and one more frame passes before the step
    // is marked.
    co_await NextFrame();
    Input::PostPointer(Input::Button::Primary, *point, false);
    co_await NextFrame();
  }

  // Gives what went wrong, or "".
  static std::string Do(const Step& step, const Ref<SceneObject>& target) {
    // Has to come before the test for a missing target: an advert that never came is no failure,
    // only a wait of kCloseWait. The verbs open and shot also go ahead of that test, since they
    // never have a target.
    if (step.verb == "close" && !target) return "";
    if (step.verb == "open") return OpenGalleryEntry(step.path);
    if (step.verb == "shot") return ScreenReader::SavePicture(step.path) ? "" : "no picture at " + step.path;
    if (!target) return "nothing active at " + step.path;
    if (step.verb == "wait") return "";
    // Checked again because the wait may have run out with the object there but the text missing;
    // the message then tells what it shows instead.
    if (step.verb == "expect" && !Contains(VisibleTexts(target.Get()), step.text)) {
      return step.path + " shows \"" + VisibleTexts(target.Get()) + "\", not " + step.text;
    }
    if (step.verb == "expect") return "";
    if (step.verb == "type") {
      const Ref<InputField> field = target->GetComponent<InputField>();
      if (!field) return step.path + " is no input field";
      field->SetText(step.text);
      return "";
    }
    if (step.verb == "tap" || step.verb == "close") {
      // Calls the component directly, without the pointer that TapText posts. The comma makes the
      // call and then returns "". A button goes before a toggle on the same object, and a toggle
      // is set on, not flipped, so a second tap leaves it on.
      if (const Ref<Button> button = target->GetComponent<Button>()) return button->Click(), "";
      if (const Ref<Toggle> toggle = target->GetComponent<Toggle>()) return toggle->SetIsOn(true), "";
      return step.path + " is no button or toggle";
    }
    return "no step is called " + step.verb;
  }
};

}  // namespace

void StartScriptIfAsked() {
  const char* file = std::getenv("TROVI_SCRIPT");
  if (!file || !*file) return;
  const Ref<SceneObject> player = SceneObject::Create("ScriptPlayer");
  player->KeepAcrossScenes();
  // The whole file is read here, before the wait for the home page, so later changes to it have no
  // effect on the run.
  player->AddComponent<ScriptPlayer>()->Play(ReadSteps(file));
}

}  // namespace Trovi
