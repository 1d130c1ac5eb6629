/*
 * Shows the member's grade and the progress towards the next, and pages through what each grade
 * gives. Init binds the scene objects and loads the pictures, so it has to run before Show fills
 * them from VipCheckManager. The arrows go through SetBenefit alone, so paging leaves the level
 * title and the gauges on the member's own grade.
 */
#include "wallet/vip/ui_vip_info_popup.h"

#include "core/path_manager.h"
#include "core/sprite_loader_manager.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "main/tutorial/play_tutorial_manager.h"
#include "net/tables/data_table_manager.h"
#include "records/tables/grade_tables.h"
#include "wallet/vip/vip_check_manager.h"

namespace Trovi {

void UIVipInfoPopUp::Init() {
  _curVipGradeTitleText = Child<Text>("CurLevel_Text");
  _vipImg = Child<Image>("VIP_Img");
  _benefitTitle = Child<Text>("BenefitTitle_Text");
  _benefitDesc = Child<Text>("BenefitDesc_Text");
  _prevBtnObject = Child("Prev_Btn");
  _nextBtnObject = Child("Next_Btn");
  // Rows are stored in the order of the name arrays, and Show pairs them with totals and
  // thresholds by index alone; another order here would put a total on the wrong gauge.
  for (size_t i = 0; i < _titleNameArray.size(); ++i) {
    const auto title = Child("Title_Group")->Child<Text>(_titleNameArray[i]);
    title->SetColor(Color::Black());
    const auto gauge = Child("Gauge_Group")->Child<Slider>(_gaugeNameArray[i]);
    _gradeUpDataArray.push_back({title, gauge, gauge->Object()->GetComponentInChildren<Text>(),
                                 title->Object()->GetComponentInChildren<Image>()->Object()});
  }
  LoadVipImages();
  _prevBtnObject->Require<Button>()->OnClick.Add(this, &UIVipInfoPopUp::PrevClick);
  _nextBtnObject->Require<Button>()->OnClick.Add(this, &UIVipInfoPopUp::NextClick);
  Child<Button>("Close_Btn")->OnClick.Add(this, &UIVipInfoPopUp::CloseClick);
}

void UIVipInfoPopUp::LoadVipImages() {
  const std::string vipImgPath = PathManager::UI_ATLAS_NEW_PATH + "UILevelNStakingIcon/UILevelNStakingIcon";
  // Grades count from 1 and the array from 0: "level_1" lands at index 0, "level_13" at index 12.
  for (uint64_t grade = 1; grade <= MAX_VIP_LV; ++grade) {
    _vipImgArray[grade - 1] =
        SpriteLoaderManager::GetSprite(vipImgPath, ".png", VIP_IMG_PREFIX + std::to_string(grade));
  }
}

void UIVipInfoPopUp::Show() {
  UIPopupBase::Show();
  ShowFirstVisitTutorial(MAIN_TUTORIAL_TYPE::Vip);

  const uint64_t grade = VipCheckManager::Grade();
  SetBenefit(grade);
  const char* title = VipCheckManager::IsTopGrade(grade) ? CUR_MAX_LEVEL_PREFIX : CUR_LEVEL_PREFIX;
  _curVipGradeTitleText->SetText(Format(title, grade, grade + 1));

  const auto totals = VipCheckManager::MemberTotals();
  const auto thresholds = VipCheckManager::NextThresholds();
  // At the top grade the thresholds are all 0, so every row locks.
  for (size_t i = 0; i < totals.size(); ++i) _gradeUpDataArray[i].InitValue(totals[i], thresholds[i]);
}

void UIVipInfoPopUp::GradeUpData::InitValue(uint32_t curValue, uint32_t maxValue) const {
  // A threshold of 0 must not reach the division below. Otherwise 30 of 40 reads "30/40" and fills
  // the gauge to 0.75.
  const bool locked = maxValue == 0;
  _gqugeText->SetText(locked ? "" : Format("{0}/{1}", curValue, maxValue));
  _gauge->SetValue(locked ? 0 : static_cast<float>(curValue) / static_cast<float>(maxValue));
  _lock->SetActive(locked);
}

void UIVipInfoPopUp::SetBenefit(uint64_t serialNo) {
  // Both arrows come back first, since the grade shown before may have hidden one. Hiding Prev at
  // grade 1 keeps the unsigned number in PrevClick from running below 1.
  _prevBtnObject->SetActive(true);
  _nextBtnObject->SetActive(true);
  const auto* grade = Row<VipDataTable>(serialNo);
  _benefitTitle->SetText(Format(VIP_PREFIX, serialNo));
  _benefitDesc->SetText(grade ? grade->benefit_description : "");
  // The table decides how many grades there are, so some may have no picture.
  const bool drawn = serialNo >= 1 && serialNo <= MAX_VIP_LV;
  _vipImg->Object()->SetActive(drawn);
  if (drawn) _vipImg->SetSprite(_vipImgArray[serialNo - 1]);
  _curBenefitSerialNo = serialNo;
  if (serialNo <= 1) _prevBtnObject->SetActive(false);
  if (VipCheckManager::IsTopGrade(serialNo)) _nextBtnObject->SetActive(false);
}

}  // namespace Trovi
