#include "ar_hunt/game/hunt_screen.h"

namespace Trovi {

Routine HuntScreen::Countdown() { co_await Seconds(6); }

Routine HuntScreen::MatchCatchingImg(Ref<SceneObject> monsterCatchImg, bool /*activeCameraSprite*/,
                                     Callback<void(Ref<SceneObject>)> done) {
  co_await Seconds(1);
  if (done) done(monsterCatchImg);
}

Routine HuntScreen::DisMatchCatchingImg(Ref<SceneObject> /*monsterCatchImg*/, bool /*activeMonsterImg*/, Action done) {
  co_await Seconds(0.5);
  if (done) done();
}

}  // namespace Trovi
