#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/resources.h"
#include "platform/prelude.h"

namespace engine {
class SpriteRenderer;
}

namespace Trovi {

class ARViewMarker;

// What the hunt's game asks of its head-up display, and the scene objects the two share. The game runs the same with
// this base alone: every call then shows nothing and the countdown and the catch animations only take their time. The
// display on "UICanvas" derives from it.
class HuntScreen : public Component {
 public:
  enum class STATE { FindingMonster, Battle, CatchingMonster, MAX };
  enum class PHASE_BG_TYPE { Phase2, Phase3 };

  // The battle hides the monster's catch and match images.
  virtual void ChangeState(STATE state);
  STATE CurState() const { return _curState; }
  virtual void InitHpUI(int /*maxHp*/, const std::string& /*monsterName*/) {}
  virtual void SetMonsterHpUI(int /*hp*/) {}
  virtual void InitTimerUI(float /*time*/) {}
  virtual void SetTimerUI(float /*timer*/, bool /*isTutorial*/) {}
  virtual void SetTipText(const std::string& /*text*/) {}
  virtual void SetNoticePanel(bool /*visible*/) {}
  // Without a coupon picture it shows the points.
  virtual void SetLpOrCouponNoticeUI(const std::string& /*lp*/, const TexturePtr& /*couponImage*/) {}
  virtual void SetCountdownObj(bool /*visible*/) {}
  virtual void SetChipObj(bool /*visible*/) {}
  virtual void ChipCount(uint64_t /*lp*/) {}
  virtual void InitGuideLine(float /*perfectLine*/, float /*goodLine*/) {}
  virtual void SetPhaseBG(PHASE_BG_TYPE /*type*/, bool /*enable*/) {}
  virtual void HideAllCatchingImgs() {}
  // Shows the frozen camera picture behind the battle.
  virtual void SetBattleBackground(const TexturePtr& /*picture*/) {}
  // Shows the back button "btn_back" again after a result that could not be sent: a guided hunt hid it, and would
  // otherwise leave the player no way out.
  virtual void ShowBackButton();
  // 5, 4, 3, 2, 1 and "GO", a second each of scaled time.
  virtual Routine Countdown();
  // The camera's frame flies onto the monster's catch image, then `done` is called with that image.
  virtual Routine MatchCatchingImg(Ref<SceneObject> monsterCatchImg, bool activeCameraSprite,
                                   Callback<void(Ref<SceneObject>)> done);
  // And back.
  virtual Routine DisMatchCatchingImg(Ref<SceneObject> monsterCatchImg, bool activeMonsterImg, Action done);

  // Found by the display, or left empty.
  Ref<SceneObject> GameBGPanel;
  Ref<SceneObject> GameExitBtn;
  Ref<SceneObject> NavigationArrowObj;
  Ref<SceneObject> CameraCatchImgObj;  // the aiming frame, fixed in front of the AR camera
  Ref<SpriteRenderer> CameraCatchImgSpriteRenderer;
  SceneObject::List RandomMarkerPosList;
  SceneObject::List BossRandomMarkerPosList;
  SceneObject::List BossCounterAttackPosArray;
  SceneObject::List PhaseBGImgList;

  // Filled by the game.
  SceneObject::List MarkerObjList;
  std::vector<Ref<ARViewMarker>> MarkerScripts;
  SceneObject::List MovingMarkerList;
  SceneObject::List Perfectline;
  SceneObject::List Goodline;
  Ref<SceneObject> MonsterCatchImgObj;
  Ref<SceneObject> MonsterMatchImgObj;
  std::vector<std::pair<Ref<SceneObject>, Ref<SceneObject>>> MonsterImgsDic;  // catch image to match image

 protected:
  // Finds the battle panel and the markers' places, and has the game make its markers there.
  void Awake() override;
  // Before the markers are made.
  virtual void FindMarkerPlaces();

 private:
  STATE _curState = STATE::MAX;
};

}  // namespace Trovi
