#include "startup/sign_up/recommend_state.h"

#include "core/config/global_config.h"
#include "engine/base/text.h"
#include "engine/ui/input_field.h"
#include "records/account.h"

namespace Trovi {

void UISignUpRecommendState::NextClick() {
  _parentPopUp->RegistMember();
  GlobalConfig::GetInstance()->SetFirstUsingUser(0);
}

void UISignUpRecommendState::Fill(API::RegistMemberRequest& request) const {
  request.recommender_code = Trim(Child<InputField>("input_recommend")->Text());
}

}  // namespace Trovi
