#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/base/enum_name.h"
#include "main/bar_scene/top_bars.h"
#include "main/shell/main_scene_page_base.h"

namespace Trovi {

namespace API {
struct GetMainRollingDataResponse;
}

class BottomBarBase;

// The bar-based main scene: four pages switched from bottom bars, each page with its bottom bar, an optional top bar
// and its own tint of the rolling notice bar. Its Instance is null while its scene is not loaded.
class MainSceneManager final : public MonoSingleton<MainSceneManager> {
 public:
  // Each name is also that of the bottom-bar entry that selects the page.
  enum class PAGE_STATE { CollectPage, ErectPage, SprinkledPage, ShopPage, MaxPage };
  BOOST_DESCRIBE_NESTED_ENUM(PAGE_STATE, CollectPage, ErectPage, SprinkledPage, ShopPage, MaxPage)
  static constexpr size_t kPages = static_cast<size_t>(PAGE_STATE::MaxPage);
  static constexpr double kRollingSeconds = 1800;
  // No door of the app loads it; the gallery does.
  static constexpr char SCENE_NAME[] = "BarMainScene";
  // The wallet page stands beside the four: the blue bar's entry of this name shows it over the current page's place.
  static constexpr char WALLET_PAGE[] = "WalletPage";

  struct PageData {
    Ref<MainScenePageBase> Page;
    Ref<BottomBarBase> BottomBar;  // several pages may share one
    Ref<TopBarBase> TopBar;        // may be null
  };

  // When set, the next start of this scene opens the member's own page, and clears it. Nothing sets it yet.
  static bool& b_gotoMypageFlag();

  void ChangeState(PAGE_STATE pageState);
  void ShowWalletPage();
  void UpdateRedDot(TopBarBase::RED_DOT_TYPE type, bool enable);
  void RequestAllMissionStatus();
  // Plays nothing: the scene has no music of its own. The map's normal state calls it when no boss event runs.
  void PlayDefaultBGM() {}

  // Covers the scene and stops every touch while shown.
  Ref<SceneObject> BlockImg;

  const std::array<PageData, kPages>& PageDataArray() const { return _pageDataArray; }
  PAGE_STATE curPageState() const { return _curPageState; }
  bool WalletPageShowing() const;

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void ReadPageData();
  void HideAllBars(std::vector<Ref<BottomBarBase>>& bottomBars);
  void BindBottomBars(const std::vector<Ref<BottomBarBase>>& bottomBars);
  void OpenNewsIfDue();
  void LeaveCurrentPage();
  void ShowBars(const PageData* previous, const PageData& next, const std::string& entry);
  Routine RollingNotices();
  void CompleteRollingData(const API::GetMainRollingDataResponse& reply);

  std::array<PageData, kPages> _pageDataArray;
  std::array<Color, kPages> _noticeBarColor;
  PageData* _curPageData = nullptr;  // one of the array's
  PAGE_STATE _curPageState = PAGE_STATE::MaxPage;
  Ref<MainScenePageBase> _walletPage;
  int _soundIdx = 1;
  RoutineHandle _rolling;
};

using PAGE_STATE = MainSceneManager::PAGE_STATE;

// The news popup is due at the run's first start of the bar-based scene only.
bool& MainSceneFirstEnter();

}  // namespace Trovi
