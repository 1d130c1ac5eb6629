/*
 * Registers the map's pin component types along with the pool, click manager and camera control
 * that serve them, then adds the pin gallery; a new pin class has to join this list to be
 * registered here.
 */
#include "map/pins/pin_module.h"

#include "map/pins/map_boss_pin.h"
#include "map/pins/map_camera_move_ctrl.h"
#include "map/pins/map_character_pin.h"
#include "map/pins/map_object_click_manager.h"
#include "map/pins/map_pin_pull_manager.h"
#include "map/pins/monster_pins.h"
#include "map/pins/pin_gallery.h"
#include "map/pins/token_pins.h"

namespace Trovi {

void RegisterMapPins() {
  RegisterComponents<MapPinPullManager, MapObjectClickManager, MapCameraMoveCtrl, MapCharacterPin, MapEventMonsterPin,
                     MapMonsterPin, MapBeltMonsterPin, MapEventTokenPin, MapUserTokenPin, MapTokenPin,
                     MapEventRecognitionPin, MapStoreTokenPin, MapBossPin, MapRandomTokenPin>();
  RegisterPinGallery();
}

}  // namespace Trovi
