#include "startup/older/ui_sign_up_input_panels.h"

#include <regex>

#include "api/account.h"
#include "core/overlay/message_box.h"
#include "core/util/util.h"
#include "core/util/utils.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/scene/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "net/command/web_net_manager.h"
#include "net/data_module/data_module.h"
#include "platform/addresses.h"
#include "startup/account_rules.h"
#include "startup/older/ui_sign_up_input_pages.h"
#include "startup/older/ui_sign_up_page.h"

namespace Trovi {
namespace {

constexpr std::array<const char*, 4> kLinkKeys = {"service", "privacy", "position", "marketing"};

bool IsBirthday(const std::string& text) {
  static const std::regex pattern(R"(^\d{2}(0[1-9]|1[012])(0[1-9]|[12][0-9]|3[0-1])$)");
  return std::regex_match(text, pattern);
}

}  // namespace

void UISignUpInputBasePanel::SetInit(Ref<UISignUpInputPages> root) {
  if (b_setInitFlag) return;
  b_setInitFlag = true;
  rootPanel = root;
  v3_initPos = Object()->LocalPosition();
}

void UISignUpInputBasePanel::SetStage() {
  Object()->SetActive(false);
  Tween::StopAll(Object().Get());
  s_chkValidData.clear();
}

void UISignUpInputBasePanel::AddEvent() {
  if (const auto back = Object()->Find("btn_back"))
    back->GetComponent<Button>()->OnClick.Add(this, [this] { rootPanel->NextPanel(-1, false); });
  if (const auto next = Object()->Find("btn_next"))
    next->GetComponent<Button>()->OnClick.Add(this, [this] { rootPanel->NextPanel(1, false); });
}

std::string UISignUpInputBasePanel::Typed(std::string_view input) const { return Child<InputField>(input)->Text(); }

void UISignUpInputBasePanel::LaunchPanel(bool b_show, bool b_reverse) {
  if (b_showFlag == b_show) {
    Log::Info(Format("UISignUpInputBasePanel>LaunchPanel this.b_showFlag equals b_show:{0} name:{1}", b_show,
                     Object()->Name()));
    Object()->SetActive(b_show);
    return;
  }
  Object()->SetActive(true);
  Tween::StopAll(Object().Get());
  b_showFlag = b_show;
  const Vector3 shift{Utils::ScreenWidthInUnits(*Object()) * (b_reverse ? -1.f : 1.f), 0, 0};
  if (b_show) {
    Object()->SetLocalPosition(v3_initPos + shift);
    Tween::MoveLocal(Object(), v3_initPos, f_launchTweenTime)
        .SetEase(rootPanel->LaunchEase())
        .OnComplete({this, &UISignUpInputBasePanel::OnCompleteLaunchPanel});
    return;
  }
  Tween::MoveLocal(Object(), v3_initPos - shift, f_launchTweenTime)
      .SetEase(rootPanel->CloseEase())
      .OnComplete({this, &UISignUpInputBasePanel::OnCompleteLaunchPanel});
}

void UISignUpInputBasePanel::OnCompleteLaunchPanel() {
  if (!b_showFlag) Object()->SetActive(false);
}

void UISignUpInput0Page::AddEvent() {
  UISignUpInputBasePanel::AddEvent();
  Child<Toggle>("toggle_allAgress")->OnValueChanged.Add(this, &UISignUpInput0Page::AllAgreeChanged);
  for (const auto& toggle : Agreements()) toggle->OnValueChanged.Add(this, [this](bool) { ReCheckAllAgree(); });
  const std::array<const char*, 4> buttons = {"btn_viewTerm", "btn_viewPolicy", "btn_viewLocation",
                                              "btn_viewAgreeMarketing"};
  for (size_t i = 0; i < buttons.size(); ++i)
    Child<Button>(buttons[i])->OnClick.Add(this, [this, key = kLinkKeys[i]] { OpenLink(key); });
}

std::array<Ref<Toggle>, 4> UISignUpInput0Page::Agreements() const {
  return {Child<Toggle>("toggle_termOfUsed"), Child<Toggle>("toggle_privacyPolicy"),
          Child<Toggle>("toggle_locationService"), Child<Toggle>("toggle_chkAgreeMarketing")};
}

void UISignUpInput0Page::SetStage() {
  UISignUpInputBasePanel::SetStage();
  b_chkToggleAllAgress = true;
  Child<Toggle>("toggle_allAgress")->SetIsOn(false);
  for (const auto& toggle : Agreements()) toggle->SetIsOn(false);
  b_chkToggleAllAgress = false;
  LoadLinks();
}

void UISignUpInput0Page::AllAgreeChanged(bool on) {
  if (b_ignoreToggleEvent) return;
  Log::Info(Format("toggle_allAgress.onValueChanged :{0}", on));
  b_chkToggleAllAgress = true;
  for (const auto& toggle : Agreements()) toggle->SetIsOn(on);
  b_chkToggleAllAgress = false;
}

void UISignUpInput0Page::ReCheckAllAgree() {
  if (b_chkToggleAllAgress) return;
  b_chkToggleAllAgress = true;
  bool all = true;
  for (const auto& toggle : Agreements()) all = all && toggle->IsOn();
  b_ignoreToggleEvent = true;
  Child<Toggle>("toggle_allAgress")->SetIsOn(all);
  b_ignoreToggleEvent = false;
  b_chkToggleAllAgress = false;
}

// The operator's pages until the server names its own.
void UISignUpInput0Page::LoadLinks() {
  openViewPageLinkData = Json();
  for (const char* key : kLinkKeys) openViewPageLinkData.Set(key, "https://trovi.example/terms");
  DataModule::GetInstance()->LoadData_new(LOAD_DATA_API::OPEN_VIEW_PAGE_LINK, {},
                                          {this,
                                           [this](bool success, const Json& answer, const std::string&) {
                                             if (success && answer.IsObject()) openViewPageLinkData = answer;
                                           }},
                                          {.showLabel = true});
}

void UISignUpInput0Page::OpenLink(const char* key) const { OpenWebPage(openViewPageLinkData[key].AsString()); }

bool UISignUpInput0Page::ChkValidInputData(std::string& s_errMsg) {
  const auto toggles = Agreements();
  if (!toggles[0]->IsOn())
    s_errMsg = "서비스 이용약관에 동의하셔야 합니다";
  else if (!toggles[1]->IsOn())
    s_errMsg = "개인정보 처리방침에 동의하셔야 합니다";
  else if (!toggles[2]->IsOn())
    s_errMsg = "위치기반 서비스에 동의하셔야 합니다";
  if (!s_errMsg.empty()) return false;
  rootPanel->Data().b_policy_flag = toggles[0]->IsOn();
  rootPanel->Data().b_marketing_flag = toggles[3]->IsOn();
  return true;
}

void UISignUpInput1Page::SetStage() {
  UISignUpInputBasePanel::SetStage();
  Child<Toggle>("toggle_female")->SetIsOn(true);
  Child<Toggle>("toggle_male")->SetIsOn(false);
  Child<InputField>("input_nickName")->SetText("");
}

bool UISignUpInput1Page::ChkValidInputData(std::string& s_errMsg) {
  const std::string nickname = Typed("input_nickName");
  if (Trim(nickname).empty()) {
    s_errMsg = "닉네임을 입력하세요 !";
    return false;
  }
  auto& data = rootPanel->Data();
  data.gender = Child<Toggle>("toggle_female")->IsOn() ? UISignUpInputPages::SignupInputData::GENDER::FEMALE
                                                       : UISignUpInputPages::SignupInputData::GENDER::MALE;
  data.s_nickname = nickname;
  s_chkValidData = nickname;
  return true;
}

void UISignUpInput2Page::SetStage() {
  UISignUpInputBasePanel::SetStage();
  Child<InputField>("input_birthday")->SetText("");
}

bool UISignUpInput2Page::ChkValidInputData(std::string& s_errMsg) {
  const std::string birthday = Typed("input_birthday");
  if (Trim(birthday).empty())
    s_errMsg = "생일을 입력하세요 !";
  else if (!IsBirthday(Trim(birthday)))
    s_errMsg = "생년월일을 올바르게 입력하세요!\n(예 950205)";
  if (!s_errMsg.empty()) return false;
  rootPanel->Data().s_birthday = birthday;
  return true;
}

void UISignUpInput3Page::AddEvent() {
  UISignUpInputBasePanel::AddEvent();
  Child<InputField>("input_cellphone")->OnValueChanged.Add(this, [this](const std::string& text) {
    Child<Button>("btn_sendCellphone")->SetInteractable(!Trim(text).empty());
  });
  Child<InputField>("input_validCellPhone")->OnValueChanged.Add(this, [this](const std::string& text) {
    Child<Button>("btn_confirm")->SetInteractable(!Trim(text).empty());
  });
  Child<Button>("btn_sendCellphone")->OnClick.Add(this, &UISignUpInput3Page::SendPhone);
  Child<Button>("btn_confirm")->OnClick.Add(this, &UISignUpInput3Page::Confirm);
}

void UISignUpInput3Page::SetStage() {
  UISignUpInputBasePanel::SetStage();
  b_validCellphone = false;
  const auto phone = Child<InputField>("input_cellphone");
  phone->SetText("");
  phone->SetInteractable(true);
  Child("obj_validArea")->SetActive(false);
  Child<Button>("btn_sendCellphone")->SetInteractable(false);
  const auto limit = Child<Text>("label_limitTime");
  limit->SetPlainText("00:00");
  limit->Object()->Set("expired", false);
  limit->Object()->SetActive(false);
  StopCountDown();
}

void UISignUpInput3Page::LaunchPanel(bool b_show, bool b_reverse) {
  UISignUpInputBasePanel::LaunchPanel(b_show, b_reverse);
  StopCountDown();
  Child("label_limitTime")->SetActive(false);
}

void UISignUpInput3Page::StopCountDown() { _countdown.Stop(); }

void UISignUpInput3Page::SendPhone() {
  const std::string phone = Trim(Typed("input_cellphone"));
  if (phone.empty()) return ShowMessageBox("휴대폰 번호를 입력해 주세요");
  if (!IsValidCellPhoneNumber(phone)) return ShowMessageBox(kBadPhoneNumberNotice);
  auto& api = GetApi<API::SMSCertification>();
  api.RequestData().receiver_hp = phone;
  api.CompleteMsg = {this, &UISignUpInput3Page::CodeSent};
  api.Request();
}

void UISignUpInput3Page::CodeSent() {
  Child("obj_validArea")->SetActive(true);
  const auto code = Child<InputField>("input_validCellPhone");
  code->SetInteractable(true);
  code->SetText("");
  Child<Button>("btn_confirm")->SetInteractable(false);
  Child("label_limitTime")->SetActive(true);
  ShowMessageBox("전송받은 인증번호를 입력해 주세요", {.a_callbacks = {{this, [this] {
                                                                          StopCountDown();
                                                                          _countdown = StartRoutine(CountDown());
                                                                        }}}});
}

Routine UISignUpInput3Page::CountDown() {
  const auto limit = Child<Text>("label_limitTime");
  limit->Object()->Set("expired", false);
  for (int left = kCodeLimitSeconds; left > 0; --left) {
    limit->SetPlainText(Util::GetMinuteSecond(left));
    co_await Seconds(1);
  }
  limit->Object()->Set("expired", true);
  limit->SetPlainText("입력 유효한 시간이 경화 하였습니다");
  Child("obj_validArea")->SetActive(false);
  Child<Button>("btn_sendCellphone")->SetInteractable(true);
  Child<InputField>("input_cellphone")->SetInteractable(true);
  b_validCellphone = false;
}

void UISignUpInput3Page::Confirm() {
  const std::string code = Trim(Typed("input_validCellPhone"));
  if (code.empty()) return ShowMessageBox("인증번호를 입력해 주세요");
  auto& api = GetApi<API::SMSCertification>();
  api.RequestData().receiver_hp = Trim(Typed("input_cellphone"));
  api.RequestData().cert_no = code;
  api.CompleteMsg = {this, [this](const ResponseBase& reply) { Confirmed(reply.result_text); }};
  api.Request();
}

void UISignUpInput3Page::Confirmed(const std::string& resultText) {
  if (!resultText.empty()) ShowMessageBox(resultText);
  b_validCellphone = true;
  Child<InputField>("input_cellphone")->SetInteractable(false);
  Child<InputField>("input_validCellPhone")->SetInteractable(false);
  Child<Button>("btn_confirm")->SetInteractable(false);
  StopCountDown();
  rootPanel->NextPanel(1, false);
}

bool UISignUpInput3Page::ChkValidInputData(std::string& s_errMsg) {
  const std::string phone = Typed("input_cellphone");
  if (Trim(phone).empty())
    s_errMsg = "휴대폰 번호를 입력하세요 !";
  else if (!IsValidCellPhoneNumber(Trim(phone)))
    s_errMsg = kBadPhoneNumberNotice;
  else if (!b_validCellphone)
    s_errMsg = "휴대폰 인증을 해주세요";
  if (!s_errMsg.empty()) return false;
  rootPanel->Data().s_phone = phone;
  s_chkValidData = phone;
  return true;
}

void UISignUpInput4Page::SetStage() {
  UISignUpInputBasePanel::SetStage();
  for (const char* input : {"input_email", "input_pw", "input_confirmPW"}) Child<InputField>(input)->SetText("");
}

bool UISignUpInput4Page::ChkValidInputData(std::string& s_errMsg) {
  const std::string email = Typed("input_email");
  const std::string password = Typed("input_pw");
  const std::string confirm = Typed("input_confirmPW");
  if (Trim(email).empty()) s_errMsg = "이메일을 입력하세요 !";
  // The address is checked by hand rather than by a pattern, so the check has no error of its own to show.
  else if (!IsValidEmail(Trim(email)))
    s_errMsg = "이메일 주소를 올바르게 입력하세요 !";
  else if (Trim(password).empty())
    s_errMsg = "패스워드를 입력하세요 !";
  else if (Trim(confirm).empty())
    s_errMsg = "패스워드 확인을 입력하세요 !";
  else if (password != confirm)
    s_errMsg = "패스워드 확인이 일치하지 않습니다";
  if (!s_errMsg.empty()) return false;
  rootPanel->Data().s_id = email;
  rootPanel->Data().s_pw = password;
  s_chkValidData = Trim(email);
  return true;
}

void UISignUpInput5Page::SetStage() {
  UISignUpInputBasePanel::SetStage();
  Child<InputField>("input_recommend")->SetText("");
}

bool UISignUpInput5Page::ChkValidInputData(std::string& s_errMsg) {
  const std::string recommender = Trim(Typed("input_recommend"));
  if (!recommender.empty() && !IsValidEmail(recommender)) {
    s_errMsg = "추천인은 아이디(이메일 주소)를 입력해야 합니다 !";
    return false;
  }
  rootPanel->Data().s_recommender_code = recommender;
  if (recommender.empty()) return true;
  auto& api = GetApi<API::GetRecommenderCode>();
  api.RequestData().recommender_code = recommender;
  api.RequestData().mb_id = rootPanel->Data().s_id;
  api.Request();
  return true;
}

void UISignUpInput6Page::AddEvent() {
  UISignUpInputBasePanel::AddEvent();
  Child<Button>("btn_imReady")->OnClick.Add(this, [] { UISignUpPage::GetInstance()->ApplyAutoLoginAfterSignup(); });
}

}  // namespace Trovi
