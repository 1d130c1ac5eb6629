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
  for (size_t i = 0; i < _titleNameArray.size(); ++i) {
    const auto title = Child("Title_Group")->Child(_titleNameArray[i]);
    title->Require<Text>()->SetColor(Color::Black());
    const auto gauge = Child("Gauge_Group")->Child<Slider>(_gaugeNameArray[i]);
    _gradeUpDataArray.push_back(
        {gauge, gauge->Object()->GetComponentInChildren<Text>(), title->GetComponentInChildren<Image>()->Object()});
  }
  Child<Button>("Prev_Btn")->OnClick.Add(this, &UIVipInfoPopUp::PrevClick);
  Child<Button>("Next_Btn")->OnClick.Add(this, &UIVipInfoPopUp::NextClick);
  Child<Button>("Close_Btn")->OnClick.Add(this, &UIVipInfoPopUp::CloseClick);
}

void UIVipInfoPopUp::Show() {
  UIPopupBase::Show();
  ShowFirstVisitTutorial(MAIN_TUTORIAL_TYPE::Vip);

  const uint64_t grade = VipCheckManager::Grade();
  SetBenefit(grade);
  const char* title = VipCheckManager::IsTopGrade(grade) ? CUR_MAX_LEVEL_PREFIX : CUR_LEVEL_PREFIX;
  Child<Text>("CurLevel_Text")->SetText(Format(title, grade, grade + 1));

  const auto totals = VipCheckManager::MemberTotals();
  const auto thresholds = VipCheckManager::NextThresholds();
  for (size_t i = 0; i < totals.size(); ++i) _gradeUpDataArray[i].InitValue(totals[i], thresholds[i]);
}

void UIVipInfoPopUp::GradeUpData::InitValue(uint32_t curValue, uint32_t maxValue) const {
  const bool locked = maxValue == 0;
  _gqugeText->SetText(locked ? "" : Format("{0}/{1}", curValue, maxValue));
  _gauge->SetValue(locked ? 0 : static_cast<float>(curValue) / static_cast<float>(maxValue));
  _lock->SetActive(locked);
}

void UIVipInfoPopUp::SetBenefit(uint64_t serialNo) {
  _curBenefitSerialNo = serialNo;
  const auto* grade = Row<VipDataTable>(serialNo);
  Child<Text>("BenefitTitle_Text")->SetText(Format(VIP_PREFIX, serialNo));
  Child<Text>("BenefitDesc_Text")->SetText(grade ? grade->benefit_description : "");
  ShowGradeImage("VIP_Img", serialNo);
  Child("Prev_Btn")->SetActive(serialNo > 1);
  Child("Next_Btn")->SetActive(!VipCheckManager::IsTopGrade(serialNo));
}

// The table decides how many grades there are, so some may have no picture.
void UIVipInfoPopUp::ShowGradeImage(const char* imageName, uint64_t grade) {
  const auto image = Child<Image>(imageName);
  const bool drawn = grade >= 1 && grade <= MAX_VIP_LV;
  image->SetActive(drawn);
  if (!drawn) return;
  image->SetSprite(
      SpriteLoaderManager::GetSprite(PathManager::UI_ATLAS_NEW_PATH + "UILevelNStakingIcon/UILevelNStakingIcon", ".png",
                                     VIP_IMG_PREFIX + std::to_string(grade)));
}

}  // namespace Trovi
