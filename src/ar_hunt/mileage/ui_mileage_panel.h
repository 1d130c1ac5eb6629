#pragma once

#include <array>
#include <map>
#include <string>

#include "core/ui_base.h"
#include "engine/base/subscription.h"
#include "engine/scene/routine.h"
#include "records/tables/daily_tables.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace Trovi {

class CollectPage;

// The daily-monster challenge on the collect page: the mileage on the charge button, the four monsters with their
// progress and day state, and the ghosts that fly to the charge button after a hunt raised the mileage.
class UIMileagePanel final : public UIBase {
 public:
  enum class MileageLevel { LV1, LV2, LV3, LV4, Max };
  // What the panel puts into the mileage popup's record.
  enum class ButtonType { Charging, Warning };
  enum class RewardType { Active, Inactive };

  // Whether the panel plays its ghosts' flight when it shows next: set by a hunt begun on the map as it ends.
  static bool& EnableMileageEffect();

  static constexpr int MAX_MILEAGE = 300;
  static constexpr int MAX_NUMBER_OF_CHARGES = 100;
  static constexpr int MAX_EFFECT = 3;
  static constexpr int MAX_PATH_POINT = 4;
  static constexpr double EFFECT_SPEED = 1.2;
  static constexpr char CHARGE_MILEAGE_BUTTON[] = "ChargeMileage_Btn";
  static constexpr char GOLD_PIBBO_BUTTON[] = "MileageLv4_Btn";
  static constexpr char MILEAGE_LV_BUTTON[] = "MileageLv{0}_Btn";
  static constexpr char GHOST_EFFECT_PATH[] = "GhostEffectPath_";
  static constexpr char GOLD_PIBBO_WARNING_MESSAGE[] =
      "확정출현 몬스터 포인트가 부족합니다.\n\n몬스터 헌팅 또는\nTP로 쌓을 수가 있습니다.\nLP로 포인트를 "
      "구매하시겠습니까?";
  static constexpr char DAILY_WARNING_MESSAGE[] =
      "오늘은 도전을 한 상태이기 때문에\n더 이상 도전할 수 없습니다.\n[하루에 1번 도전할 수 있으며,\n매일 AM 4:00에 "
      "초기화 "
      "됩니다.]";

  // One level's button: its monster, what is still missing, and whether it was fought today.
  class MileageBtnData : public Tracked {
   public:
    static constexpr char MONSTER_IMG[] = "Monster_Img";
    static constexpr char LP_BG_IMG[] = "LpBG_Img";
    static constexpr char CHECK_BOX_IMG[] = "CheckBox_Img";
    static constexpr char MILEAGE_SLIDER[] = "Mileage_Slider";
    static constexpr char RING_EFFECT[] = "Lobby_Ring01";
    static constexpr char BTN_MONSTER[] = "btn_monster";
    static constexpr char BTN_MONSTER_CREARED[] = "btn_monster_creared";
    static constexpr char BAR_SCORE[] = "bar_score";
    static constexpr char BAR_SCORE_CREARED[] = "bar_score_creared";

    explicit MileageBtnData(Ref<Button> button);
    void Init(uint64_t serial, int mileage, std::string name);
    void UpdateMileage(int mileage);
    void Click();

    Ref<Slider> MileageSlider() const { return _mileageSlider; }
    Ref<Text> MileageText() const { return _mileageText; }
    Ref<SceneObject> CheckBox() const { return _checkBoxImg; }
    Ref<SceneObject> RingEffect() const { return _ringEffect; }
    Ref<Image> MonsterImg() const { return _monsterImg; }

   private:
    void CheckRewardActive();
    uint32_t Threshold() const { return _dailyMonsterDataTable ? _dailyMonsterDataTable->mileage_point : 0; }
    bool ChallengedToday() const;
    void RequsetStartDailyMonster();

    Ref<Image> _btnBackImg;
    Ref<Image> _monsterImg;
    Ref<Image> _lpBackImg;
    Ref<Text> _lpText;
    Ref<SceneObject> _checkBoxImg;
    Ref<Slider> _mileageSlider;
    Ref<Text> _mileageText;
    Ref<SceneObject> _ringEffect;
    const DailyMonsterDataTable* _dailyMonsterDataTable = nullptr;
    uint64_t _serial = 0;
    std::string _monsterName;
    uint16_t _curMileage = 0;
  };

  void SetMileageUI();
  void SetTutorialUI();
  void SetTutorialStep20();
  void ClickChargingButton();
  Routine MileageEffect();

  const MileageBtnData& Level(int index) const { return *_dataArray.at(static_cast<size_t>(index)); }
  MileageBtnData& Level(int index) { return *_dataArray.at(static_cast<size_t>(index)); }
  bool GoldPibboAnimates() const;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void CheckMaxMileage();
  void BuildGhostPaths();
  Routine GhostFlight(int path, Ref<SceneObject> ghost, Ref<SceneObject> spark);
  Routine WaitForTheMap();

  Ref<CollectPage> _collectPage;
  Ref<Button> _chargeMileageBtn;
  Ref<Text> _curMilageText;
  std::array<std::unique_ptr<MileageBtnData>, 4> _dataArray;
  std::array<Ref<SceneObject>, 4> _buttonTransArray;
  std::array<Ref<SceneObject>, MAX_EFFECT> _ghostEffectArray;
  std::array<Ref<SceneObject>, MAX_EFFECT> _sparkEffectArray;
  std::map<int, std::array<Vector2, MAX_PATH_POINT>> _ghostEffectPathDic;
  const std::map<MileageLevel, std::string> _monsterNameDic = {{MileageLevel::LV1, "크리미"},
                                                               {MileageLevel::LV2, "핑키"},
                                                               {MileageLevel::LV3, "피보"},
                                                               {MileageLevel::LV4, "골드피보"}};
  bool _lv4Animating = false;  // the gold Pibbo's glow beats
  Subscription _events;
};

// A small gauge of the next daily monster: its icon, the mileage over its threshold, and a badge while a reached one
// waits to be fought.
class UIMileageMonsterComponent final : public Component {
 public:
  void UpdateGauge();

 private:
  void Awake() override;

  Ref<Image> _monsterIcon;
  Ref<SceneObject> _redDotObject;
  Ref<Text> _gaugeText;
  Subscription _events;
};

}  // namespace Trovi
