#include "wallet/staking/ui_staking_info_popups.h"

#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "net/tables/data_table_manager.h"
#include "records/tables/grade_tables.h"
#include "wallet/staking/staking_wizard.h"

namespace Trovi {

void UIStakingBenefitPopUp::Init() {
  _gradeTitle = Child<Text>("GradeTitle_Text");
  _desc = Child<Text>("Desc_Text");
  _prevBtnObject = Child("Prev_Btn");
  _nextBtnObject = Child("Next_Btn");
  _prevBtnObject->Require<Button>()->OnClick.Add(this, &UIStakingBenefitPopUp::PrevClick);
  _nextBtnObject->Require<Button>()->OnClick.Add(this, &UIStakingBenefitPopUp::NextClick);
  Child<Button>("Close_Btn")->OnClick.Add(this, &UIStakingBenefitPopUp::CloseClick);
}

void UIStakingBenefitPopUp::Show() {
  UIPopupBase::Show();
  SetGrade(1);
}

void UIStakingBenefitPopUp::SetGrade(uint64_t serialNo) {
  const auto* grade = Row<StakingDataTable>(serialNo);  // Empty texts for a missing row, which would crash.
  _gradeTitle->SetText(Format("{0}. {1}", serialNo, grade ? grade->grade_name : ""));
  _desc->SetText(grade ? grade->benefit_description : "");
  _curSerialNo = serialNo;
  _prevBtnObject->SetActive(serialNo > 1);
  _nextBtnObject->SetActive(serialNo < Rows<StakingDataTable>().size());
}

void UIStakingTermsPopUp::Init() {
  const auto* terms = Row<StakingTextDataTable>(DEFAULT_SERIAL_NO);
  Child<Text>("Desc_Text")->SetText(terms ? terms->default_description : "");
  Child<Button>("Close_Btn")->OnClick.Add(this, &UIStakingTermsPopUp::CloseClick);
}

// A routine does not start on an inactive object, so this waits for the first Show rather than creation; the popup
// is destroyed when it closes, so that this runs once for each creation.
void UIStakingTermsPopUp::Show() {
  UIPopupBase::Show();
  staking::ScrollToTopAfterThisFrame(*this, Child<ScrollView>("Scroll View"));
}

}  // namespace Trovi
