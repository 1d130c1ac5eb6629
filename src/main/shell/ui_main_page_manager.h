#pragma once

#include <array>
#include <string>

#include "core/singleton.h"
#include "engine/base/enum_name.h"
#include "main/shell/main_scene_page_base.h"

namespace engine {
class Toggle;
}

namespace Trovi {

// The shell of the main scene: its four pages, the toggles at the bottom, and what is asked for whenever it opens.
class UIMainPageManager final : public MonoSingleton<UIMainPageManager> {
 public:
  enum class PAGE_TYPE { HOME_PAGE_TYPE, QRB_PAY_TYPE, COUPON_TYPE, SHOP_TYPE, MAX_TYPE };
  BOOST_DESCRIBE_NESTED_ENUM(PAGE_TYPE, HOME_PAGE_TYPE, QRB_PAY_TYPE, COUPON_TYPE, SHOP_TYPE, MAX_TYPE)
  template <class T>
  using ByPage = std::array<Ref<T>, static_cast<size_t>(PAGE_TYPE::MAX_TYPE)>;

  static constexpr char REDDOT_IMG[] = "Reddot_Img";
  static constexpr char TOGGLE_PREFIX[] = "_Toggle";
  static constexpr char PAGE_PREFIX[] = "_Page";

  // True until the run's first main scene has started, which shows the advert.
  static bool& FirstLoad();

  // The way to switch pages. The coupon toggle opens the community, and the shop toggle the announcements.
  void ChangeToggle(PAGE_TYPE pageType);
  // Acts on that page's toggle as it stands. A page that is current already is left and entered again.
  void ChangePage(PAGE_TYPE pageType);
  // Goes to the home page's tab of that UIHomePage::SUB_TYPE.
  void ChangeHomeSubState(int subType);
  // Shows or hides the pages and the toggles. The manager itself stays active.
  void SetActive(bool active);
  void RequestAllMissionStatus();
  void UpdateReddotState();

  // Null until the scene's first frame.
  const ByPage<MainScenePageBase>& PageArray() const { return _pageArray; }

  // A page of the bar-based main scene, made from its template in this scene's place for pages over the page shown:
  // for the gallery and the tests. Null without a main scene.
  template <class Page>
  static Ref<Page> ShowPageOfOtherScene(const std::string& pageTemplate) {
    const auto pages = Instance();
    if (!pages) return nullptr;
    const auto page = pages->MakePage(pageTemplate)->template Require<Page>();
    page->Init();
    page->Enter();
    return page;
  }

  PAGE_TYPE CurPageType = PAGE_TYPE::HOME_PAGE_TYPE;
  Ref<SceneObject> PageParent;
  Ref<SceneObject> PageToggleGroup;

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void CreatePage(size_t index);
  Ref<SceneObject> MakePage(const std::string& pageTemplate) const;
  void FollowReddots();
  void ShowFirstAdvert();
  void OpenInPlaceOf(PAGE_TYPE pageType);

  ByPage<MainScenePageBase> _pageArray;
  ByPage<Toggle> _toggleArray;
  ByPage<SceneObject> _activeIIconArray;
  Ref<MainScenePageBase> _curPage;
  Ref<SceneObject> _shopReddotImg;
  Ref<SceneObject> _couponReddotImg;
};

using PAGE_TYPE = UIMainPageManager::PAGE_TYPE;

}  // namespace Trovi
