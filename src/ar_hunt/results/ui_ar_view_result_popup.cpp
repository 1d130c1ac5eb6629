/*
 * Shows the outcome of a hunt with its points or coupon and keeps the exit buttons hidden until
 * the title has settled. Show copies the parameter, asks for the coupon picture when there is an
 * address, and then takes one of two paths. A defeat appears at once, while a win runs as a
 * routine because it may have to wait for that picture. The download callback and the routine
 * share _couponTexture and _couponAsked. Update watches the title animators and reveals the
 * buttons.
 */
#include "ar_hunt/results/ui_ar_view_result_popup.h"

#include "api/game_actions.h"
#include "ar_hunt/game/hand_off.h"
#include "core/player/player_info.h"
#include "engine/base/log.h"
#include "engine/scene/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/world/animator.h"
#include "net/images/snapshot_download_manager.h"

namespace Trovi {
namespace {

using MONSTER_TYPE = HuntHandOff::MONSTER_TYPE;

const HuntHandOff& Hunt() { return CurrentHunt(); }

}  // namespace

void UIARViewResultPopUp::Init() {
  _winPanel = Child("Win_Panel");
  _defeatPanel = Child("Defeat_Panel");
  _successExitBtn = Child("SuccessExit_Btn");
  _failExitBtn = Child("FailExit_Btn");
  // The win and defeat panels use the same child names, so each lookup starts from its own panel.
  _winLpRewardPanel = _winPanel->Child("LpReward_Panel");
  _winCouponRewardPanel = _winPanel->Child("CouponReward_Panel");
  _defeatLpRewardPanel = _defeatPanel->Child("LpReward_Panel");
  _defeatCouponRewardPanel = _defeatPanel->Child("CouponReward_Panel");
  _winCouponImg = _winCouponRewardPanel->GetComponentInChildren<RawImage>();
  _defeatCouponImg = _defeatCouponRewardPanel->GetComponentInChildren<RawImage>();
  _successLPText = _winLpRewardPanel->Child<Text>("LP_Text");
  _failLPText = _defeatLpRewardPanel->Child<Text>("LP_Text");
  _winAnimator = _winPanel->Child("FontPanel")->GetComponent<Animator>();
  _loseAnimator = _defeatPanel->Child("FontPanel")->GetComponent<Animator>();
  for (const Ref<SceneObject>& button : {_successExitBtn, _failExitBtn}) {
    button->GetComponent<Button>()->OnClick.Add(this, &UIARViewResultPopUp::OnClickExitBtn);
    // Hidden here so that Update alone decides when the player can leave.
    button->SetActive(false);
  }
  _winPanel->SetActive(false);
  _defeatPanel->SetActive(false);
}

void UIARViewResultPopUp::Show(const UIARViewResultPopUpParam& parameter) {
  UIPopupBase::Show();
  _lp = parameter.LP;
  _success = parameter.Success;
  _couponData = parameter.CouponData;
  _rewardType = parameter.RewardType;
  _isCoupon = parameter.IsCoupon;
  _fixedMonsterLp = parameter.FixedMonsterLP;
  _failCouponTexture = parameter.FailCouponTexture;
  const std::string& url = _couponData.cp_image;
  if (!url.empty()) {
    // Set before the request and cleared by the callback or by a picture returned at once. Without
    // an address it stays false, so Win has nothing to wait for.
    _couponAsked = true;
    _couponTexture = SnapShotDownloadManager::OfScene()->Get(
        url, {this, [this](const SnapShotDownloadManager::DownLoadCompleteData& data) {
                // Cleared on failure too: Win's loop ends when the flag falls, even with no
                // texture.
                _couponAsked = false;
                if (data.Texture) _couponTexture = data.Texture;
              }});
    if (_couponTexture) _couponAsked = false;
  }
  if (_success) {
    StartRoutine(Win());
    return;
  }
  // The defeat's coupon picture came with the parameter, so nothing is waited for.
  SetDefeatReward(_rewardType);
  ShowPanels(false);
}

// A coupon picture whose download failed, or a coupon win without coupon data, would leave the win and its way out
// hidden for good: the win shows without the picture then, as the coupon itself is in the refreshed list.
Routine UIARViewResultPopUp::Win() {
  RewardType type = _rewardType;
  // In a Fix hunt the coupon flag replaces the reward type that came with the result. Other hunts
  // keep that type and go straight on without waiting.
  if (Hunt().Has(MONSTER_TYPE::Fix)) {
    type = static_cast<RewardType>(_isCoupon);
    if (_isCoupon == 1) {
      while (!_couponTexture && _couponAsked) co_await NextFrame();
      if (!_couponTexture) Log::Info("The hunt's coupon picture did not come: the win shows without it");
      type = RewardType::Coupon;
    }
  }
  // The reward is filled in before the panel appears; while the loop above waits, both panels stay
  // hidden as Init left them.
  SetWinReward(type);
  ShowPanels(true);
}

// Call this once per win: the LP branch adds to the player's points each time, and the coupon
// branch requests the coupon list. A type that is neither leaves both reward panels as they are.
void UIARViewResultPopUp::SetWinReward(RewardType type) {
  if (type == RewardType::Coupon) {
    _winCouponImg->SetTexture(_couponTexture);
    _winCouponRewardPanel->SetActive(true);
    _winLpRewardPanel->SetActive(false);
    RequestCouponList();
  } else if (type == RewardType::LP) {
    // A Fix hunt pays its own 64-bit amount instead of the LP from the result. With 500 points
    // held and an amount of 120, the player's total becomes 620.
    const uint64_t amount = Hunt().Has(MONSTER_TYPE::Fix) ? _fixedMonsterLp : _lp;
    _successLPText->SetPlainText(std::to_string(amount));
    PlayerInfo& player = *PlayerInfo::GetInstnace();
    player.SetHaveLeafletPoint(player._i_haveLeafletPoint() + amount);
    _winLpRewardPanel->SetActive(true);
    _winCouponRewardPanel->SetActive(false);
  }
}

// Only displays the reward: unlike a win, it neither changes the player's points nor requests the
// coupon list. The amount is _lp even in a Fix hunt.
void UIARViewResultPopUp::SetDefeatReward(RewardType type) {
  if (type == RewardType::Coupon) {
    _defeatCouponImg->SetTexture(_failCouponTexture);
    _defeatCouponRewardPanel->SetActive(true);
    _defeatLpRewardPanel->SetActive(false);
  } else if (type == RewardType::LP) {
    _failLPText->SetPlainText(std::to_string(_lp));
    _defeatLpRewardPanel->SetActive(true);
    _defeatCouponRewardPanel->SetActive(false);
  }
}

void UIARViewResultPopUp::ShowPanels(bool win) {
  _winPanel->SetActive(win);
  _defeatPanel->SetActive(!win);
}

// Each way out shows once its title's animator has settled in its idle state.
void UIARViewResultPopUp::Update() {
  const auto settled = [](const Ref<Animator>& animator) { return animator->CurrentState() == TITLE_IDLE; };
  // This runs repeatedly, so the ActiveSelf check keeps a button that is already showing from
  // being activated again.
  if (settled(_winAnimator) && !_successExitBtn->ActiveSelf()) _successExitBtn->SetActive(true);
  if (settled(_loseAnimator) && !_failExitBtn->ActiveSelf()) _failExitBtn->SetActive(true);
}

// Both exit buttons come here, so a win and a defeat leave alike, with the leaving rule applied
// before the return to the map.
void UIARViewResultPopUp::OnClickExitBtn() {
  ApplyLeavingRule();
  ReturnToMap();
}

bool UIARViewResultPopUp::EscapeClose() {
  Log::Info("Escape Test name = " + Object()->Name());
  return false;
}

}  // namespace Trovi
