#include "startup/older/ui_sign_up_input_pages.h"

#include <array>

#include "api/account.h"
#include "core/overlay/message_box.h"
#include "core/sound/sound_center.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "net/command/web_net_manager.h"
#include "startup/older/ui_sign_up_page.h"

namespace Trovi {
namespace {

// Which field each page's answer is checked for, by page.
constexpr std::array<const char*, UISignUpInputPages::kPageCount> kDuplicateFields = {
    nullptr, "nickname", nullptr, "phone", "mb_id", nullptr, nullptr};
constexpr std::array<const char*, UISignUpInputPages::kPageCount> kDuplicateNotices = {nullptr,
                                                                                       "이미 사용 중인 닉네임입니다.",
                                                                                       nullptr,
                                                                                       "이미 가입된 휴대폰 번호입니다.",
                                                                                       "이미 가입된 이메일입니다.",
                                                                                       nullptr,
                                                                                       nullptr};

void Warn() { SoundCenter::GetInstance()->PlaySound(UISignUpInputPages::kWarningSound); }

}  // namespace

void UISignUpInputPages::Awake() {
  for (int i = 0; i < kPageCount; ++i) a_signUpPages.push_back(Child<UISignUpInputBasePanel>(Format("Page_{0}", i)));
  Prepare();
}

void UISignUpInputPages::Prepare() {
  signInputData = {};
  _registered = false;
  for (const auto& page : a_signUpPages) {
    page->SetInit(this);
    page->SetStage();
  }
}

void UISignUpInputPages::LaunchPanel(bool b_show) {
  Log::Info(Format("UISignUpInputPages>LaunchPanel {0}", b_show));
  b_showFlag = b_show;
  if (!b_show) return;
  Prepare();
  Object()->SetActive(true);
  i_inputPanelIndex = 0;
  a_signUpPages[0]->LaunchPanel(true, false);
}

void UISignUpInputPages::NextPanel(int i_addIndex, bool b_passValidChk) {
  Log::Info(Format("UISignUpInputPages>NextPanel i_indexPanelIndex:{0}", i_inputPanelIndex));
  if (i_addIndex > 0 && i_inputPanelIndex == kPageCount - 1) {
    Log::Info("------- UISignUpIputPages>NextPanel limit index !");
    return Warn();
  }
  if (i_addIndex < 0 && i_inputPanelIndex == 0)
    return UISignUpPage::GetInstance()->LaunchPanel(UISignUpPage::SIGNUP_TYPE::LOGIN);
  // Once registered, the id and password pages lie behind: going back would register the member again.
  if (i_addIndex < 0 && _registered && i_inputPanelIndex == kAccountPage + 1) return;
  if (i_addIndex > 0 && !b_passValidChk) {
    std::string message;
    if (!a_signUpPages[static_cast<size_t>(i_inputPanelIndex)]->ChkValidInputData(message)) {
      if (message.empty()) return;
      ShowMessageBox(message);
      return Warn();
    }
  }
  if (i_addIndex > 0) return ChkDuplication(i_addIndex);
  RegisterComplete(i_addIndex);
}

// Only an answer of "false" lets the wizard go on: a taken nickname, number or address would otherwise pass every page
// and be refused only by the registration, with no way back to the page that holds it.
void UISignUpInputPages::ChkDuplication(int i_addIndex) {
  const char* field = kDuplicateFields[static_cast<size_t>(i_inputPanelIndex)];
  if (!field) return Registration(i_addIndex);
  auto& api = GetApi<API::IsMemberDuplication>();
  api.RequestData().check_field = field;
  api.RequestData().check_data = a_signUpPages[static_cast<size_t>(i_inputPanelIndex)]->ChkValidData();
  api.CompleteMsg = {this, [this, i_addIndex](const API::IsMemberDuplicationResponse& reply) {
                       if (reply.is_duplication != "false") {
                         ShowMessageBox(kDuplicateNotices[static_cast<size_t>(i_inputPanelIndex)]);
                         return Warn();
                       }
                       Registration(i_addIndex);
                     }};
  api.Request();
}

void UISignUpInputPages::Registration(int i_addIndex) {
  if (i_inputPanelIndex != kAccountPage) return RegisterComplete(i_addIndex);
  auto& request = GetApi<API::RegistMember>().RequestData();
  request.id = signInputData.s_id;
  request.passwd = signInputData.s_pw;
  request.nickname = signInputData.s_nickname;
  request.gender = signInputData.gender == SignupInputData::GENDER::FEMALE ? "F" : "M";
  request.birthday = signInputData.s_birthday;
  request.phone = signInputData.s_phone;
  request.recommender_code = signInputData.s_recommender_code;
  request.policy_flag = signInputData.b_policy_flag ? "Y" : "N";
  request.marketing_flag = signInputData.b_marketing_flag ? "Y" : "N";
  auto& api = GetApi<API::RegistMember>();
  api.RegistCompleteMsg = {this, [this, i_addIndex] {
                             _registered = true;
                             RegisterComplete(i_addIndex);
                           }};
  api.Request();
}

void UISignUpInputPages::ShowPage(int index) {
  if (index <= 0 || index >= kPageCount) return;
  RegisterComplete(index - i_inputPanelIndex);
}

void UISignUpInputPages::RegisterComplete(int i_addIndex) {
  const bool reverse = i_addIndex == -1;
  a_signUpPages[static_cast<size_t>(i_inputPanelIndex)]->LaunchPanel(false, reverse);
  i_inputPanelIndex = (i_inputPanelIndex + i_addIndex + kPageCount) % kPageCount;
  a_signUpPages[static_cast<size_t>(i_inputPanelIndex)]->LaunchPanel(true, reverse);
}

}  // namespace Trovi
