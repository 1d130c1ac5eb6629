#pragma once

#include "ar_hunt/game/hunt_results.h"
#include "core/popup/ui_popup_base.h"

namespace engine {
class Text;
class RawImage;
class Animator;
}  // namespace engine

namespace Trovi {

// The win or the defeat of every hunt that is not a boss event, with its points or coupon; its buttons return to the
// main scene with the map open. The back key does nothing here.
class UIARViewResultPopUp final : public UIPopupBase {
 public:
  using UIARViewResultPopUpParam = HuntResultParam;
  using RewardType = HuntResultParam::REWARD_TYPE;
  static UIARViewResultPopUpParam& Param() { return PerRun<UIARViewResultPopUpParam>(); }

  // The title animators' state once the title has settled; the way out shows then.
  static constexpr char TITLE_IDLE[] = "ResultFontPanelIdle";

  void Init() override;
  void Show(const UIARViewResultPopUpParam& parameter);
  void OnClickExitBtn();
  bool EscapeClose() override;

 private:
  Routine Win();
  void Update() override;
  void SetWinReward(RewardType type);
  void SetDefeatReward(RewardType type);
  void ShowPanels(bool win);

  uint32_t _lp = 0;
  bool _success = false;
  API::CouponInfoData _couponData;
  RewardType _rewardType = RewardType::LP;
  uint8_t _isCoupon = 0;
  uint64_t _fixedMonsterLp = 0;
  TexturePtr _failCouponTexture;
  TexturePtr _couponTexture;
  bool _couponAsked = false;
  Ref<SceneObject> _winPanel;
  Ref<SceneObject> _defeatPanel;
  Ref<SceneObject> _successExitBtn;
  Ref<SceneObject> _failExitBtn;
  Ref<SceneObject> _winLpRewardPanel;
  Ref<SceneObject> _winCouponRewardPanel;
  Ref<SceneObject> _defeatLpRewardPanel;
  Ref<SceneObject> _defeatCouponRewardPanel;
  Ref<RawImage> _winCouponImg;
  Ref<RawImage> _defeatCouponImg;
  Ref<Text> _successLPText;
  Ref<Text> _failLPText;
  Ref<Animator> _winAnimator;
  Ref<Animator> _loseAnimator;
};

}  // namespace Trovi
