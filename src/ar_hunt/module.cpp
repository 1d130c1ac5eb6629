/*
 * Makes the AR hunts known to the rest of the program through a single call. Component types are
 * registered first, followed by the provider of the result popups, the tutorials of the two
 * hunting scenes and the gallery entries. The ranking, mileage and billboard features come last
 * through registrars of their own. No hunt is started here.
 */
#include "ar_hunt/module.h"

#include <memory>

#include "ar_hunt/battle/ar_view_marker.h"
#include "ar_hunt/billboard/registration.h"
#include "ar_hunt/boss_event/boss_event_gallery.h"
#include "ar_hunt/boss_event/ui_boss_event_info_popup.h"
#include "ar_hunt/boss_event/ui_boss_event_list_popup.h"
#include "ar_hunt/boss_event/ui_boss_event_rank_popup.h"
#include "ar_hunt/boss_event/ui_boss_pin.h"
#include "ar_hunt/boss_event/ui_boss_ranking_cell.h"
#include "ar_hunt/boss_event/ui_boss_start_popup.h"
#include "ar_hunt/daily/ui_mileage_popup.h"
#include "ar_hunt/effects/effect_base.h"
#include "ar_hunt/effects/effect_manager.h"
#include "ar_hunt/game/ar_view_boss_game_manager.h"
#include "ar_hunt/game/ar_view_normal_game_manager.h"
#include "ar_hunt/hunt_gallery.h"
#include "ar_hunt/hunt_view_gallery.h"
#include "ar_hunt/mileage/registration.h"
#include "ar_hunt/monsters/ar_view_boss_monster.h"
#include "ar_hunt/monsters/ar_view_normal_monster.h"
#include "ar_hunt/monsters/fly_leaflet_billboard.h"
#include "ar_hunt/ranking/registration.h"
#include "ar_hunt/results/result_popups.h"
#include "ar_hunt/results/ui_ar_tutorial_popups.h"
#include "ar_hunt/results/ui_ar_view_boss_result_popup.h"
#include "ar_hunt/results/ui_ar_view_result_popup.h"
#include "ar_hunt/states/hunt_states.h"
#include "ar_hunt/timeline/ani_event_data_component.h"
#include "ar_hunt/timeline/ani_event_process.h"
#include "ar_hunt/tutorial/hunt_tutorials.h"
#include "ar_hunt/view/gyro_camera.h"
#include "ar_hunt/view/street_panorama.h"
#include "ar_hunt/view/ui_ar_view.h"

namespace Trovi {

void RegisterArHuntModule() {
  RegisterComponents<ARViewNormalGameManager, ARViewBossGameManager, HuntScreen>();
  RegisterComponents<ARViewMarker, ARDispUserInfoClick>();
  RegisterComponents<ARViewNormalMonster, ARViewBossMonster, FlyLeafletBillboard, AniEventDataComponent>();
  RegisterComponents<UIARView, GyroCamera, StreetPanorama>();
  RegisterComponents<UIARViewResultPopUp, UIARViewBossResultPopUp, UIARViewTutorialPopUp, UIARBossTutorialPopUp>();
  // The mileage popup is listed here, while the panel that opens it is registered by
  // RegisterMileagePanel below.
  RegisterComponents<UIMileagePopUp, UIBossStartPopUp, UIBossRankingCell>();
  RegisterComponents<UIBossEventListPopUp, UIBossEventListCell, UIBossEventInfoPopUp, UIBossEventInfoCell,
                     UIBossEventRankPopUp, UIBossPin>();
  RegisterComponents<EffectManager, ParticlePullSystem, EdgeFlashEffect, AniEvent, AniEventProcess>();
  // Provided under the type HuntResultPopups, so code that asks for that type does not have to
  // name ResultPopups.
  Provide<HuntResultPopups>(std::make_shared<ResultPopups>());
  // Each tutorial class is tied to its scene value, so the pairs have to stay matched.
  PlayTutorialManager::RegisterTutorial<PlayTutorialManager::MonsterHuntingTutorial>(TUTORIAL_SCENE::MonsterHunting);
  PlayTutorialManager::RegisterTutorial<PlayTutorialManager::BossHuntingTutorial>(TUTORIAL_SCENE::BossHunting);
  AddHuntGallery();
  AddHuntViewGallery();
  AddBossEventGallery();
  RegisterRankingPopUp();
  // Brings both the components and the gallery entries of its feature, so neither is repeated in
  // the lists above.
  RegisterMileagePanel();
  RegisterArBillboard();
}

}  // namespace Trovi
