#include "stages.h"

#include "app/wiring.h"
#include "core/popup/popup_list_manager.h"
#include "engine/base/per_run.h"
#include "engine/base/text.h"
#include "engine/scene/scenes.h"
#include "platform/desktop/desktop_services.h"
#include "platform/desktop_hints.h"
#include "support/app/returning_member.h"
#include "support/temp_folder.h"

namespace gallery {

using namespace Trovi;

namespace {

// A server and a data folder of the run's own, so that no entry reads or changes what the player has stored.
struct Surroundings {
  TempFolder serverFolder;
  TempFolder phoneFolder;
  Sandbox server{serverFolder.Path()};
};

}  // namespace

void RegisterModules() {
  const Surroundings& around = PerRun<Surroundings>();
  ProvideDesktopServices(Configuration(Configuration::DefaultPath(), around.server.Url()),
                         {.dataFolder = around.phoneFolder.Path(), .appVersion = TROVI_VERSION});
  // An entry shows its screen alone: the desktop's tips for a newcomer would cover the top of the first few.
  Provide<platform::DesktopHints>(nullptr);
  ConnectApp();
}

Routine PrepareStage(GalleryEntry::Stage stage) {
  if (stage != GalleryEntry::Stage::Empty) {
    RememberMember(PerRun<Surroundings>().server);
    co_await StartUpToHome();
  }
  if (stage == GalleryEntry::Stage::Home) co_return;
  const auto load = Scenes::Load("EmptyScene");
  co_await Until([&] { return load->IsDone(); });
}

void SetAnswers(const std::vector<GalleryEntry::Answer>& answers) {
  Sandbox& server = PerRun<Surroundings>().server;
  for (const GalleryEntry::Answer& answer : answers) {
    if (!answer.reply.empty()) server.Reply(answer.command, Replace(answer.reply, "SERVER", server.Url()));
    if (answer.holdSeconds > 0) server.Delay(answer.command, static_cast<int>(answer.holdSeconds * 1000));
  }
}

bool HasPanelToClose() { return !PopupListManager::GetInstance()->a_popupList().empty(); }

}  // namespace gallery
