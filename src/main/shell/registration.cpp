#include "main/shell/registration.h"

#include "api/needs.h"
#include "core/popup/back_key_policy.h"
#include "engine/scene/gallery.h"
#include "main/bar_scene/main_scene_manager.h"
#include "main/home/wallet/ui_electronic_wallet_sub_state.h"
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

// What the commands ask of the main scene; each does nothing while the scene is not loaded.
struct MainScenePages final : API::MainScreen {
  // The newer pages have no top bar with a mission badge: the mission button's dot follows the mission list
  // (RedDotManager). The bar-based scene's top bars carry one.
  void ShowMissionBadge(bool lit) override {
    if (const auto scene = MainSceneManager::Instance())
      scene->UpdateRedDot(TopBarBase::RED_DOT_TYPE::MISSION_TYPE, lit);
  }
  // Only the bar-based scene shows what the reply says; the newer pages ask for the missions when they open.
  void RequestAllMissionStatus() override {
    if (const auto scene = MainSceneManager::Instance()) scene->RequestAllMissionStatus();
  }
  // Re-enters the home page when it is the one shown, which brings it back to its reward tab; from another page it only
  // updates the home icon.
  void ShowHomePage() override {
    if (const auto pages = UIMainPageManager::Instance()) pages->ChangePage(PAGE_TYPE::HOME_PAGE_TYPE);
  }
  void RequestWalletList() override {
    const auto home = UIHomePage::Current();
    if (auto* wallet = home ? home->WalletTab() : nullptr) wallet->RequestWalletList();
  }
};

}  // namespace

void RegisterMainShell() {
  RegisterComponents<UIMainPageManager, MainScenePageBase, UIToggleTextColorChange>();
  Provide<HomePageReturn>(std::make_shared<BackToHome>());
  Provide<API::MainScreen>(std::make_shared<MainScenePages>());
  AddToGallery({"main/home", [] {}, GalleryEntry::Stage::Home});
}

}  // namespace Trovi
