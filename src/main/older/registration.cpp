#include "main/older/registration.h"

#include "core/popup/ui_popup_manager.h"
#include "engine/scene/gallery.h"
#include "main/older/hearts/ui_heart_system.h"
#include "main/older/hearts/ui_main_heart_gauge_popup.h"
#include "main/older/hearts/ui_main_heart_obj.h"

namespace Trovi {

void RegisterOlderMain() {
  RegisterComponents<UIHeartSystem, UIMainHeartObj, UIMainHeartGaugePopUp>();

  constexpr auto kSignedIn = GalleryEntry::Stage::SignedIn;
  AddToGallery({"main/older_hearts", [] { ShowPopup<UIMainHeartGaugePopUp>(); }, kSignedIn, 2});
}

}  // namespace Trovi
