/*
 * Registers the mileage panel and gauge components and adds two gallery scenes, each of which
 * writes a mileage into the shared player record before it opens the page that shows it.
 */
#include "ar_hunt/mileage/registration.h"

#include "ar_hunt/mileage/ui_mileage_panel.h"
#include "core/player/player_info.h"
#include "engine/scene/gallery.h"
#include "map/collect/registration.h"

namespace Trovi {
namespace {

using Stage = GalleryEntry::Stage;

// The member at that mileage, with the first daily monster fought today.
void AtMileage(int mileage) {
  auto& player = *PlayerInfo::GetInstnace();
  player.SetCurMileage(mileage);
  auto& flags = player.DailyMonsterActiveArray();
  if (!flags.empty()) flags[0] = 1;
  // Fired after both writes, so that a listener reading the mileage and the day flag finds the two
  // in step.
  player.ChangeValueCallBack();
}

}  // namespace

void RegisterMileagePanel() {
  RegisterComponents<UIMileagePanel, UIMileageMonsterComponent>();
  AddToGallery({"hunt/mileage_gauge",
                [] {
                  AtMileage(120);
                  OpenBarPage("uipagecell/UIMileageMonsterGauge");
                },
                Stage::SignedIn});
  AddToGallery({"hunt/mileage_panel_full",
                [] {
                  AtMileage(300);
                  OpenCollectPage();
                },
                Stage::SignedIn, 6});
}

}  // namespace Trovi
