/*
 * Makes the basketball game available to the engine in one call: its components by type, its
 * tutorial under the scene's key, and its gallery.
 */
#include "ar_games/basketball/registration.h"

#include "ar_games/basketball/basketball.h"
#include "ar_games/basketball/basketball_ar_cam.h"
#include "ar_games/basketball/basketball_chest.h"
#include "ar_games/basketball/basketball_gallery.h"
#include "ar_games/basketball/basketball_guide_popup.h"
#include "ar_games/basketball/basketball_manager.h"
#include "ar_games/basketball/basketball_tutorial.h"
#include "ar_games/basketball/basketboard.h"
#include "ar_games/basketball/ui_basket_ball.h"
#include "ar_games/basketball/ui_basket_ball_ranking_popup.h"
#include "engine/scene/component.h"

namespace Trovi {

void RegisterBasketball() {
  RegisterComponents<BasketBallManager, Basketball, Basketboard, UIBasketBall, UIBasketBallRankingPopUp,
                     UIBasketBallRankingCell>();
  RegisterComponents<BasketBallARCam, BasketBallChest, ChestCameraScript, UIBasketBallSceneTutorialPopUp>();
  // The tutorial derives the type number it reports on a skip from this same key, so the two must
  // change together.
  PlayTutorialManager::RegisterTutorial<PlayTutorialManager::BasketballSceneTutorial>(TUTORIAL_SCENE::Baksetball);
  AddBasketballGallery();
}

}  // namespace Trovi
