#include "main/bar_scene/registration.h"

#include <functional>
#include <utility>

#include "core/player/player_info.h"
#include "core/popup/popup_page_manager.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/scene/gallery.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "main/bar_scene/bottom_bars.h"
#include "main/bar_scene/main_scene_manager.h"
#include "main/bar_scene/main_scene_tutorials.h"
#include "main/bar_scene/top_bars.h"
#include "main/bar_scene/tutorial_status.h"
#include "main/bar_scene/ui_main_button_group.h"
#include "main/bar_scene/ui_main_scene_game_popup.h"

namespace Trovi {
namespace {

// The bar scene's shell holds the blocking image; while that scene is not loaded there is nothing to block.
struct BarSceneBlocker final : MainSceneBlocker {
  void SetBlocked(bool blocked) override {
    const auto scene = MainSceneManager::Instance();
    if (scene && scene->BlockImg) scene->BlockImg->SetActive(blocked);
  }
};

using Stage = GalleryEntry::Stage;

// Opens the scene and plays a step of the gallery's own on it: `woke` as soon as the scene has woken, before its first
// frame ends, which is when its tutorials are chosen; `started` once its manager has started and chosen its page.
class AfterLoad final : public Tracked {
 public:
  static void Open(std::function<void()> woke, std::function<void()> started = nullptr) {
    auto& waiter = PerRun<AfterLoad>();
    waiter._woke = std::move(woke);
    waiter._started = std::move(started);
    Scenes::OnLoaded().RemoveAll(&waiter);
    Scenes::OnLoaded().Add(&waiter, &AfterLoad::Loaded);
    Scenes::Load(MainSceneManager::SCENE_NAME);
  }

 private:
  // The phone asks for the location as the collect page first shows; the gallery allows it.
  struct Later final : Component {
    std::function<void()> step;
    void Start() override { StartRoutine(Play(this)); }
    static Routine Play(Later* later) {
      co_await NextFrame();
      if (later->step) later->step();
      for (int frame = 0; frame < 60; ++frame) {
        if (const auto allow = SceneObject::FindAnywhere("Allow_Btn")) {
          allow->Require<Button>()->Click();
          break;
        }
        co_await NextFrame();
      }
      later->Object()->Destroy();
    }
  };

  void Loaded(const std::string& /*scene*/) {
    Scenes::OnLoaded().RemoveAll(this);
    // The news popup belongs to the run's first start, which has its own entry.
    MainSceneFirstEnter() = false;
    if (const auto woke = std::exchange(_woke, nullptr)) woke();
    SceneObject::Create("GalleryStep")->AddComponent<Later>()->step = std::exchange(_started, nullptr);
  }

  std::function<void()> _woke;
  std::function<void()> _started;
};

// A member who has played none of the main page's tutorials yet, except those that `done` lists as played.
void FreshMember(bool mainDone, bool walletDone, bool tokenDone) {
  auto& status = TutorialStatus();
  status.main = mainDone;
  status.wallet = walletDone;
  status.ar_token = tokenDone;
  status.vip = 0;
}

void OnPage(PAGE_STATE page) {
  AfterLoad::Open(nullptr, [page] { MainSceneManager::Instance()->ChangeState(page); });
}

void AddSceneEntries() {
  AddToGallery({"main/bar_scene", Action::Unowned([] { AfterLoad::Open(nullptr); }), Stage::SignedIn, 3});
  AddToGallery({"main/bar_scene_news", Action::Unowned([] { AfterLoad::Open([] { MainSceneFirstEnter() = true; }); }),
                Stage::SignedIn, 3});
  AddToGallery({"main/bar_scene_sector", Action::Unowned([] { OnPage(PAGE_STATE::ErectPage); }), Stage::SignedIn, 3});
  AddToGallery(
      {"main/bar_scene_video", Action::Unowned([] { OnPage(PAGE_STATE::SprinkledPage); }), Stage::SignedIn, 4});
  AddToGallery({"main/bar_scene_shop", Action::Unowned([] { OnPage(PAGE_STATE::ShopPage); }), Stage::SignedIn, 3});
  AddToGallery({"main/bar_scene_wallet", Action::Unowned([] {
                  AfterLoad::Open(nullptr, [] { MainSceneManager::Instance()->ShowWalletPage(); });
                }),
                Stage::SignedIn, 3});
  AddToGallery({"main/bar_scene_games",
                Action::Unowned([] { AfterLoad::Open(nullptr, [] { ShowPopup<UIMainSceneGamePopUp>(); }); }),
                Stage::SignedIn, 3});
}

void AddTutorialEntries() {
  const auto walletTutorial = [](bool hasWallet) {
    return [hasWallet] {
      AfterLoad::Open([hasWallet] {
        FreshMember(true, false, false);
        if (!hasWallet) PlayerInfo::GetInstnace()->MakeWalletInfo("");
      });
    };
  };
  AddToGallery({"main/bar_scene_wallet_tutorial", Action::Unowned(walletTutorial(false)), Stage::SignedIn, 3});
  AddToGallery(
      {"main/bar_scene_wallet_tutorial_has_wallet", Action::Unowned(walletTutorial(true)), Stage::SignedIn, 3});
  AddToGallery({"main/bar_scene_vip_tutorial",
                Action::Unowned([] { AfterLoad::Open([] { FreshMember(true, true, true); }); }), Stage::SignedIn, 3});
  AddToGallery({"main/bar_scene_token_tutorial", Action::Unowned([] {
                  AfterLoad::Open([] {
                    FreshMember(true, true, false);
                    PlayTutorialManager::FindingTokenTutorial::ProgressTutorial() = true;
                  });
                }),
                Stage::SignedIn, 3});
}

void AddWidgetEntries() {
  AddToGallery({"main/black_top_bar", [] { SceneObject::Instantiate("gallery/main/BlackTopBar"); }, Stage::SignedIn});
  AddToGallery(
      {"main/my_info_top_bar", [] { SceneObject::Instantiate("gallery/main/MyInfoTopBar"); }, Stage::SignedIn});
  // With the mall chosen, so that both looks of a sub-button show.
  AddToGallery({"main/main_button_group", [] {
                  SceneObject::Instantiate("gallery/main/MainButtonGroup")
                      ->GetComponentInChildren<UIMainButtonGroup>()
                      ->ButtonClick("Leaflet_Mall_Btn");
                }});
}

}  // namespace

void RegisterBarScene() {
  RegisterComponents<MainSceneManager, BlueBottomBar, BlackBottomBar, WhiteTopBar, BlackTopBar, UIDefaultMyInfoTopBar,
                     UIMainSceneGamePopUp, UIMainButtonGroup>();
  Provide<MainSceneBlocker>(std::make_shared<BarSceneBlocker>());
  RegisterMainSceneTutorials();
  AddSceneEntries();
  AddTutorialEntries();
  AddWidgetEntries();
}

}  // namespace Trovi
