#include "startup/older/registration.h"

#include "engine/scene/gallery.h"
#include "engine/scene/scene_object.h"
#include "startup/older/download_obb.h"
#include "startup/older/ui_sign_up_page.h"

namespace Trovi {

void RegisterOlderStartup() {
  RegisterComponents<UISignUpPage, UIMainTitle, DownloadObb, SplashCTL>();

  AddToGallery({"startup/older_login",
                [] { UISignUpPage::GetInstance()->LaunchPanel(UISignUpPage::SIGNUP_TYPE::LOGIN); },
                GalleryEntry::Stage::Empty, 1.5});
  AddToGallery({"startup/older_splash", [] { SceneObject::Instantiate("ui/prefab/older/UIOlderSplash"); },
                GalleryEntry::Stage::Empty, 1});
}

}  // namespace Trovi
