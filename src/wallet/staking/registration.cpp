/*
 * Registers the staking popups, provides the timer behind API::StakingTimer and adds gallery
 * entries that open the staking screens in a prepared state. Most entries first write sample
 * values into the shared player record and then show a popup or one step of a wizard. That order
 * matters, because the popup opens on the record as it stands.
 */
#include "wallet/staking/registration.h"

#include "api/needs.h"
#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/scene/gallery.h"
#include "wallet/staking/staking_check_manager.h"
#include "wallet/staking/ui_staking_info_popups.h"
#include "wallet/staking/ui_staking_join_popup.h"
#include "wallet/staking/ui_staking_main_popup.h"
#include "wallet/staking/ui_staking_withdraw_popup.h"

namespace Trovi {
namespace {

// Lets code that knows only API::StakingTimer start the wait. It keeps no state of its own, and
// Init does nothing for a player without a staking.
struct StakingWait final : API::StakingTimer {
  void Start() override { StakingCheckManager::Instance()->Init(); }
};

// The gallery's member, staked in silver a day ago, or waiting `approval` seconds for it.
void Staked(uint32_t approval) {
  // A reference into the player's own record: the sample values stay there after the popup closes,
  // until something else writes them.
  auto& me = PlayerInfo::GetInstnace()->MyInfo();
  me.active_staking_serialno = 2;
  me.staking_regist_datetime = "2026-05-04 10:30:00";
  me.active_staking_remainder_time = approval;
  // Only one of the two times is set, as approval comes first. With an approval of 0 the payout is
  // 29 * 86400 + 3 * 3600 = 2,516,400 seconds away, or 29 days and 3 hours.
  me.monthly_provide_remainder_time = approval == 0 ? 29 * 86400 + 3 * 3600 : 0;
  me.staking_regist_token_count = "7500";
  PlayerInfo::GetInstnace()->SetTokenCount(StakingCheckManager::QRB_PREFIX, "12800.5");
  // Comes last, because Init reads the serial number and the times set above and starts counting
  // from now.
  StakingCheckManager::Instance()->Init();
}

void NotStaked() {
  auto& me = PlayerInfo::GetInstnace()->MyInfo();
  // A serial number of 0 is what marks a player without a staking. A wait still running from
  // another entry sends nothing if it ends while this is 0.
  me.active_staking_serialno = 0;
  me.active_staking_remainder_time = 0;
  me.monthly_provide_remainder_time = 0;
  PlayerInfo::GetInstnace()->SetTokenCount(StakingCheckManager::QRB_PREFIX, "12800.5");
}

// Goes straight to the given step without passing the ones before it. If the popup does not open,
// nothing more happens.
template <class Wizard>
void OpenAtStep(typename Wizard::JOIN_STEP_TYPE step) {
  if (const auto wizard = ShowPopup<Wizard>()) wizard->ChangeStep(step);
}

void AddStakingToGallery() {
  using Stage = GalleryEntry::Stage;
  using Join = UIStakingJoinPopUp::JOIN_STEP_TYPE;
  using Withdraw = UIStakingWithDrawPopUp::JOIN_STEP_TYPE;
  AddToGallery({"wallet/staking_empty", [] { NotStaked(), ShowPopup<UIStakingMainPopUp>(); }, Stage::SignedIn});
  // 5 * 3600 + 7 = 18,007 seconds: 5 hours and 7 seconds to approval, so the status reads as
  // waiting.
  AddToGallery(
      {"wallet/staking_waiting", [] { Staked(5 * 3600 + 7), ShowPopup<UIStakingMainPopUp>(); }, Stage::SignedIn});
  AddToGallery({"wallet/staking_approved", [] { Staked(0), ShowPopup<UIStakingMainPopUp>(); }, Stage::SignedIn});
  AddToGallery(
      {"wallet/staking_join", [] { NotStaked(), OpenAtStep<UIStakingJoinPopUp>(Join::STEP_1); }, Stage::SignedIn});
  AddToGallery({"wallet/staking_join_terms", [] { NotStaked(), OpenAtStep<UIStakingJoinPopUp>(Join::STEP_2); },
                Stage::SignedIn});
  AddToGallery({"wallet/staking_join_grade", [] { NotStaked(), OpenAtStep<UIStakingJoinPopUp>(Join::STEP_3); },
                Stage::SignedIn});
  // Unlike the other wizard entries, this one enters step 3 before its own step 4.
  AddToGallery({"wallet/staking_join_amount",
                [] {
                  NotStaked();
                  OpenAtStep<UIStakingJoinPopUp>(Join::STEP_3);
                  OpenAtStep<UIStakingJoinPopUp>(Join::STEP_4);
                },
                Stage::SignedIn});
  AddToGallery({"wallet/staking_join_password", [] { NotStaked(), OpenAtStep<UIStakingJoinPopUp>(Join::STEP_5); },
                Stage::SignedIn});
  AddToGallery(
      {"wallet/staking_join_code", [] { NotStaked(), OpenAtStep<UIStakingJoinPopUp>(Join::STEP_6); }, Stage::SignedIn});
  // The withdrawal entries all start from an approved staking, with only the payout time running.
  AddToGallery({"wallet/staking_withdraw", [] { Staked(0), OpenAtStep<UIStakingWithDrawPopUp>(Withdraw::STEP_1); },
                Stage::SignedIn});
  AddToGallery({"wallet/staking_withdraw_terms",
                [] { Staked(0), OpenAtStep<UIStakingWithDrawPopUp>(Withdraw::STEP_2); }, Stage::SignedIn});
  AddToGallery({"wallet/staking_withdraw_summary",
                [] { Staked(0), OpenAtStep<UIStakingWithDrawPopUp>(Withdraw::STEP_3); }, Stage::SignedIn});
  AddToGallery({"wallet/staking_withdraw_password",
                [] { Staked(0), OpenAtStep<UIStakingWithDrawPopUp>(Withdraw::STEP_4); }, Stage::SignedIn});
  AddToGallery({"wallet/staking_withdraw_code", [] { Staked(0), OpenAtStep<UIStakingWithDrawPopUp>(Withdraw::STEP_5); },
                Stage::SignedIn});
  // These last two leave the record alone and show over whatever staking it holds.
  AddToGallery({"wallet/staking_benefit", [] { ShowPopup<UIStakingBenefitPopUp>(); }, Stage::SignedIn});
  AddToGallery({"wallet/staking_terms", [] { ShowPopup<UIStakingTermsPopUp>(); }, Stage::SignedIn});
}

}  // namespace

void RegisterStaking() {
  RegisterComponents<UIStakingMainPopUp, UIStakingJoinPopUp, UIStakingWithDrawPopUp, UIStakingBenefitPopUp,
                     UIStakingTermsPopUp>();
  Provide<API::StakingTimer>(std::make_shared<StakingWait>());
  AddStakingToGallery();
}

}  // namespace Trovi
