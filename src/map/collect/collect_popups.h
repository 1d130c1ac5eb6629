#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "api/hunt.h"
#include "core/popup/ui_popup_base.h"
#include "core/ui_base.h"
#include "engine/base/subscription.h"
#include "engine/ui/list_rows.h"
#include "main/older/tutorial/tutorial_popups.h"
#include "map/screen_pins/ui_map_pin_base.h"
#include "net/command/call.h"
#include "records/hunt.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine

namespace Trovi {

class NormalState;

// One row of the belt list: a summoned monster's name and its reward, numbered.
class UIBeltListCell final : public UIBase {
 public:
  static constexpr char MONSTER_NAME_TEXT[] = "MonsterName_Text";
  static constexpr char MONSTER_LP_TEXT[] = "MonsterLP_Text";
  static constexpr char ORDER_TEXT[] = "Order_Text";
  static constexpr char QUESTION_MARKS[] = "?????";

  void SetData(const API::RandomMonsterBeltListResponse::BeltData& beltData, int idx);

 private:
  void Awake() override;

  Ref<Text> _nameText;
  Ref<Text> _lpText;
  Ref<Text> _orderText;
};

// The server's belt of summoned monsters: the first in the header, the others as numbered rows. Buying or recharging a
// battery while it is open asks again.
class UIBeltListPopUp final : public UIPopupBase {
 public:
  static constexpr char CLOSE_BTN[] = "Close_Btn";
  static constexpr char BATTERY_BTN[] = "Battery_Btn";
  static constexpr char TIP_BTN[] = "Tip_Btn";
  static constexpr char MONSTER_NAME_TEXT[] = "MonsterName_Text";
  static constexpr char MONSTER_LP_TEXT[] = "MonsterLP_Text";
  static constexpr char ORDER_TEXT[] = "Order_Text";
  static constexpr char CELL_TEMPLATE[] = "UIBeltListPopUp/UIBeltListCell";

  void Init() override;
  void Show();
  void RequestRandomMonsterBeltList();
  void CompleteRandomMonsterBeltList(const API::RandomMonsterBeltListResponse& response);
  void ClickBatteryButton();
  void UpdateBatteryCount(uint32_t batteryCount);

  const std::vector<API::RandomMonsterBeltListResponse::BeltData>& Rows() const { return _rows.Rows(); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<Text> _nameText;
  Ref<Text> _lpText;
  ListRows<API::RandomMonsterBeltListResponse::BeltData, UIBeltListCell> _rows;
  Call<API::RandomMonsterBeltList> _beltList;
  Subscription _whileShown;
};

// Celebrates the points a map bonus won. It can be closed only once its animator has reached the idle state.
class UIBonusEffectPopUp final : public UIPopupBase {
 public:
  static constexpr char IDLE[] = "Base Layer.ResultFontPanelIdle";
  static constexpr double SUCCESS_EFFECT_DELAY_TIME = 0.2;
  static constexpr char EXIT_BTN[] = "Exit_Btn";
  static constexpr char RESULT_WIN[] = "Result_Win";

  struct UIBonusEffectPopUpParam : UIPopUpParameterBase {
    uint32_t LP = 0;
  };
  static UIBonusEffectPopUpParam& Param() { return PerRun<UIBonusEffectPopUpParam>(); }

  void Init() override;
  void Show(const UIBonusEffectPopUpParam& param);
  void ClickExit();
  bool EscapeClose() override;
  bool IsIdle() const;

 private:
  void Update() override;
  Routine DelaySuccessEffect();

  Ref<Animator> _anim;
  Ref<SceneObject> _resultWin;
  Ref<Text> _lpText;
  Ref<SceneObject> _exitBtn;
};

// The collect page's picture tutorial: page n is the sprite n of the sheet n, one page a tap.
class UICollectPageTutorialPopUp final : public NumberedPicturesPopUp {
 public:
  static constexpr char KEY[] = "COLLECT_PAGE_TUTORIAL_NEW";
  static constexpr char IMAGE_PATH[] = "UICollectPageTutorialPopUp/";

  UICollectPageTutorialPopUp() : NumberedPicturesPopUp(KEY, IMAGE_PATH) {}
  bool EscapeClose() override;
  int Page() const { return ImageCount(); }

 private:
  void Finish() override;
};

// The collect page's right-hand buttons: my place, the view, the game popup and staking.
class UICollectPageRightSideBar final : public Component {
 public:
  static constexpr char COLLECT_PAGE[] = "CollectPage";
  static constexpr char MY_LOCATION_BUTTON[] = "MyLocation_Btn";
  static constexpr char MAP_BUTTON[] = "Map_Btn";
  static constexpr char GAME_BUTTON[] = "Game_Btn";
  static constexpr char STAKING_BUTTON[] = "Staking_Btn";
  static constexpr char TUTORIAL_GUIDE_LINE[] = "TutorialGuideLine";
  static constexpr char VIEW_IMAGE[] = "View_Img";

  void ClickGameButton();
  void SetTutorialUI();

 private:
  void Start() override;

  NormalState* _normalState = nullptr;
  Ref<SceneObject> _guideLine;
  Ref<SceneObject> _gameBtn;
  Ref<SceneObject> _stakingBtn;
};

// The player's figure on a map drawn among the 2D screens.
class UICharacterPin final : public UIMapPinBase {
 public:
  static inline const std::string PIN_PATH = "ui/prefab/mappin/UICharacterPin/UICharacterPin";

  struct UICharacterPinParam : UIMapPinBaseParam {
    std::string Name;  // the animation controller
  };
  static UICharacterPinParam& Param() { return PerRun<UICharacterPinParam>(); }

  void Init(const UIMapPinBaseParam& param) override;
  PIN_TYPE Type() const override { return PIN_TYPE::CHAR_TYPE; }

 private:
  void Awake() override;

  Ref<Animator> _anim;
};

}  // namespace Trovi
