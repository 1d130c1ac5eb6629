#include "main/missions/registration.h"

#include "core/popup/ui_popup_manager.h"
#include "engine/scene/background.h"
#include "engine/scene/gallery.h"
#include "engine/ui/button.h"
#include "main/missions/ui_mission_cell.h"
#include "main/missions/ui_mission_detail_popup.h"

namespace Trovi {
namespace {

// Once the server's list has come, its first missions are put into every state.
Routine ShowSampleMissions(bool withDetail) {
  // Open work until the last step: the routine outlives the entry, and a step still waiting when the entry was done
  // with would reach a popup that is gone.
  const PendingWork sampling = PendingWork::Lasting();
  auto& missions = UIMissionPopUp::MissionList();
  missions.clear();
  const auto popup = ShowPopup<UIMissionPopUp>();
  co_await Until([&] { return !popup || missions.size() >= 4; });
  if (!popup) co_return;
  missions[0].status = 2;
  missions[0].curr_count = missions[0].dest_count;
  missions[2].status = 1;
  missions[2].curr_count = 1;
  missions[3].status = 3;
  popup->ResetScroller();
  co_await NextFrame();
  if (withDetail && popup) popup->Child<Button>("MoreInfo_Btn")->Click();
}

}  // namespace

void RegisterMissions() {
  RegisterComponents<UIMissionPopUp, UIMissionCell, UIMissionDetailPopUp>();

  const Action fresh = [] {
    UIMissionPopUp::MissionList().clear();
    ShowPopup<UIMissionPopUp>();
  };
  AddToGallery({"main/missions_empty",
                fresh,
                GalleryEntry::Stage::Home,
                1,
                {{.command = "AI315", .reply = R"({"result": "ok", "result_text": "", "mission_data": []})"}}});
  AddToGallery(
      {"main/missions_loading", fresh, GalleryEntry::Stage::Home, 1, {{.command = "AI315", .holdSeconds = 5}}});
  for (const bool withDetail : {false, true}) {
    const auto open = [withDetail] { UIPopupManager::Instance()->StartRoutine(ShowSampleMissions(withDetail)); };
    AddToGallery(
        {withDetail ? "main/mission_detail" : "main/missions", Action::Unowned(open), GalleryEntry::Stage::Home});
  }
}

}  // namespace Trovi
