#pragma once

#include <cstdint>
#include <vector>

#include "core/popup/ui_popup_base.h"

namespace engine {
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

    Ref<Slider> _gauge;
    Ref<Text> _gqugeText;
    Ref<SceneObject> _lock;
  };

  void ShowGradeImage(const char* imageName, uint64_t grade);

  std::vector<GradeUpData> _gradeUpDataArray;
  uint64_t _curBenefitSerialNo = 1;
};

}  // namespace Trovi
