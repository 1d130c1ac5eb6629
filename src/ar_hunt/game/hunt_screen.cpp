/*
 * Gives the hunt's game a display that works without visuals: it finds the scene objects both
 * share, keeps the current state, and lets the animation routines pass their time and report back.
 * Awake runs the setup, in which the marker places are found before the game is asked to create
 * its markers.
 */
#include "ar_hunt/game/hunt_screen.h"

#include "ar_hunt/game/ar_view_game_manager.h"
#include "core/util/util.h"

namespace Trovi {

void HuntScreen::Awake() {
  GameBGPanel = Util::GetChildObject(Object(), "GameBGPanel");
  FindMarkerPlaces();
  if (const Ref<ARViewGameManager> manager = ARViewGameManager::Instance()) {
    manager->CreateMarkerObjs(GameBGPanel);
  }
}

void HuntScreen::FindMarkerPlaces() {
  if (const Ref<SceneObject> panel = Util::GetChildObject(Object(), "MarkerPositionPanel")) {
    Util::GetAllChildTransform(panel, "RandomMarkerPos", RandomMarkerPosList);
    // Normal and boss hunts use the same places unless a derived display overrides this.
    BossRandomMarkerPosList = RandomMarkerPosList;
  }
}

void HuntScreen::ChangeState(STATE state) {
  _curState = state;
  if (state != STATE::Battle || !MonsterCatchImgObj) return;
  // Hiding the parent takes the images beside the catch image with it.
  if (const Ref<SceneObject> images = MonsterCatchImgObj->Parent()) images->SetActive(false);
}

void HuntScreen::ShowBackButton() {
  if (const Ref<SceneObject> back = Util::GetChildObject(Object(), "btn_back")) back->SetActive(true);
}

// Six seconds, one for each of the five numbers and one for "GO".
Routine HuntScreen::Countdown() { co_await Seconds(6); }

Routine HuntScreen::MatchCatchingImg(Ref<SceneObject> monsterCatchImg, bool /*activeCameraSprite*/,
                                     Callback<void(Ref<SceneObject>)> done) {
  co_await Seconds(1);
  // The callback may be empty, and is called after the wait so that the game goes on at the
  // animation's pace.
  if (done) done(monsterCatchImg);
}

Routine HuntScreen::DisMatchCatchingImg(Ref<SceneObject> /*monsterCatchImg*/, bool /*activeMonsterImg*/, Action done) {
  co_await Seconds(0.5);
  if (done) done();
}

}  // namespace Trovi
