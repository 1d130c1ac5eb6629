/*
 * Registers the tutorial components and fills the gallery with entries that open first-visit
 * overlays and the skip question directly, bypassing the manager's rules for when they are due.
 */
#include "main/tutorial/registration.h"

#include "core/popup/ui_popup_manager.h"
#include "engine/base/text.h"
#include "engine/scene/gallery.h"
#include "main/tutorial/first_visit_overlay.h"
#include "main/tutorial/play_tutorial_manager.h"
#include "main/tutorial/tutorial_hole.h"
#include "main/tutorial/tutorial_panel_base.h"
#include "wallet/vip/ui_vip_info_popup.h"

namespace Trovi {
namespace {

// The overlay over the page that `openPage` shows, whether or not it has been seen.
void AddOverlayToGallery(MAIN_TUTORIAL_TYPE type, Action openPage) {
  // Instantiating the template here neither reads nor stores the shown flag that
  // InstantiateTutorial keeps, so opening an entry does not use up the tip.
  const auto open = [type, openPage] {
    openPage();
    SceneObject::Instantiate(PlayTutorialManager::OverlayTemplate(type));
  };
  // AroundEvent, for example, becomes "main/first_visit_aroundevent".
  AddToGallery({"main/first_visit_" + ToLower(EnumName(type)), Action::Unowned(open), GalleryEntry::Stage::Home});
}

// What a tutorial's skip button asks.
void AskToSkip() { PerRun<PlayTutorialManager::TutorialPanelBase>().ClickSkipButton(); }

}  // namespace

void RegisterTutorials() {
  RegisterComponents<PlayTutorialManager, TutorialHole, FirstVisitOverlay>();

  using enum MAIN_TUTORIAL_TYPE;
  for (const MAIN_TUTORIAL_TYPE type : {Home, Wallet, Video, AroundEvent, Shop, Coupon, QrbPay, Staking}) {
    AddOverlayToGallery(type, nullptr);
  }
  AddOverlayToGallery(Vip, [] { ShowPopup<UIVipInfoPopUp>(); });
  // AskToSkip uses the base class itself, whose ClickSkipYesButton is empty, so a yes here just
  // sets the time scale to 1.
  AddToGallery({"main/tutorial_skip", &AskToSkip, GalleryEntry::Stage::SignedIn});
}

}  // namespace Trovi
