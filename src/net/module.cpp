/*
 * Registers the images module, then the progress popup, the ping command and a gallery entry that
 * shows that popup.
 */
#include "net/module.h"

#include "core/popup/ui_popup_manager.h"
#include "engine/scene/gallery.h"
#include "net/command/ping_check.h"
#include "net/command/register_commands.h"
#include "net/command/ui_progress_bar_popup.h"
#include "net/images/module.h"

namespace Trovi {

void RegisterNetModule() {
  RegisterImagesModule();
  RegisterComponents<UIProgressBarPopUp>();
  RegisterCommands<API::PingCheck>();
  AddToGallery({"net/busy", [] { ShowPopup<UIProgressBarPopUp>(); }});
}

}  // namespace Trovi
