#pragma once

#include <array>
#include <map>
#include <string>

#include "ar_hunt/mileage/ui_mileage_panel.h"
#include "core/popup/ui_popup_base.h"
#include "engine/base/date_time.h"
#include "engine/base/subscription.h"
#include "engine/scene/resources.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace Trovi {

namespace API {
struct MileageByChargeResponse;
struct StartDailyMonsterResponse;
}  // namespace API
struct DailyMonsterDataTable;
struct DailyMonsterLPDataTable;

// The daily-monster challenge: mileage up to 300 unlocks four monsters, each fought once a day; mileage can be
// charged with points, out of 100 charges a day.
class UIMileagePopUp final : public UIPopupBase {
 public:
  enum class MileageLevel { LV1, LV2, LV3, LV4, Max };
  // The popup does not read it.
  struct UIMileagePopUpParam : UIPopUpParameterBase {
    UIMileagePanel::ButtonType ButtonType = UIMileagePanel::ButtonType::Charging;
  };
  static UIMileagePopUpParam& Param() { return PerRun<UIMileagePopUpParam>(); }
  using ClickExitButton = void();
  // Raised as the popup closes while the main tutorial runs.
  static Event<ClickExitButton>& ClickExitButtonCallback();

  static constexpr int MAX_MILEAGE = 300;
  static constexpr int MAX_NUMBER_OF_CHARGES = 100;
  static constexpr const char* CREAMY = "크리미";
  static constexpr const char* PINKY = "핑키";
  static constexpr const char* PIBBO = "피보";
  static constexpr const char* GOLD_PIBBO = "골드피보";

  // "hours:minutes:seconds" to the reset, without leading zeros.
  static std::string TimerText(TimeSpan left);
  // The reset moment, moved on by whole days until it lies after `now`.
  static DateTime NextReset(DateTime reset, DateTime now);

  // One level's panel: its monster, its threshold and its start button.
  class MonsterData : public Tracked {
   public:
    enum class MonsterType { Normal = 1, Boss = 2 };
    enum class RewardType { Active, Inactive };

    static constexpr char PREFIX_LV[] = "LV_";
    static constexpr char SLIDER_PREFIX[] = "LV_{0}Slider";
    static constexpr char COMPLETE_IMAGE[] = "Complete_Img";
    static constexpr char MONSTER_NAME_TEXT[] = "MonsterName_Text";
    static constexpr char REQUIRED_SCORE_TEXT[] = "RequiredScore_Text";
    static constexpr char MONSTER_IMAGE[] = "Monster_Img";
    static constexpr char REWARD_TEXT[] = "Reward_Text";

    MonsterData(UIMileagePopUp& parent, int lv, Sprite sprite, std::string name, std::string score);
    void UpdateMileage(int mileage);
    void UpdateSlider();
    void ClickBattleButton();
    bool Startable() const;
    uint32_t Threshold() const;

   private:
    void SetSliderMinMax();
    void CheckRewardActive();
    void SetActiveMonster(bool active);
    void RequsetStartDailyMonster();
    bool ChallengedToday() const;

    UIMileagePopUp& _parent;
    int _lv;
    std::string _name;
    const DailyMonsterDataTable* _dailyMonsterDataTable = nullptr;
    uint16_t _curMileage = 0;
    Ref<SceneObject> _completeObj;
    Ref<Button> _startBtn;
    Ref<Image> _monsterImg;
    Ref<Slider> _mySlider;
  };

  void Init() override;
  void Show();
  void Show(const UIMileagePopUpParam& parameter);
  void HIde(bool fromEscapeKey) override;
  void RequestChargingMileage();
  void ClickBattleStartButton();
  void SetMileageUI();
  void UpdateBottomInfo();

  int CurrentLevel() const { return static_cast<int>(_currentMileageLv); }
  int PreviousLevel() const { return static_cast<int>(_prevMileageLv); }

 private:
  void Update() override;
  void SetCurrentMileageLV();
  void SetPurchaseButton();
  void InitMonsterInfoPanel();
  void UpdateTimer();
  void SetPriceRow();
  void CompleteMileageByCharge(const API::MileageByChargeResponse& reply);
  uint32_t ThresholdOf(int level) const;

  std::map<MileageLevel, uint32_t> _mileageLvPointDic;
  MileageLevel _currentMileageLv = MileageLevel::LV1;
  MileageLevel _prevMileageLv = MileageLevel::LV1;
  std::array<std::unique_ptr<MonsterData>, 4> _monsterInfoPanelArray;
  std::array<Sprite, 4> _pinSpriteArray;
  std::array<std::string, 4> _mileageMonsterNameArray;
  const DailyMonsterLPDataTable* _dailyMonsterLPDataTable = nullptr;
  float _fillSpeed = 2.5f;
  bool _changedSlider = false;
  DateTime _initializationTime;
  Ref<Button> _bottomPurchaseMileageBtn;
  Ref<Text> _remainingMileagePointText;
  Ref<Text> _requiredFPPointText;
  Ref<Text> _numberOfChargesText;
  Ref<Text> _curMileageText;
  Ref<Text> _fpPointText;
  Ref<Text> _initializationTimerText;
  Subscription _events;
};

// Asks to start the daily monster of that serial at its threshold. The answer, while `owner` lives, goes to
// `CompleteStartDailyMonster`, a refusal to `ErrorStartDailyMonster`.
void RequestStartDailyMonster(Tracked* owner, uint64_t serial, uint32_t threshold);
// Marks the daily monster of that serial fought today and enters its hunt.
void CompleteStartDailyMonster(uint64_t serial, const API::StartDailyMonsterResponse& reply);
// Closes the daily-monster offer, if one is open.
void ErrorStartDailyMonster();

}  // namespace Trovi
