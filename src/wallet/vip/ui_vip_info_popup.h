#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "api/needs.h"
#include "core/popup/ui_popup_base.h"
#include "engine/scene/resources.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace Trovi {

// The member's VIP grade, the way to the next one, and what each grade gives.
class UIVipInfoPopUp final : public UIPopupBase {
 public:
  static constexpr char CUR_LEVEL_PREFIX[] =
      "<color=#fdd301>Lv.{0}</color> 누적 기준 조건 달성 시 <color=#fdd301>Lv.{1}</color> 레벨업";
  static constexpr char CUR_MAX_LEVEL_PREFIX[] = "<color=#fdd301>Lv.{0}</color> 최고 등급";
  static constexpr char VIP_PREFIX[] = "Lv.{0} 등급혜택";
  static constexpr char VIP_IMG_PREFIX[] = "level_";
  static constexpr uint64_t MAX_VIP_LV = 13;  // the grades that have a picture
  using GRADE_UP_TYPE = API::VipCounters::GRADE_UP_TYPE;
  // The five counters' titles and gauges, in the order of GRADE_UP_TYPE.
  static constexpr std::array<const char*, 5> _titleNameArray = {
      "MonsterHunting_Text", "CoinMining_Text", "BatteryBuy_Text", "BasketBallPlay_Text", "Heart_Text"};
  static constexpr std::array<const char*, 5> _gaugeNameArray = {
      "MonsterHunting_Slider", "CoinMining_Slider", "BatteryBuy_Slider", "BasketBallPlay_Slider", "Heart_Slider"};

  void Init() override;
  void Show();

  void SetBenefit(uint64_t serialNo);
  void PrevClick() { SetBenefit(_curBenefitSerialNo - 1); }
  void NextClick() { SetBenefit(_curBenefitSerialNo + 1); }
  void CloseClick() { Close(); }

 private:
  // One counter's row.
  struct GradeUpData {
    // A `maxValue` of 0 locks the gauge.
    void InitValue(uint32_t curValue, uint32_t maxValue) const;

    Ref<Text> _title;
    Ref<Slider> _gauge;
    Ref<Text> _gqugeText;
    Ref<SceneObject> _lock;
  };

  void LoadVipImages();

  std::vector<GradeUpData> _gradeUpDataArray;
  Ref<Text> _curVipGradeTitleText;
  Ref<Image> _vipImg;
  Ref<Text> _benefitTitle;
  Ref<Text> _benefitDesc;
  Ref<SceneObject> _prevBtnObject;
  Ref<SceneObject> _nextBtnObject;
  uint64_t _curBenefitSerialNo = 1;
  std::array<Sprite, MAX_VIP_LV> _vipImgArray;
};

}  // namespace Trovi
