#include "core/popup/back_key_policy.h"

#include <map>

#include "core/player/player_info.h"
#include "core/popup/notices.h"
#include "core/popup/ui_popup_manager.h"
#include "core/scene/scene_controller.h"
#include "engine/base/per_run.h"
#include "platform/application.h"

namespace Trovi::BackKeyPolicy {
namespace {

const std::map<std::string, TUTORIAL_SCENE> TutorialSceneNameDic{
    {"MainScene", TUTORIAL_SCENE::MainScene},
    {"PibboBasketballSceneNew", TUTORIAL_SCENE::Baksetball},
    {"ArViewScene", TUTORIAL_SCENE::MonsterHunting},
    {"ArViewBossScene", TUTORIAL_SCENE::BossHunting},
    {"PibboFindTokenScene", TUTORIAL_SCENE::FindingToken},
};

bool ReturnToHomePage() {
  auto* pages = TryUse<HomePageReturn>();
  return pages && pages->ReturnToHomePage();
}

void ReturnToMainScene() { SceneController::GetInstance()->ChangeScene(SCENE_GENRE::MainScene); }

}  // namespace

bool AllowsKey(const std::string& scene) {
  const auto tutorial = TutorialSceneNameDic.find(scene);
  if (tutorial == TutorialSceneNameDic.end()) return true;
  Log::Debug("Escape Test 2");
  const auto& statuses = PlayerInfo::GetInstnace()->TutorialStartDic;
  const auto status = statuses.find(tutorial->second);
  if (status != statuses.end() && status->second != 0) return true;
  Log::Debug("Escape Test 3");
  return false;
}

void OnNothingToClose(const std::string& scene) {
  if (scene == "ArViewBossScene" || scene == "ArViewScene") return Log::Debug("Escape Test 5");
  Log::Debug("Escape Test 6");
  // The bar-based main scene goes back to its map page first.
  if ((scene == "MainScene" || scene == "BarMainScene") && ReturnToHomePage()) return;
  // The loading scene, between two others, has nothing to go back to and no popups to ask with.
  if (!UIPopupManager::Instance()) return;
  if (scene == "MainScene" || scene == "SplashScene_new") {
    AskYesNo("정말로 종료하시겠습니까 ?", &ExitAD);
  } else {
    AskYesNo("이전 씬 으로 돌아가시겠습니까 ?", &ReturnToMainScene);
  }
}

void ExitAD() {
  // Where no advert is provided, yes must still quit rather than do nothing.
  if (auto* advert = TryUse<ExitAdvert>()) return advert->ShowThenQuit();
  Use<Application>().Quit();
}

}  // namespace Trovi::BackKeyPolicy
