#pragma once

#include <array>
#include <string>

#include "ar_hunt/game/hunt_screen.h"
#include "engine/scene/resources.h"

namespace engine {
class Slider;
class Text;
class RawImage;
}  // namespace engine

namespace Trovi {

// The hunt's head-up display on "UICanvas": the monster's name and HP, the battle clock, the tip line, the reward
// notice and countdown, the bounty, the boss's phase backdrops, the guide rings and the flight of the aiming frame onto
// the monster. It decides only what each of its states shows.
class UIARView final : public HuntScreen {
 public:
  static constexpr std::array<uint64_t, 5> CHIP_COUNT = {10000, 5000, 1000, 100, 10};
  // The bounty's chip: the first tier that it reaches, else the smallest.
  static uint64_t ChipTier(uint64_t lp);
  // The seconds as "##" shows them: rounded half away from zero, and nothing for zero.
  static std::string SecondsText(float seconds);

  void ChangeState(STATE state) override;
  void InitHpUI(int maxHP, const std::string& monsterName) override;
  void SetMonsterHpUI(int hp) override;
  void InitTimerUI(float time) override;
  void SetTimerUI(float timer, bool isTutorial) override;
  void SetTipText(const std::string& text) override;
  void SetNoticePanel(bool visible) override;
  void SetLpOrCouponNoticeUI(const std::string& lp, const TexturePtr& couponImage) override;
  void SetCountdownObj(bool visible) override;
  void SetChipObj(bool visible) override;
  void ChipCount(uint64_t lp) override;
  void InitGuideLine(float perfectLine, float goodLine) override;
  void SetPhaseBG(PHASE_BG_TYPE type, bool enable) override;
  void HideAllCatchingImgs() override;
  void SetBattleBackground(const TexturePtr& picture) override;
  void ShowBackButton() override;
  Routine Countdown() override;
  Routine MatchCatchingImg(Ref<SceneObject> monsterCatchImg, bool activeCameraSprite,
                           Callback<void(Ref<SceneObject>)> done) override;
  Routine DisMatchCatchingImg(Ref<SceneObject> monsterCatchImg, bool activceMonsterImg, Action done) override;
  Routine SetCounterAttackText(std::string text);
  void ReposeCatchingImg(Ref<SceneObject> monsterCatchImg);
  void SetCameraSpirte();

 protected:
  void Awake() override;
  void FindMarkerPlaces() override;
  void Start() override;

 private:
  void FindElements();
  Ref<SceneObject> MatchImgOf(const Ref<SceneObject>& catchImg) const;
  Ref<SceneObject> CameraSprite() const;
  void Show(const Ref<SceneObject>& object, bool shown) const;
  void EnterState(STATE state);

  Ref<Slider> _hpSlider;
  Ref<Text> _monsterHpText;
  Ref<Text> _monsterNameText;
  Ref<Slider> _timerSlider;
  Ref<Text> _tipText;
  Ref<Text> _timerText;
  Ref<RawImage> GameBGRawImg;
  Ref<SceneObject> _flashBackground;
  Ref<SceneObject> FindingMonsterPanel;
  Ref<Text> _countdownText;
  Ref<SceneObject> _countdownImg;
  Ref<Text> _counterAttackTest;
  Ref<SceneObject> _backButton;
  Ref<SceneObject> _chipBGObject;
  Ref<Text> _lpCount;
  Ref<SceneObject> _noticePanel;
  Ref<Text> _lpNoitceText;
  Ref<SceneObject> _lpRewardPanel;
  Ref<SceneObject> _couponRewardPanel;
  Ref<RawImage> _couponImage;
  std::array<Sprite, 2> spriteArray;
};

}  // namespace Trovi
