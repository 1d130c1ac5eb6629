#pragma once

#include <cstdint>
#include <string>

#include "core/popup/ui_popup_base.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace Trovi {

struct DailyRespawnLPDataTable;
class MapRequestDataController;
class UIMapPopUp;

// Buys an early respawn of the player's summoned monsters, at the day's next price.
class UIRespawnPopUp final : public UIPopupBase {
 public:
  static constexpr char YES_BTN[] = "Yes_Btn";
  static constexpr char PRICE_TEXT[] = "Price_Text";
  static constexpr char NUMBER_OF_CHARGES_TEXT[] = "NumberOfCharges_Text";
  static constexpr char NO_BTN[] = "No_Btn";
  static constexpr char WARNING_TEXT[] = "Warning_Text";
  static constexpr char COUNT_FORMAT[] = "(하루 최대 : ({0}/{1})회)";
  static constexpr char NOT_ENOUGH_POINTS[] = "보유한 TP포인트가 부족합니다.";
  static constexpr char RESPAWNED[] = "몬스터 재소환 완료";

  struct UIRespawnPopUpParam : UIPopUpParameterBase {
    Ref<UIMapPopUp> Parent;  // the map whose monsters come again
    // Or that of another map screen. Without either the popup refuses, and charges nothing.
    Ref<MapRequestDataController> DataController;
  };
  static UIRespawnPopUpParam& Param() { return PerRun<UIRespawnPopUpParam>(); }

  // Whether the monsters come anyway: their regeneration is due, or a fetch of them is on its way. A respawn bought
  // during a fetch would take that fetch's reply callback, and only one of the server's two charges would reach the
  // phone.
  static bool MonstersComing();

  void Init() override;
  void Show(const UIRespawnPopUpParam& parameter);
  void ClickYes();
  void ClickNo();

 private:
  void Update() override;

  Ref<Button> _yesBtn;
  Ref<Image> _yesBtnImg;
  Ref<Text> _price;
  Ref<Text> _respawnNum;
  Ref<Text> _warninText;
  std::string _originWarningMsg;
  Ref<UIMapPopUp> _parent;
  Ref<MapRequestDataController> _dataController;  // the collect page's, which has no map popup
  const DailyRespawnLPDataTable* _dailyRespawnLPDataTable = nullptr;
  int32_t _maxRespawnCnt = 0;
};

// How many of the summoned monsters have been caught. Without monsters on the map there is nothing to tell.
class UILPBonusPopUp final : public UIPopupBase {
 public:
  static constexpr char NO_BTN[] = "No_Btn";
  static constexpr char SLIDER_GROUP[] = "Slider_Group";

  void Init() override;
  void Show();
  void ClickNo();

 private:
  Ref<Slider> _slider;
  Ref<Text> _bonusText;
  std::string _bonusOriginText;  // the template's text, with the caught and the summoned as {0} and {1}
};

}  // namespace Trovi
