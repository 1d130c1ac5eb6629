/*
 * Runs a bar of buttons without knowing what they are for: its owner fills the public callback
 * arrays, indexed by SUB_BUTTON_TYPE. A tap arrives as a button name, is parsed back to the enum
 * and must pass that slot's check; the previous selection is then released before the new one is
 * lit and its click callback runs. Awake ends by setting the image view, so a view callback bound
 * before then hears that first state too.
 */
#pragma once

#include <array>
#include <string>

#include "engine/base/callback.h"
#include "engine/base/enum_name.h"
#include "engine/scene/component.h"
#include "engine/scene/resources.h"
#include "platform/prelude.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Trovi {

// Four sub-buttons of which one at most is selected, and a button that flips between an image view and a map view.
class UIMainButtonGroup final : public Component {
 public:
  // The enumerators' spellings are also the button names that Awake binds and ButtonClick parses,
  // so renaming one here alone unbinds its button. Max is both the count and the mark for no
  // selection.
  enum class SUB_BUTTON_TYPE { Leaflet_Mall_Btn, Spread_Install_Btn, My_Page_Btn, More_Menu_Btn, Max };
  BOOST_DESCRIBE_NESTED_ENUM(SUB_BUTTON_TYPE, Leaflet_Mall_Btn, Spread_Install_Btn, My_Page_Btn, More_Menu_Btn, Max)
  enum class VIEW_STATE { IMAGE_STATE, MAP_STATE, MAX_STATE };

  static constexpr size_t kSubButtons = static_cast<size_t>(SUB_BUTTON_TYPE::Max);
  static constexpr char VIEW_CHANGE_BTN[] = "View_Change_Btn";
  static constexpr char UI_MAINBUTTON_ATLAS[] = "ui/atlas/uimainbutton/uimainbutton";
  static constexpr char IMAGE_VIEW[] = "image_view";
  static constexpr char MAP_VIEW[] = "nav_view";

  using OnSubButtonClick = Callback<void(SUB_BUTTON_TYPE)>;
  using OnSubButtonCheck = Callback<bool(SUB_BUTTON_TYPE)>;
  using OnChangeViewState = Callback<void(VIEW_STATE)>;

  // One sub-button and its two looks, named after its first sprite: "mall_btn_disable" gives "mall_btn_enable" and
  // "mall_btn_disable".
  class SubButtonInfo {
   public:
    enum class ACTIVE_STATE { ENABLE_STATE, DISABLE_STATE };
    static constexpr char ENABLE_PREFIX[] = "enable";
    static constexpr char DISABLE_PREFIX[] = "disable";

    SubButtonInfo() = default;
    explicit SubButtonInfo(Ref<Button> button);
    explicit operator bool() const { return _button != nullptr; }
    // A selected sub-button takes no clicks.
    void SetActive(ACTIVE_STATE state);
    // Keeps everything through the last underscore: "mall_btn_disable" gives "mall_btn_", and a
    // name without an underscore gives an empty stem.
    static std::string SpriteStem(const std::string& spriteName);

   private:
    Ref<Button> _button;
    Ref<Image> _image;
    // Indexed by ACTIVE_STATE, so the enable sprite must come first.
    std::array<Sprite, 2> _activeStateSpriteArray;
  };

  void ButtonClick(const std::string& name);
  void ButtonRelease(SUB_BUTTON_TYPE type);
  // Clears the selection first, then runs the release callback of every slot, including those that
  // were not selected.
  void ReleaseAll();
  void MainButtonClick();
  void SetMainButtonState(VIEW_STATE state);

  SUB_BUTTON_TYPE ActiveType() const { return _activeType; }
  VIEW_STATE ViewState() const { return _viewState; }

  std::array<OnSubButtonClick, kSubButtons> SubButtonClickCallBackArray;
  std::array<OnSubButtonClick, kSubButtons> SubButtonReleaseCallBackArray;
  // An empty check lets the click through; one that returns false leaves the earlier selection as
  // it was.
  std::array<OnSubButtonCheck, kSubButtons> SubButtonCheckCallBackArray;
  OnChangeViewState ChangeViewStateCallBack;

 private:
  void Awake() override;

  SUB_BUTTON_TYPE _activeType = SUB_BUTTON_TYPE::Max;
  std::array<SubButtonInfo, kSubButtons> _subButtonInfoArray;
  Ref<Image> _mainBtnImg;
  std::array<Sprite, 2> _mainBtnStateArray;
  VIEW_STATE _viewState = VIEW_STATE::IMAGE_STATE;
};

}  // namespace Trovi
