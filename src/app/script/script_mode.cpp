#include "app/script/script_mode.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/marks.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "platform/prelude.h"

namespace Trovi {
namespace {

constexpr double kStepWait = 30;

struct Step {
  std::string verb, path, text;
};

std::vector<Step> ReadSteps(const char* file) {
  std::ifstream lines(file);
  std::vector<Step> steps;
  for (std::string line; std::getline(lines, line);) {
    if (line.empty()) continue;
    Step step;
    const size_t verbEnd = line.find(' ');
    step.verb = line.substr(0, verbEnd);
    const std::string rest = verbEnd == std::string::npos ? "" : line.substr(verbEnd + 1);
    const size_t pathEnd = rest.find(' ');
    step.path = rest.substr(0, pathEnd);
    if (pathEnd != std::string::npos) step.text = rest.substr(pathEnd + 1);
    steps.push_back(std::move(step));
  }
  return steps;
}

// The first active object whose path ends in these names.
Ref<SceneObject> Located(const std::string& path) {
  const size_t slash = path.find('/');
  const Ref<SceneObject> first = SceneObject::FindAnywhere(path.substr(0, slash));
  if (!first || slash == std::string::npos) return first;
  const Ref<SceneObject> found = first->Find(path.substr(slash + 1));
  return found && found->ActiveInHierarchy() ? found : nullptr;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::string VisibleTexts(const Ref<SceneObject>& object) {
  std::string joined;
  for (const Ref<Text>& text : object->GetComponentsInChildren<Text>(false)) {
    if (text->Value().empty()) continue;
    if (!joined.empty()) joined += " | ";
    joined += text->Value();
  }
  return joined;
}

// Plays the steps on an object that outlives scenes.
class ScriptPlayer final : public Component {
 public:
  void Play(std::vector<Step> steps) { StartRoutine(Run(std::move(steps))); }

 private:
  Routine Run(std::vector<Step> steps) {
    co_await Until([] { return HomeIsUp(); });
    for (size_t index = 0; index < steps.size(); ++index) {
      const Step step = steps[index];
      Ref<SceneObject> target;
      if (step.verb != "mark") {
        const double givenUp = Time::UnscaledNow() + kStepWait;
        co_await Until([&] {
          target = Located(step.path);
          const bool ready = target && (step.verb != "expect" || Contains(VisibleTexts(target), step.text));
          return ready || Time::UnscaledNow() > givenUp;
        });
      }
      if (const std::string failure = Do(step, target); !failure.empty()) {
        PrintMark("script-error step " + std::to_string(index + 1) + ": " + failure);
        co_return;
      }
      PrintMark("step " + std::to_string(index + 1));
      co_await NextFrame();
    }
    PrintMark("script-done");
  }

  // Gives what went wrong, or "".
  static std::string Do(const Step& step, const Ref<SceneObject>& target) {
    if (step.verb == "mark") return PrintMark(step.path + (step.text.empty() ? "" : " " + step.text)), "";
    if (!target) return "nothing active at " + step.path;
    if (step.verb == "wait") return "";
    if (step.verb == "expect" && !Contains(VisibleTexts(target), step.text)) {
      return step.path + " shows \"" + VisibleTexts(target) + "\", not " + step.text;
    }
    if (step.verb == "expect") return "";
    if (step.verb == "show") return PrintMark("shown " + step.path + " " + VisibleTexts(target)), "";
    if (step.verb == "type") {
      const Ref<InputField> field = target->GetComponent<InputField>();
      if (!field) return step.path + " is no input field";
      field->SetText(step.text);
      return "";
    }
    if (step.verb == "tap") {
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
  player->AddComponent<ScriptPlayer>()->Play(ReadSteps(file));
}

}  // namespace Trovi
