/*
 * Takes scene changes into a queue and carries them out one at a time. ChangeScene starts
 * StartLoadScene only when nothing else is queued. That routine captures the screen, passes
 * through the loading scene, loads the target behind the overlay and ends in FinishSwitch, which
 * records the new scene, runs the callback and starts the next request. The request being served
 * stays at the front throughout, and that is what IsSwitching reads.
 */
#include "core/scene/scene_controller.h"

#include <array>

#include "core/scene/loading_scene_ctl.h"
#include "core/singleton.h"
#include "engine/base/random.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"

namespace Trovi {
namespace {

struct SceneInfo {
  const char* name;
  const char* message = "";
};

// In the order of SCENE_GENRE.
constexpr auto kScenes = std::to_array<SceneInfo>({
    {"UnknownScene"},
    {"LoadingScene"},
    {"SignUpScene"},
    {"MapViewScene", "Brimzo 로딩 중입니다"},
    {"ArViewScene", "AR뷰 로딩 중입니다 !"},
    {"ArViewBossScene", "AR뷰 로딩 중입니다 !"},
    {"PibboBasketballSceneNew", "AR 농구 게임 로딩 중입니다 !"},
    {"PibboFindTokenScene", "AR 찾기 로딩 중입니다 !"},
    {"MakeLefletScene"},
    {"IllustratedBookScene"},
    {"FullListLeaflet_ugui"},
    {"EmptyScene"},
    {"SpreadScene"},
    {"MainScene_New", "Main Scene 로딩 중 !"},
    {"SplashScene_new"},
    {"Tutorial", "튜토리얼 로딩 중"},
    {"ObjectRecognitionScene", "사물인식 로딩 중"},
    {"MainScene", "메인 로딩 중"},
});
// Ties the length of the table to the enum, whose last value is MainScene. Rows in the wrong order
// still compile, so a new scene needs its row at the same position as its enum value.
static_assert(kScenes.size() == static_cast<size_t>(SCENE_GENRE::MainScene) + 1);

constexpr float kHeldBackProgress = 0.9f;
constexpr double kFillSeconds = 0.3;

const SceneInfo& InfoOf(SCENE_GENRE scene) { return kScenes.at(static_cast<size_t>(scene)); }

// A load reports most of its progress at once, so the bar shows only about half of it until the scene is activated.
Routine LoadWithBar(std::string scene, Ref<LoadingSceneCTL> overlay) {
  const auto load = Scenes::Load(std::move(scene), Scenes::Activation::HeldBack);
  const float share = Random::Range(0.4f, 0.6f);
  while (load->Progress() < kHeldBackProgress) {
    overlay->UpdateLoadingBar(load->Progress() * share);
    co_await NextFrame();
  }
  load->AllowActivation();
  const float held = load->Progress();
  while (!load->IsDone()) {
    // Carries the bar on from where the first loop left it. With held at 0.9 and share at 0.5 it
    // starts from 0.45; a progress of 0.95 is halfway from 0.9 to 1 and shows 0.725, and a
    // progress of 1 fills it.
    overlay->UpdateLoadingBar(Lerp(held * share, 1.f, InverseLerp(held, 1, load->Progress())));
    co_await NextFrame();
  }
}

Routine FillBar(Ref<LoadingSceneCTL> overlay) {
  const float from = overlay->GetLoadingProgressValue();
  // A bar that is full already skips the loop. One that stands at 0.6 shows 0.8 after 0.15 of the
  // 0.3 seconds.
  for (double elapsed = 0; from < 1 && elapsed < kFillSeconds;) {
    // A scene that has stopped the clock must not leave the overlay up for good.
    elapsed += Time::Scale() > 0 ? Time::Delta() : Time::UnscaledDelta();
    overlay->UpdateLoadingBar(Lerp(from, 1.f, static_cast<float>(elapsed / kFillSeconds)));
    co_await NextFrame();
  }
}

}  // namespace

Ref<SceneController> SceneController::GetInstance() { return RunLongComponent<SceneController>("obj_sceneController"); }

std::string SceneController::SceneName(SCENE_GENRE scene) { return InfoOf(scene).name; }

void SceneController::SetInit() { currentScene = prvLoadedScene = SCENE_GENRE::MainScene_New; }

void SceneController::ChangeScene(SCENE_GENRE toScene, Action callBack) {
  // Only the newest request is compared. While A is under way and B waits, B asked for again with
  // the same callback is dropped, but A asked for again is queued.
  if (IsSwitching() && _switches.back().scene == toScene && _switches.back().callBack == callBack) return;
  _switches.push_back({toScene, std::move(callBack)});
  if (_switches.size() == 1) StartRoutine(StartLoadScene(toScene));
}

void SceneController::PrepareScene(SCENE_GENRE scene) {
  Scenes::Prepare(SceneName(SCENE_GENRE::LoadingScene));
  Scenes::Prepare(SceneName(scene));
}

Routine SceneController::StartLoadScene(SCENE_GENRE sceneGenre) {
  DispatchEvent(S_START_SWITCH_SCENE_EVENT);
  co_await EndOfFrame();
  // Taken before the loading scene is asked for, while the screen still shows the scene being
  // left.
  TexturePtr lastPicture = Screen::Capture();

  // Passing through the loading scene frees the old scene before the new one is built.
  const auto passage = Scenes::Load(SceneName(SCENE_GENRE::LoadingScene));
  const auto overlay = LoadingSceneCTL::GetInstance();
  overlay->LaunchPanel(true);
  overlay->UploadSceneBGTexture(std::move(lastPicture), InfoOf(sceneGenre).message);
  co_await Until([&] { return passage->IsDone(); });
  co_await EndOfFrame();
  Resources::UnloadUnusedAssets();

  co_await LoadWithBar(SceneName(sceneGenre), overlay);
  co_await FillBar(overlay);
  overlay->LaunchPanel(false);
  FinishSwitch();
}

void SceneController::FinishSwitch() {
  const Switch ended = _switches.front();
  prvLoadedScene = std::exchange(currentScene, ended.scene);
  for (const auto& canvas : SceneObject::FindAllAnywhere<Canvas>()) FitCanvasToScreen(*canvas);
  // A callback that throws ends only itself: ending the switch with it would leave every later switch queued for good.
  Guarded(ended.callBack);
  DispatchEvent(S_SWITCH_SCENE_EVENT);
  // Removed only after the callback and the event, so that a ChangeScene made from either one
  // finds this switch still under way and just joins the queue. With an empty queue it would start
  // its own routine, and the check below would then start a second one for the same request.
  _switches.pop_front();
  if (IsSwitching()) StartRoutine(StartLoadScene(_switches.front().scene));
}

Routine SceneController::LoadingBBGameScene() {
  co_await NextFrame();
  ChangeScene(SCENE_GENRE::PibboForQuillvane_PLAYAR);
}

Routine SceneController::LoadingMainGameScene() {
  co_await NextFrame();
  ChangeScene(SCENE_GENRE::MainScene_New);
}

}  // namespace Trovi
