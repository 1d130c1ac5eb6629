#include "stages.h"

#include <stdexcept>

#include "app/wiring.h"
#include "core/popup/popup_list_manager.h"
#include "engine/base/per_run.h"
#include "engine/scene/scenes.h"
#include "platform/desktop/desktop_services.h"
#include "support/temp_folder.h"

namespace gallery {

using namespace Trovi;

void RegisterModules() {
  // A data folder of its own, so that no entry reads or changes what the player has stored.
  ProvideDesktopServices(Configuration(Configuration::DefaultPath()),
                         {.dataFolder = PerRun<TempFolder>().Path(), .appVersion = TROVI_VERSION});
  ConnectApp();
}

Routine PrepareStage(GalleryEntry::Stage stage) {
  if (stage != GalleryEntry::Stage::Empty) throw std::runtime_error("The gallery cannot sign a member in yet");
  const auto load = Scenes::Load("EmptyScene");
  co_await Until([&] { return load->IsDone(); });
}

bool HasPanelToClose() { return !PopupListManager::GetInstance()->a_popupList().empty(); }

}  // namespace gallery
