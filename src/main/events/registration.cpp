#include "main/events/registration.h"

#include "core/popup/ui_popup_manager.h"
#include "engine/scene/gallery.h"
#include "main/events/ui_events_popup.h"

namespace Trovi {

void RegisterEvents() {
  RegisterComponents<EventBannerManager, UIEventBannerCell, UIEventsCell, UIEventsPopUp>();

  const Action open = [] { ShowPopup<UIEventsPopUp>(); };
  AddToGallery({"main/events", open, GalleryEntry::Stage::Home});
  AddToGallery({"main/events_empty", open});
}

}  // namespace Trovi
