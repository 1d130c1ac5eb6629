#pragma once

#include <cstdint>
#include <string>

#include "core/popup/ui_popup_base.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Trovi {

class DataTableList;

// What a monster's battle will be like and what it costs. Starting the hunt is up to whoever opened it.
class UIMonsterHuntingPopUp final : public UIPopupBase {
 public:
  static constexpr char MONSTER_IMG_PREFIX[] = "Monster_";

  struct UIMonsterHuntingPopUpParam : UIPopUpParameterBase {
    Action CallBack;        // run by the first press of the start button, which leaves the popup open
    Action ErrorCallback;   // kept, and never run
    uint64_t SerialNo = 0;  // a key of MonsterBalancingDataTable, or a boss's of BossMonsterDataTable
  };
  static UIMonsterHuntingPopUpParam& Param() { return PerRun<UIMonsterHuntingPopUpParam>(); }

  void Init() override;
  void Show(const UIMonsterHuntingPopUpParam& parameter);

 private:
  void ClickGameStartButton();
  void UpdateLPPointNBatteryCount();
  void SetMonsterImage(const std::string& name);

  Ref<Text> _hpText, _limitTimeText, _rewardText, _usingBatteryText, _lpPointText, _batteryCountText;
  Ref<Button> _backBtn, _startBtn, _tpPlusBtn, _batteryPlusBtn;
  Ref<Image> _monsterImg;
  Action _callBack;
  Action _errorCallback;
  uint64_t _serialNo = 0;
  const DataTableList* _monsterBalancingDataTable_List = nullptr;
};

}  // namespace Trovi
