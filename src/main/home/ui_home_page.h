#pragma once

#include <array>
#include <memory>

#include "engine/base/color.h"
#include "engine/base/enum_name.h"
#include "main/shell/main_scene_page_base.h"

namespace engine {
class Button;
class Toggle;
class Text;
class Image;
}  // namespace engine

namespace Trovi {

class QRBPayBanner;
class UrlPicture;

// The first main page: the member's header, the event banners, the price ticker and three tabs (rewards, the token
// wallet, videos). It is also the door to the map after an AR scene.
class UIHomePage final : public MainScenePageBase {
 public:
  enum class SUB_TYPE { REWARD_TYPE, ELECTRONIC_WALLET_TYPE, VIDEO_TYPE, MAX_TYPE };
  BOOST_DESCRIBE_NESTED_ENUM(SUB_TYPE, REWARD_TYPE, ELECTRONIC_WALLET_TYPE, VIDEO_TYPE, MAX_TYPE)

  class UISubstateBase;
  class UIRewardSubState;
  class UIElectronicWalletSubState;
  class UIVideoSubState;
  using SubStates = std::array<std::unique_ptr<UISubstateBase>, static_cast<size_t>(SUB_TYPE::MAX_TYPE)>;

  static constexpr char TOGGLE_PREFIX[] = "_Toggle";
  static constexpr char MAP_CAMERA[] = "MapCamera";
  static constexpr char POINT_BACK[] = "Point_{0}_Back";
  static constexpr int TP_TEXT_MAX_COUNT = 7;

  // Set by an AR scene just before it returns; the next home page opens the map once and clears it.
  static bool& OpenMapPopUp();
  // The home page of the open main scene; null when there is none.
  static Ref<UIHomePage> Current();

  UIHomePage();
  ~UIHomePage() override;

  void Enter() override;
  // Sets the tab's toggle only when it differs; a toggle turned on switches the tab itself.
  void ChangeSubToggle(SUB_TYPE subState, bool value);
  void ChangeSubState(SUB_TYPE subState);
  void ChangeUserData();
  void ClickProfileButton();

  // The tabs in SUB_TYPE order; empty until the page's first frame.
  const SubStates& SubStateArray() const { return _subStateArray; }
  UIElectronicWalletSubState* WalletTab() const;
  SUB_TYPE CurStateType() const { return _curStateType; }

 private:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void FindTemplateParts();
  void SetUpTabs();
  void WireHeader();
  void FindDigits();
  void ShowGrades();
  void ShowBalance();
  void OpenMapAfterArScene();

  Ref<Button> _profileBtn;
  Ref<UrlPicture> _profileImg;
  Ref<Text> _idText;
  Ref<Text> _nickNameText;
  Ref<SceneObject> _tpCountGroup;
  Ref<Button> _tpHistoryBtn;
  Ref<Button> _levelBtn;
  Ref<Image> _levelImg;
  Ref<Button> _stakingBtn;
  Ref<Image> _stakingImg;
  Ref<SceneObject> _subToggleGroup;
  SubStates _subStateArray;
  std::array<Ref<Toggle>, static_cast<size_t>(SUB_TYPE::MAX_TYPE)> _toggleArray;
  std::array<Ref<Text>, TP_TEXT_MAX_COUNT> _tpCountTextArray;
  UISubstateBase* _curSubState = nullptr;
  SUB_TYPE _curStateType = SUB_TYPE::MAX_TYPE;
  std::unique_ptr<QRBPayBanner> _bannerPanel;
  Color _enableTPColor;
  Color _disableTPColor;
};

// One of the home page's tabs: a screen object of the page, shown while the tab is current.
class UIHomePage::UISubstateBase : public Tracked {
 public:
  explicit UISubstateBase(Ref<SceneObject> subPage) : _subPage(std::move(subPage)) {}
  virtual ~UISubstateBase() = default;

  virtual void Init(UIHomePage& uIHomePage) { _uIHomePage = &uIHomePage; }
  virtual void Enter() { _subPage->SetActive(true); }
  virtual void Exit() { _subPage->SetActive(false); }

  Ref<SceneObject> SubPage() const { return _subPage; }

 protected:
  Ref<SceneObject> _subPage;
  Ref<UIHomePage> _uIHomePage;
};

using SUB_TYPE = UIHomePage::SUB_TYPE;

}  // namespace Trovi
