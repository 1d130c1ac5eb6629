#include "main/shell/registration.h"

#include "core/popup/back_key_policy.h"
#include "engine/scene/gallery.h"
#include "main/shell/ui_main_page_manager.h"
#include "main/shell/ui_toggle_text_color_change.h"

namespace Trovi {
namespace {

struct BackToHome final : HomePageReturn {
  bool ReturnToHomePage() override {
    const auto pages = UIMainPageManager::Instance();
    if (!pages || pages->CurPageType == PAGE_TYPE::HOME_PAGE_TYPE) return false;
    pages->ChangeToggle(PAGE_TYPE::HOME_PAGE_TYPE);
    return true;
  }
};

}  // namespace

void RegisterMainShell() {
  RegisterComponents<UIMainPageManager, MainScenePageBase, UnbuiltPage, UIToggleTextColorChange>();
  Provide<HomePageReturn>(std::make_shared<BackToHome>());
  AddToGallery({"main/home", [] {}, GalleryEntry::Stage::Home});
}

}  // namespace Trovi
