/*
 * Registers gallery entries for the popups around a hunt: results, boss score sheet, AR tutorials
 * and mileage. Sample values are passed straight to the popups, so no battle has to be fought
 * first. Two entries also write shared state before opening theirs: the coupon win sets the
 * current hunt's type, and the mileage entry sets the player's counters. Those writes stay in
 * place after the popup closes.
 */
#include "ar_hunt/hunt_view_gallery.h"

#include "ar_hunt/daily/ui_mileage_popup.h"
#include "ar_hunt/game/hand_off.h"
#include "ar_hunt/results/ui_ar_tutorial_popups.h"
#include "ar_hunt/results/ui_ar_view_boss_result_popup.h"
#include "ar_hunt/results/ui_ar_view_result_popup.h"
#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/scene/gallery.h"

namespace Trovi {
namespace {

using Stage = GalleryEntry::Stage;

// The defeat is given the same 1200 points as the win, so the two entries differ in the Success
// flag alone.
void ShowResult(bool success) { ShowPopup<UIARViewResultPopUp>({.Success = success, .LP = 1200}); }

// A store monster's win that gives the store's coupon, whose picture has not come.
void ShowCouponWin() {
  // Written to the hand-off because the popup's parameters have no field for the kind of monster.
  CurrentHunt().CurMonsterType = HuntHandOff::MONSTER_TYPE::Noraml | HuntHandOff::MONSTER_TYPE::Fix;
  // RewardType is left at its default, LP; the coupon shows in IsCoupon and CouponData.
  ShowPopup<UIARViewResultPopUp>({.Success = true, .CouponData = {.cp_title = "아메리카노 1잔"}, .IsCoupon = 1});
}

// The figures add up: 9820 + 25 * 100 for time + 1500 near bonus + 3 * 500 for catches = 15320.
// The best score equals it, as fits a new record; keep the sum right when changing one of them.
void ShowScoreSheet() {
  ShowPopup<UIARViewBossResultPopUp>({.Result = 1,
                                      .BestScore = 15320,
                                      .NewScore = 1,
                                      .CurScore = 15320,
                                      .DefaultScore = 9820,
                                      .RemainTime = 25,
                                      .TimeBonus = 100,
                                      .NearBonus = 1500,
                                      .TotalCatchingCount = 3,
                                      .CatchingPoint = 500,
                                      .MyRankChangeType = -1,
                                      .MyRank = 1});
}

// Halfway up the ladder, with the first monster fought today.
void ShowMileage() {
  // A reference, so the lines below change the signed-in player's own data and not a copy.
  PlayerInfo& player = *PlayerInfo::GetInstnace();
  player.SetCurMileage(40);
  player.SetRemainingNumberOfCharges(97);
  // One entry for each daily monster, with 1 at the first. It is set before the popup opens, so
  // that the popup finds it.
  player.DailyMonsterActiveArray() = {1, 0, 0, 0};
  ShowPopup<UIMileagePopUp>();
}

}  // namespace

// The two results share one function through lambdas, and the tutorial popups take no parameters.
void AddHuntViewGallery() {
  AddToGallery({"hunt/result_win", [] { ShowResult(true); }, Stage::SignedIn, 2});
  AddToGallery({"hunt/result_defeat", [] { ShowResult(false); }, Stage::SignedIn, 2});
  AddToGallery({"hunt/result_coupon", Action::Unowned(&ShowCouponWin), Stage::SignedIn, 2});
  AddToGallery({"hunt/boss_result", Action::Unowned(&ShowScoreSheet), Stage::SignedIn, 1});
  AddToGallery({"hunt/ar_tutorial", [] { ShowPopup<UIARViewTutorialPopUp>(); }, Stage::SignedIn, 1});
  AddToGallery({"hunt/ar_boss_tutorial", [] { ShowPopup<UIARBossTutorialPopUp>(); }, Stage::SignedIn, 1});
  AddToGallery({"hunt/mileage", Action::Unowned(&ShowMileage), Stage::SignedIn, 1.5});
}

}  // namespace Trovi
