#include "map/module.h"

#include <memory>

#include "ar_hunt/game/hand_off.h"
#include "map/data/map_request_data_controller.h"
#include "map/hunt_popups/ui_monster_hunting_popup.h"
#include "map/pins/pin_module.h"
#include "map/popup/ui_map_popup.h"

namespace Trovi {
namespace {

// A hunt marks its summoned monster in the answer that every map screen of the run shares.
struct MapMonsterCache final : SummonedMonsterCache {
  API::RenewalMonsterPositionResponse* Monsters() override {
    return MapRequestDataController::RenewalMonsterPositionResponse();
  }
};

}  // namespace

void RegisterMapModule() {
  RegisterComponents<UIMapPopUp, UIMonsterHuntingPopUp, MapRequestDataController>();
  Provide<SummonedMonsterCache>(std::make_shared<MapMonsterCache>());
  RegisterMapPins();
}

}  // namespace Trovi
