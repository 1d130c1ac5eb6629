#include "map/module.h"

#include "map/hunt_popups/ui_monster_hunting_popup.h"
#include "map/popup/ui_map_popup.h"

namespace Trovi {

void RegisterMapModule() { RegisterComponents<UIMapPopUp, UIMonsterHuntingPopUp>(); }

}  // namespace Trovi
