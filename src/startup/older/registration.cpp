#include "startup/older/registration.h"

#include "engine/scene/gallery.h"
#include "engine/scene/scene_object.h"
#include "startup/older/download_obb.h"
#include "startup/older/ui_sign_up_input_pages.h"
#include "startup/older/ui_sign_up_input_panels.h"
#include "startup/older/ui_sign_up_page.h"

namespace Trovi {
namespace {

// The wizard on one of its pages, its checks passed by.
void OpenSignUpPage(int page) {
  const auto signUp = UISignUpPage::GetInstance();
  signUp->LaunchPanel(UISignUpPage::SIGNUP_TYPE::SIGNUP);
  signUp->Object()->GetComponentInChildren<UISignUpInputPages>()->ShowPage(page);
}

}  // namespace

void RegisterOlderStartup() {
  RegisterComponents<UISignUpPage, UIMainTitle, DownloadObb, SplashCTL, UISignUpInputPages>();
  RegisterComponents<UISignUpInput0Page, UISignUpInput1Page, UISignUpInput2Page, UISignUpInput3Page, UISignUpInput4Page,
                     UISignUpInput5Page, UISignUpInput6Page>();

  AddToGallery({"startup/older_login",
                [] { UISignUpPage::GetInstance()->LaunchPanel(UISignUpPage::SIGNUP_TYPE::LOGIN); },
                GalleryEntry::Stage::Empty, 1.5});
  for (int page = 0; page < UISignUpInputPages::kPageCount; ++page) {
    AddToGallery({"startup/older_sign_up_" + std::to_string(page + 1),
                  Action::Unowned([page] { OpenSignUpPage(page); }), GalleryEntry::Stage::Empty, 1.5});
  }
  AddToGallery({"startup/older_splash", [] { SceneObject::Instantiate("ui/prefab/older/UIOlderSplash"); },
                GalleryEntry::Stage::Empty, 1});
}

}  // namespace Trovi
