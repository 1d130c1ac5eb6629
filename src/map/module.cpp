#include "map/module.h"

#include "map/data/map_request_data_controller.h"
#include "map/hunt_popups/ui_monster_hunting_popup.h"
#include "map/pins/pin_module.h"
#include "map/popup/ui_map_popup.h"

namespace Trovi {

void RegisterMapModule() {
  RegisterComponents<UIMapPopUp, UIMonsterHuntingPopUp, MapRequestDataController>();
  RegisterMapPins();
}

}  // namespace Trovi
