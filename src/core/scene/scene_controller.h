#pragma once

#include <deque>
#include <string>

#include "core/events/event_dispatcher.h"

namespace Trovi {

// Switches scenes behind the loading overlay.
class SceneController final : public EventDispatcher {
 public:
  enum class SCENE_GENRE {
    UnknownScene,
    LoadingScene,
    SignUpScene,
    MapViewScene,
    ArViewScene,
    ArViewBossScene,
    PibboForQuillvane_PLAYAR,
    PibboForQuillvane_FINDAR,
    MakeLefletScene,
    IllustratedBookScene,
    FullListLeaflet_ugui,
    EmptyScene,
    SpreadScene,
    MainScene_New,
    SplashScene_new,
    Tutorial,
    ObjectRecognitionScene,
    MainScene,
  };

  static constexpr char S_START_SWITCH_SCENE_EVENT[] = "startSwitchSceneEvent";
  static constexpr char S_SWITCH_SCENE_EVENT[] = "switchSceneEvent";

  static Ref<SceneController> GetInstance();
  // The name of the scene's template.
  static std::string SceneName(SCENE_GENRE scene);

  // Returns at once. Asked during a switch, it follows that one, since two switches at once would each replace the
  // scenes the other is loading; the same request twice in a row counts once, as a double tap would make it twice.
  void ChangeScene(SCENE_GENRE toScene, Action callBack = nullptr);
  // Compiles the loading scene and this one ahead, off the frames, so that a switch to it soon need not wait for that.
  static void PrepareScene(SCENE_GENRE scene);
  bool IsSwitching() const { return !_switches.empty(); }

  // Both read MainScene_New until a switch has ended.
  SCENE_GENRE _currentScene() const { return currentScene; }
  SCENE_GENRE _prvScene() const { return prvLoadedScene; }
  void SetInit();

  Routine LoadingBBGameScene();
  Routine LoadingMainGameScene();

 private:
  struct Switch {
    SCENE_GENRE scene;
    Action callBack;
  };

  Routine StartLoadScene(SCENE_GENRE sceneGenre);
  void FinishSwitch();

  SCENE_GENRE currentScene = SCENE_GENRE::MainScene_New;
  SCENE_GENRE prvLoadedScene = SCENE_GENRE::MainScene_New;
  std::deque<Switch> _switches;  // the first is under way
};

using SCENE_GENRE = SceneController::SCENE_GENRE;

}  // namespace Trovi
