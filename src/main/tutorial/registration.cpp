#include "main/tutorial/registration.h"

#include "core/popup/ui_popup_manager.h"
#include "engine/base/text.h"
#include "engine/scene/gallery.h"
#include "main/tutorial/first_visit_overlay.h"
#include "main/tutorial/play_tutorial_manager.h"
#include "main/tutorial/tutorial_hole.h"
#include "wallet/vip/ui_vip_info_popup.h"

namespace Trovi {
namespace {

// The overlay over the page that `openPage` shows, whether or not it has been seen.
void AddOverlayToGallery(MAIN_TUTORIAL_TYPE type, Action openPage) {
  const auto open = [type, openPage] {
    openPage();
    SceneObject::Instantiate(PlayTutorialManager::OverlayTemplate(type));
  };
  AddToGallery({"main/first_visit_" + ToLower(EnumName(type)), Action::Unowned(open), GalleryEntry::Stage::Home});
}

}  // namespace

void RegisterTutorials() {
  RegisterComponents<PlayTutorialManager, TutorialHole, FirstVisitOverlay>();

  AddOverlayToGallery(MAIN_TUTORIAL_TYPE::Home, nullptr);
  AddOverlayToGallery(MAIN_TUTORIAL_TYPE::Vip, [] { ShowPopup<UIVipInfoPopUp>(); });
}

}  // namespace Trovi
