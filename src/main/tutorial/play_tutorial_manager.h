#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/config/main_tutorial_type.h"
#include "core/player/tutorial_scene.h"
#include "core/singleton.h"
#include "records/tables/tutorial_tables.h"

namespace engine {
class Button;
class RecyclingList;
class RectTransform;
}  // namespace engine

namespace Trovi {

namespace API {
struct StartMonsterHuntResponse;
}

class TutorialHole;

// Runs a scene's guided tutorial, and shows the first-visit overlays. docs/tutorials.md says how to add either.
class PlayTutorialManager final : public MonoSingleton<PlayTutorialManager> {
 public:
  using TUTORIAL_SCENE = Trovi::TUTORIAL_SCENE;
  using MAIN_TUTORIAL_TYPE = Trovi::MAIN_TUTORIAL_TYPE;
  // The text slots of a tutorial, as the texts' table numbers them.
  // clang-format off
  enum class TUTORIAL_TEXT_STEP : uint64_t {
    Step_1 = 1, Step_2, Step_3, Step_4, Step_5, Step_6, Step_7, Step_8, Step_9, Step_10, Step_11, Step_12,
    Step_13, Step_14, Step_15, Step_16, Step_17, Step_18, Step_19, Step_20, Step_21, Step_22, Step_23, Step_24,
  };
  // clang-format on

  class TutorialPanelBase;
  // Each is defined by the feature that it teaches.
  class MainSceneTutorial;
  class MonsterHuntingTutorial;
  class BasketballSceneTutorial;
  class FindingTokenTutorial;
  class BossHuntingTutorial;
  class WalletTutorial;
  class VIPTutorial;

  static constexpr char kArrowTemplate[] = "effect/TutorialArrow";
  static constexpr char kComplete[] = "COMPLETE";
  static constexpr char kSkip[] = "SKIP";

  // For a feature's module: every manager from now on makes a T for that tutorial. One that has no class never starts.
  template <class T>
  static void RegisterTutorial(TUTORIAL_SCENE tutorial) {
    Factories()[tutorial] = []() -> TutorialPanelBase* { return new T(); };
  }

  PlayTutorialManager();
  ~PlayTutorialManager() override;

  // This manager's object of that class; null when it is not registered.
  template <class T>
  Ref<T> Tutorial() const {
    for (const auto& entry : TutorialClassDic) {
      if (auto* found = dynamic_cast<T*>(entry.second.get())) return found;
    }
    return nullptr;
  }

  // Steps count from 1. Every operation ignores a step, or a part of one, that the current canvas lacks.

  Ref<SceneObject> Step(int step) const;
  void SetTutorialStepUI(int step, bool visible);
  // Hides the step and shows the next.
  void ChangeTutorialStepUI(int step);
  void SetTutorialStepText(int step, const std::string& text);
  // Cuts the step's hole over that element of any canvas, and brings the arrow there.
  void SetUIRectPos(Ref<SceneObject> target, int step);
  // One "TutorialImage" hole for each target, and no arrow.
  void SetUIRectPos(const SceneObject::List& targets, int step);
  // For a list's cell: placed once a list that WaitSetCellData watches has settled. Like SetUIRectPos, it takes no
  // parent: the hole is fitted on the screen.
  void DelaySetUIRectPos(Ref<SceneObject> target, int step);
  void WaitSetCellData(Ref<RectTransform> content, bool vertical);
  // The same for a recycling list, which has no content of its own: settled once it rests at its start.
  void WaitSetCellData(Ref<RecyclingList> list);

  void SetTutorialPanel(bool visible);
  void SetSkipButton(bool visible);
  void SetTimeScale(double scale);
  // `tutorialType` is the TUTORIAL_SCENE value plus 1. The local status is the caller's to set.
  static void RequestSetTutorialStatus(uint8_t tutorialType, const std::string& status);
  // The scripted first hunt: asks for the tutorial monster, then enters its hunt once its balancing row is there.
  void RequestTutorialMonster();
  void CompleteGetTutorialMonster(const API::StartMonsterHuntResponse& reply);

  // Starts whichever tutorials are due in this scene.
  void InitializeTutorialCanvas();
  // That canvas alone, its steps hidden and its panel shown, whatever the rules say: for the gallery and the tests of
  // the steps that the pages drive, which no rule loads.
  bool OpenTutorialCanvas(const std::string& canvasName, int stepCount);
  // Shows that overlay, once on this phone. Does nothing before the scene's first frame has ended.
  void InstantiateTutorial(MAIN_TUTORIAL_TYPE type);
  static std::string OverlayTemplate(MAIN_TUTORIAL_TYPE type);

 private:
  using Factory = TutorialPanelBase* (*)();
  static std::map<TUTORIAL_SCENE, Factory>& Factories();

  void Awake() override;
  void OnDestroy() override;

  Routine StartUp();
  void InitMainTutorial();
  void CutHole(Ref<SceneObject> step, TutorialHole& hole, Ref<SceneObject> target, int index);
  void BringToFront(Ref<SceneObject> step);
  Routine WaitUntilSettled(Ref<RectTransform> content, bool vertical);
  Routine WaitUntilAtStart(Ref<RecyclingList> list);
  Routine PlaceWhenSettled(Ref<SceneObject> target, int step);
  Routine WaitBalancingData(API::StartMonsterHuntResponse reply);

  std::map<TUTORIAL_SCENE, std::unique_ptr<TutorialPanelBase>> TutorialClassDic;
  std::map<int, Ref<SceneObject>> _steps;
  std::map<TUTORIAL_SCENE, std::vector<TutorialDataTable>> TutorialDataDic;
  Ref<SceneObject> _panel;
  Ref<Button> _skipButton;
  Ref<SceneObject> _arrow;
  bool _listSettled = false;
  std::map<MAIN_TUTORIAL_TYPE, bool> _overlayShown;
};

// InstantiateTutorial of the scene's manager, if it has one.
void ShowFirstVisitTutorial(MAIN_TUTORIAL_TYPE type);

}  // namespace Trovi
