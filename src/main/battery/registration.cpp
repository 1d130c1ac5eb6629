/*
 * Connects the battery code to the app: one call registers the popup, provides the play energy
 * service on top of BatteryManager, and adds gallery entries that open the battery dialogs at the
 * signed-in stage.
 */
#include "main/battery/registration.h"

#include "api/needs.h"
#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/scene/gallery.h"
#include "main/battery/ui_battery_using_notice_popup.h"

namespace Trovi {
namespace {

struct Batteries final : API::PlayEnergy {
  void RequestStatus() override { BatteryManager::Instance()->ReqeustGetBatteryStatus(); }
  // Any game other than FindingToken is charged as BasketBall; by the manager's initial table
  // either one costs 3.
  void Spend(Game game) override {
    BatteryManager::Instance()->UseBattery(game == Game::FindingToken ? USING_BATTERY_TYPE::FindingToken
                                                                      : USING_BATTERY_TYPE::BasketBall);
  }
};

void ShowTokenOffer() { ShowPopup<UIBatteryUsingNoticePopUp>({.GameType = USING_BATTERY_TYPE::FindingToken}); }

// GameType stays None, which the popup reads as the fixed monster, so its text names no battery
// cost.
void ShowFixedMonsterOffer() {
  ShowPopup<UIBatteryUsingNoticePopUp>({.FixMonsterLP = "100~500 TP", .FixMonsterName = "골드 피보"});
}

void ShowTutorialOffer() {
  // The popup checks this byte while showing and adds the arrow and tutorial text only at 0, so it
  // must be cleared first.
  PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status.monster_hunting = 0;
  ShowPopup<UIBatteryUsingNoticePopUp>({.GameType = USING_BATTERY_TYPE::MonsterHunting,
                                        .TutorialText = "사냥에는 배터리가 필요해요. ‘예’를 눌러 시작해 보세요!"});
}

}  // namespace

void RegisterBatteries() {
  RegisterComponents<UIBatteryUsingNoticePopUp>();
  Provide<API::PlayEnergy>(std::make_shared<Batteries>());

  constexpr auto kSignedIn = GalleryEntry::Stage::SignedIn;
  AddToGallery({"main/battery_buy", [] { BatteryManager::Instance()->BuyBattery(); }, kSignedIn});
  AddToGallery({"main/battery_use", &ShowTokenOffer, kSignedIn});
  AddToGallery({"main/battery_use_fixed_monster", &ShowFixedMonsterOffer, kSignedIn});
  AddToGallery({"main/battery_use_tutorial", &ShowTutorialOffer, kSignedIn});
}

}  // namespace Trovi
