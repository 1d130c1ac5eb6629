/*
 * Names the screen the app is showing and lists the screens it could show, so a run's reached set
 * can be checked against the whole. CurrentScreen asks the video maker first, then the popup
 * manager, then the loaded scene, and the first with an answer wins. AllScreens builds its list
 * from the resource folders on disk plus a fixed set of pages and panels. Both sides spell names
 * through the same constants, Under and EnumName, and ScreensNotIn depends on that because it
 * compares plain strings.
 */
#include "support/app/monkey_screens.h"

#include <algorithm>
#include <filesystem>

#include "core/popup/ui_popup_manager.h"
#include "core/popup/ui_warning_popup.h"
#include "engine/base/enum_name.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "main/bar_scene/main_scene_manager.h"
#include "main/home/ui_home_page.h"
#include "main/shell/ui_main_page_manager.h"
#include "video_maker/shell/ui_make_video.h"

namespace Trovi {
namespace {

constexpr char kMainScene[] = "MainScene";
constexpr char kPopupFolder[] = "ui/prefab/popup/UIMapPopUp/UIMapPopUp.qml";
constexpr char kScenesFolder[] = "scenes/MainScene.qml";
constexpr char kVideoMaker[] = "UIMakeVideo";
// The video maker's panels by its SCENE_STATE, the first left out.
constexpr const char* kMakerPanels[] = {"Permission", "Record", "Preview", "Upload"};

// The folder of the resource `one` is found in.
std::filesystem::path FolderOf(const std::string& one) {
  // An empty path stands for a resource that can't be located, and callers then add nothing.
  const std::optional<std::string> found = Resources::Locate(one);
  return found ? std::filesystem::path(*found).parent_path() : std::filesystem::path();
}

std::string Under(const std::string& scene, const std::string& page) { return scene + "/" + page; }

// The main scene's pages by their names in the shell, the home page with its tab.
std::string MainScenePage() {
  // Indexed by the shell's CurPageType, so the order must follow that enum and a new page type
  // needs an entry here.
  static constexpr const char* kPages[] = {"Home", "QRBPay", "Coupon", "Shop"};
  const Ref<UIMainPageManager> shell = UIMainPageManager::Instance();
  if (!shell) return kMainScene;
  const auto type = static_cast<size_t>(shell->CurPageType);
  const std::string page = Under(kMainScene, kPages[type]);
  const auto& pages = shell->PageArray();
  const Ref<UIHomePage> home = pages[type] ? pages[type]->GetComponent<UIHomePage>() : nullptr;
  // Only a page with a UIHomePage gets a third part: the coupon page gives "MainScene/Coupon",
  // while the home page gives "MainScene/Home/" and its tab's enum name.
  return home ? Under(page, EnumName(home->CurStateType())) : page;
}

std::string BarScenePage() {
  const Ref<MainSceneManager> scene = MainSceneManager::Instance();
  if (!scene) return MainSceneManager::SCENE_NAME;
  // Asked before the page state, so the wallet page wins whatever that state holds.
  if (scene->WalletPageShowing()) return Under(MainSceneManager::SCENE_NAME, MainSceneManager::WALLET_PAGE);
  if (scene->curPageState() == PAGE_STATE::MaxPage) return MainSceneManager::SCENE_NAME;
  return Under(MainSceneManager::SCENE_NAME, EnumName(scene->curPageState()));
}

// The maker covers the scene and its popups while it is open.
std::optional<std::string> VideoMakerPanel() {
  const Ref<UIMakeVideo> maker = UIMakeVideo::Existing();
  if (!maker || !maker->IsOpen()) return std::nullopt;
  const auto state = static_cast<size_t>(maker->currentState());
  // State 0 has no panel, hence the shift by one: state 2 gives "UIMakeVideo/Record", while 0 or
  // anything above 4 gives plain "UIMakeVideo".
  return state >= 1 && state <= std::size(kMakerPanels) ? Under(kVideoMaker, kMakerPanels[state - 1]) : kVideoMaker;
}

void AddPopups(std::vector<std::string>& screens) {
  // The constant names one popup's file, so it takes two steps up, past UIMapPopUp, to reach
  // ui/prefab/popup, where each popup has a folder.
  const std::filesystem::path folder = FolderOf(kPopupFolder).parent_path();
  if (folder.empty()) return;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    // Compares the whole entry name, extension included, so "UIMapPopUp" is taken and
    // "UIMapPopUp.qml" would not be.
    if (name.ends_with("PopUp") || name.ends_with("Popup") || name.ends_with("Page")) screens.push_back(name);
  }
}

void AddScenes(std::vector<std::string>& screens) {
  const std::filesystem::path folder = FolderOf(kScenesFolder);
  if (folder.empty()) return;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".qml") screens.push_back(entry.path().stem().string());
  }
}

void AddPagesAndPanels(std::vector<std::string>& screens) {
  // The shell's other two toggles open the community's web page and the announcements in place of a page of their own.
  screens.push_back(Under(kMainScene, "QRBPay"));
  for (const auto tab : {UIHomePage::SUB_TYPE::REWARD_TYPE, UIHomePage::SUB_TYPE::ELECTRONIC_WALLET_TYPE,
                         UIHomePage::SUB_TYPE::VIDEO_TYPE}) {
    screens.push_back(Under(Under(kMainScene, "Home"), EnumName(tab)));
  }
  for (const auto page :
       {PAGE_STATE::CollectPage, PAGE_STATE::ErectPage, PAGE_STATE::SprinkledPage, PAGE_STATE::ShopPage}) {
    screens.push_back(Under(MainSceneManager::SCENE_NAME, EnumName(page)));
  }
  screens.push_back(Under(MainSceneManager::SCENE_NAME, MainSceneManager::WALLET_PAGE));
  for (const char* panel : kMakerPanels) screens.push_back(Under(kVideoMaker, panel));
  screens.push_back(kUploadedVideo);
}

}  // namespace

// CurrentScreen never returns this name, as no maker panel carries it; whoever sees an upload
// finish must add it to the reached set.
const char* const kUploadedVideo = "UIMakeVideo/Uploaded";

std::string CurrentScreen() {
  if (std::optional<std::string> panel = VideoMakerPanel()) return *std::move(panel);
  const auto popups = UIPopupManager::Instance();
  const Ref<UIPopupBase> top = popups ? popups->GetLastPopUp() : nullptr;
  if (top) return top->Object()->Name();
  const std::string scene = Scenes::CurrentName();
  if (scene == kMainScene) return MainScenePage();
  if (scene == MainSceneManager::SCENE_NAME) return BarScenePage();
  return scene;
}

// Looks for the warning itself, whatever CurrentScreen reports, and counts it only while it is
// active in the hierarchy.
std::optional<std::string> WarningShown() {
  const Ref<UIWarningPopUp> warning = SceneObject::FindAnywhere<UIWarningPopUp>();
  if (!warning || !warning->Object()->ActiveInHierarchy()) return std::nullopt;
  return warning->Object()->Name();
}

std::vector<std::string> AllScreens() {
  std::vector<std::string> screens;
  AddPopups(screens);
  AddScenes(screens);
  AddPagesAndPanels(screens);
  // Directory iteration has no set order, so sorting keeps the list the same from run to run.
  std::ranges::sort(screens);
  return screens;
}

std::vector<std::string> ScreensNotIn(const std::set<std::string>& reached) {
  std::vector<std::string> never;
  for (const std::string& screen : AllScreens()) {
    // A popup's object may carry a suffix of its own, as "(Clone)".
    const auto isIt = [&](const std::string& seen) { return seen.starts_with(screen); };
    // The prefix test runs one way: a seen "MainScene/QRBPay" also counts for "MainScene", but a
    // seen "MainScene" leaves "MainScene/QRBPay" unreached.
    if (!std::ranges::any_of(reached, isIt)) never.push_back(screen);
  }
  return never;
}

}  // namespace Trovi
