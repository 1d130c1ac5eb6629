/*
 * Registers the banner and event list components, provides the GameAdmission implementation, and
 * adds two gallery entries that open the events list. Its checks hand over to the event status and
 * battery managers, which also tell the player about a refusal.
 */
#include "main/events/registration.h"

#include "api/game_actions.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/scene/gallery.h"
#include "main/battery/battery_manager.h"
#include "main/events/event_status_check_manager.h"
#include "main/events/ui_events_popup.h"

namespace Trovi {
namespace {

struct GameGates final : GameAdmission {
  bool CheckBasketBallGame() override { return EventStatusCheckManager::Instance()->CheckBasketBallGame(); }
  bool CheckTokenFindingBattery() override {
    const auto batteries = BatteryManager::Instance();
    if (batteries->IsBattery(USING_BATTERY_TYPE::FindingToken)) return true;
    // A refusal has to be explained before it is returned: the caller learns nothing but false.
    batteries->ShowBatteryBuyNotice();
    return false;
  }
};

}  // namespace

void RegisterEvents() {
  RegisterComponents<EventBannerManager, UIEventBannerCell, UIEventsCell, UIEventsPopUp>();
  Provide<GameAdmission>(std::make_shared<GameGates>());

  const Action open = [] { ShowPopup<UIEventsPopUp>(); };
  AddToGallery({"main/events", open, GalleryEntry::Stage::Home});
  AddToGallery({"main/events_empty", open});
}

}  // namespace Trovi
