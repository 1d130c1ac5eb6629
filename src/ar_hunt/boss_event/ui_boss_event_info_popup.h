#pragma once

#include <string>

#include "core/popup/ui_popup_base.h"
#include "engine/ui/list_rows.h"
#include "records/boss.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Trovi {

// One spot of a boss event: the place and its address, and, while the event runs, the way to it on the map.
class UIBossEventInfoCell final : public UIBase {
 public:
  using BossSpot = API::GetBossEventListResponse::BossData;

  void SetData(const BossSpot& bossData, const std::string& status);
  void SetPlaceButton();
  // Shows the spot on the map, and closes the boss event screens above it.
  void PlaceClick();

 private:
  void Awake() override;

  Ref<Text> _placeText;
  Ref<Text> _addressText;
  Ref<Button> _placeBtn;
  Ref<Text> _comingSoonText;
  BossSpot _bossData;
  std::string _eventStatus;
};

// One boss event in full: its banner, period, rewards and spots.
class UIBossEventInfoPopUp final : public UIPopupBase {
 public:
  using BossEvent = API::GetBossEventListResponse::EventData;

  static inline const std::string CELL_PATH = "UIBossEventInfoPopUp/UIBossEventInfoCell";
  static constexpr char RUNNING_DATE_TEXT[] = "<color=#000000>{0}~{1}</color>";
  static constexpr char COMING_DATE_TEXT[] = "<color=#E20000>{0} 시작</color>";

  struct UIBossEventInfoPopUpParam : UIPopUpParameterBase {
    BossEvent EventData;
  };
  static UIBossEventInfoPopUpParam& Param() { return PerRun<UIBossEventInfoPopUpParam>(); }

  static std::string DateText(const BossEvent& eventData);

  void Init() override;
  void Show(const UIBossEventInfoPopUpParam& parameter);
  void SetDateText();
  void CloseClick();

 private:
  ListRows<UIBossEventInfoCell::BossSpot, UIBossEventInfoCell> _spots;
  Ref<Text> _eventText;
  Ref<Text> _dateText;
  Ref<Text> _rewardText;
  Ref<Text> _participateText;
  BossEvent _eventData;
};

}  // namespace Trovi
