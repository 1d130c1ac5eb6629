#include "ar_hunt/ranking/registration.h"

#include "ar_hunt/boss_event/boss_event_gallery.h"
#include "ar_hunt/ranking/sector_owner_panel.h"
#include "ar_hunt/ranking/ui_ranking_popup.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/scene/gallery.h"
#include "engine/ui/toggle.h"
#include "main/events/event_status_check_manager.h"
#include "map/collect/registration.h"

namespace Trovi {
namespace {

using Stage = GalleryEntry::Stage;

void ShowRanking() {
  EventStatusCheckManager::Instance()->RequestStatus();
  ShowPopup<UIRankingPopUp>();
}

// The boss tab, once the event status has come: of a running boss event, or greyed while none runs.
void ShowBossRanking(bool running) {
  if (running) {
    PretendABossEventRuns();
  } else {
    EventStatusCheckManager::Instance()->RequestStatus();
  }
  const auto popup = ShowPopup<UIRankingPopUp>();
  popup->After(1, {popup, [popup] { popup->Child<Toggle>("BossRanking_Toggle")->SetIsOn(true); }});
}

// The sector owners' tab, which only the gallery offers.
void ShowSectorOwners() {
  const auto popup = ShowPopup<UIRankingPopUp>();
  popup->OfferSectorOwners();
  popup->After(1, {popup, [popup] { popup->Child<Toggle>("SectorOwner_Toggle")->SetIsOn(true); }});
}

}  // namespace

void RegisterRankingPopUp() {
  RegisterComponents<UIRankingPopUp, UISectorOwnerCell>();
  AddToGallery({"hunt/ranking", &ShowRanking, Stage::SignedIn, 2});
  AddToGallery({"hunt/ranking_boss", [] { ShowBossRanking(true); }, Stage::SignedIn, 3});
  AddToGallery({"hunt/ranking_boss_none", [] { ShowBossRanking(false); }, Stage::SignedIn, 3});
  AddToGallery({"hunt/ranking_sector_owners", &ShowSectorOwners, Stage::SignedIn, 3});
  AddToGallery({"hunt/ranking_sector_owners_empty", &ShowSectorOwners, Stage::SignedIn, 3, {NoSectorsAnswer()}});
}

}  // namespace Trovi
