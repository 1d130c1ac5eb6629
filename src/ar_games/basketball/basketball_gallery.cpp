#include "ar_games/basketball/basketball_gallery.h"

#include "ar_games/basketball/basketball_data_manager.h"
#include "ar_games/basketball/basketball_guide_popup.h"
#include "ar_games/basketball/ui_basket_ball.h"
#include "ar_games/basketball/ui_basket_ball_ranking_popup.h"
#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/per_run.h"
#include "engine/scene/component.h"
#include "engine/scene/gallery.h"
#include "engine/scene/scenes.h"

namespace Trovi {
namespace {

using Stage = GalleryEntry::Stage;

// Closes the help notice in the first frame and summons as soon as the summon button shows, as a player who knows the
// game would.
class GallerySummoner final : public Component {
  void Update() override {
    const Ref<UIBasketBall> screen = SceneObject::FindAnywhere<UIBasketBall>();
    if (!screen) return Object()->Destroy();
    screen->OnClickHelpPanelCloseButton();
    if (!screen->Object()->Child("SummonPanel")->ActiveInHierarchy()) return;
    screen->OnClickSummonButton();
    Object()->Destroy();
  }
};

struct Summoner : Tracked {
  void Loaded(const std::string& /*scene*/) {
    Scenes::OnLoaded().Remove(this, &Summoner::Loaded);
    SceneObject::Create("GallerySummoner")->AddComponent<GallerySummoner>();
  }
};

void LoadGame(bool summon, bool guided = false) {
  PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status.ar_basketball = guided ? 0 : 1;
  BasketBallDataManager::SharedData() = {.GameTime = 30, .TargetScore = 100, .LevelData = {30, 60, 100}};
  if (summon) Scenes::OnLoaded().Add(&PerRun<Summoner>(), &Summoner::Loaded);
  Scenes::Load("PibboBasketballSceneNew");
}

}  // namespace

void AddBasketballGallery() {
  AddToGallery({"games/basketball_ranking", Action::Unowned(&ShowBasketBallRankingPopUp), Stage::SignedIn, 1});
  // Nothing opens the picture guide; it plays from here.
  AddToGallery(
      {"games/basketball_picture_guide", [] { ShowPopup<UIBasketBallSceneTutorialPopUp>(); }, Stage::SignedIn, 1});
  AddToGallery({"games/basketball_help", [] { LoadGame(false); }, Stage::SignedIn, 1});
  AddToGallery({"games/basketball_tutorial", [] { LoadGame(false, true); }, Stage::SignedIn, 1});
  AddToGallery({"games/basketball_summon", [] { LoadGame(true); }, Stage::SignedIn, 1.5});
  AddToGallery({"games/basketball_mission", [] { LoadGame(true); }, Stage::SignedIn, 5.5});
  AddToGallery({"games/basketball_countdown", [] { LoadGame(true); }, Stage::SignedIn, 8});
  // Past the countdown, with the first ball waiting and the basket moving.
  AddToGallery({"games/basketball_play", [] { LoadGame(true); }, Stage::SignedIn, 11.5});
}

}  // namespace Trovi
