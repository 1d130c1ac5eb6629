#include "startup/older/ui_sign_up_page.h"

#include "core/config/global_config.h"
#include "core/events/event_relays.h"
#include "core/overlay/message_box.h"
#include "core/overlay/progress_loading.h"
#include "core/popup/ui_popup_manager.h"
#include "core/sound/sound_center.h"
#include "core/util/utils.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/scene/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "engine/world/animator.h"
#include "net/data_module/data_module.h"
#include "startup/login/login_cache_data.h"
#include "startup/older/ui_sign_up_input_pages.h"
#include "startup/password_reset/ui_password_find_popup.h"

namespace Trovi {
namespace {

constexpr char kLoginPanel[] = "ui/prefab/older/UISignUpLoginPanel";
constexpr char kSignUpPanel[] = "ui/prefab/older/UISignUpInputPages";
constexpr char kTitle[] = "ui/prefab/older/UIMainTitle";
constexpr char kClickSound[] = "Sounds/Common/NormalClickSnd";

struct LoginToken {
  std::string value;
};
std::string& Token() { return PerRun<LoginToken>().value; }

void PlayClick() { SoundCenter::GetInstance()->PlaySound(kClickSound); }

}  // namespace

void UIMainTitle::Awake() {
  animator = GetComponent<Animator>();
  aniEventListener = GetComponent<AnimationEventListener>();
}

void UIMainTitle::Start() {
  aniEventListener->AddEventListener(AnimationEventListener::S_DISPATCH_EVENT, this, &UIMainTitle::OnAnimationEvent);
}

void UIMainTitle::OnAnimationEvent(const AnimationListenerEvent& event) {
  if (event.s_eventName == "CompleteIntroAni") animator->SetInteger("AniState", 0);
}

void UIMainTitle::LaunchTitle() {
  Object()->SetActive(true);
  animator->SetInteger("AniState", 1);
}

void UIMainTitle::Reset() {
  animator->SetInteger("AniState", 0);
  Object()->SetActive(false);
}

Ref<UISignUpPage> UISignUpPage::GetInstance() {
  Ref<UISignUpPage>& slot = PerRun<Ref<UISignUpPage>>();
  if (slot) return slot;
  const auto page = SceneObject::Instantiate(kTemplate);
  page->SetName(kObjectName);
  Utils::ChkAttachCanvas(page);
  page->KeepAcrossScenes();
  slot = page->GetComponent<UISignUpPage>();
  return slot;
}

void UISignUpPage::LaunchPanel(SIGNUP_TYPE signUpType) {
  Log::Info(Format("UISignUpPage>LaunchPanel {0}", static_cast<int>(signUpType)));
  Object()->SetActive(true);
  if (tran_moveTarget) {
    Tween::StopAll(tran_moveTarget.Get());
    Tween::MoveLocal(tran_moveTarget,
                     {-Utils::ScreenWidthInUnits(*tran_moveTarget), tran_moveTarget->LocalPosition().y, 0}, 0.3)
        .SetEase(Ease::OutBack);
    tran_moveTarget = nullptr;
  }
  SetTitleState(0);
  currentSignupType = signUpType;
  if (!uiMainTitle) MakeTitle();
  switch (signUpType) {
    case SIGNUP_TYPE::LOGIN:
      MakeLoginPanel();
      tran_moveTarget = obj_loginPanel;
      uiMainTitle->Object()->SetLocalScale(1);
      uiMainTitle->Object()->SetLocalPosition({0, 386, 0});
      input_loginId->SetText(LoginCacheData::StoredId());
      input_loginPw->SetText("");
      uiMainTitle->LaunchTitle();
      break;
    case SIGNUP_TYPE::SIGNUP:
      MakeSignUpPanel();
      tran_moveTarget = obj_signUpPanel;
      uiMainTitle->Object()->SetLocalScale(0.6f);
      uiMainTitle->Object()->SetLocalPosition({0, 507, 0});
      _wizard->LaunchPanel(true);
      uiMainTitle->Reset();
      break;
    default:
      ShowMessageBox("UISignupPage>LaunchPanel exception tran_moveTarget is null ! ");
      break;
  }
  if (signUpType == SIGNUP_TYPE::LOGIN) SetLoginButtons(true);
  uiMainTitle->Object()->SetAsLastSibling();
  if (tran_moveTarget) SlideIn(tran_moveTarget);
}

void UISignUpPage::SlideIn(Ref<SceneObject> panel) {
  panel->SetLocalPosition({Utils::ScreenWidthInUnits(*panel), 0, 0});
  panel->SetActive(true);
  Tween::MoveLocal(panel, {0, 0, 0}, 0.45).SetEase(Ease::OutBack).OnComplete({this, [this] { SetTitleState(1); }});
}

void UISignUpPage::MakeTitle() {
  uiMainTitle = SceneObject::Instantiate(kTitle, Object())->GetComponent<UIMainTitle>();
  animator_title = uiMainTitle->animator;
  aniListener = uiMainTitle->aniEventListener;
}

void UISignUpPage::MakeSignUpPanel() {
  if (obj_signUpPanel) return;
  obj_signUpPanel = SceneObject::Instantiate(kSignUpPanel, Object());
  _wizard = obj_signUpPanel->GetComponent<UISignUpInputPages>();
}

// Ends as a login by hand does, hiding the page and telling its listeners: left up, the wizard's last page would keep
// the new member, logged in, with no way on but back through every page.
void UISignUpPage::ApplyAutoLoginAfterSignup() {
  try {
    const auto& data = _wizard->Data();
    ApplyLogin(data.s_id, data.s_pw, false, {this, &UISignUpPage::LoginFromBtnDone});
  } catch (const std::exception& error) {
    ShowMessageBox(Format("UISignUpPage>ApplyAutoLoginAfterSignup exception :{0}", error.what()));
  }
}

void UISignUpPage::MakeLoginPanel() {
  if (obj_loginPanel) return;
  obj_loginPanel = SceneObject::Instantiate(kLoginPanel, Object());
  input_loginId = obj_loginPanel->Child<InputField>("Panel/input_id");
  input_loginPw = obj_loginPanel->Child<InputField>("Panel/input_pw");
  btn_login = obj_loginPanel->Child<Button>("Panel/btn_login");
  btn_loginSignup = obj_loginPanel->Child<Button>("Panel/btn_signUp");
  toggle_autoLogin = obj_loginPanel->Child<Toggle>("Panel/chk_autoLogin");
  After(0.5, {this, [this] { toggle_autoLogin->SetIsOn(GlobalConfig::GetInstance()->GetAutoLoginOption()); }});
  btn_loginSignup->OnClick.Add(this, [this] {
    PlayClick();
    LaunchPanel(SIGNUP_TYPE::SIGNUP);
  });
  btn_login->OnClick.Add(this, [this] {
    ApplyLoginFromBtn();
    PlayClick();
  });
  obj_loginPanel->Child<Button>("Panel/PasswordFind_Img")->OnClick.Add(this, [] {
    ShowPopup<UIPasswordFindPopUp>();
    PlayClick();
  });
  obj_loginPanel->Child<Button>("Panel/btn_close")->OnClick.Add(this, [this] { LaunchPanel(SIGNUP_TYPE::SIGNUP); });
  toggle_autoLogin->OnValueChanged.Add(this, [](bool on) { GlobalConfig::GetInstance()->SetAutoLoginOption(on); });
  aniListener->AddEventListener(AnimationEventListener::S_DISPATCH_EVENT, this,
                                &UISignUpPage::OnCompleteTitleAnimation);
}

void UISignUpPage::OnCompleteTitleAnimation() { SetTitleState(2); }

// Before the title is made there is no state to set.
void UISignUpPage::SetTitleState(int state) {
  if (animator_title) animator_title->SetInteger("State", state);
}

void UISignUpPage::SetLoginButtons(bool interactable) {
  if (!obj_loginPanel) return;
  btn_login->SetInteractable(interactable);
  btn_loginSignup->SetInteractable(interactable);
}

void UISignUpPage::ApplyLoginFromBtn() {
  const std::string id = input_loginId->Text();
  const std::string password = input_loginPw->Text();
  if (id.empty()) return ShowMessageBox("아이디를 입력하여 주세요 !");
  if (password.empty()) return ShowMessageBox("비밀번호를 입력하여 주세요 !");
  SetLoginButtons(false);
  ApplyLogin(id, password, false, {this, &UISignUpPage::LoginFromBtnDone});
}

void UISignUpPage::LoginFromBtnDone(bool done, const std::string&) {
  if (!done) return SetLoginButtons(true);
  Object()->SetActive(false);
  DispatchEvent(LoginEvent(S_AFTER_LOGIN_EVENT, false));
}

// The form escapes each value once, so the id and the password go as typed; "&" and "%" arrive intact.
void UISignUpPage::ApplyLogin(const std::string& s_id, const std::string& s_pw, bool b_fromAutoLogin,
                              LoginDone cb_func) {
  ProgressLoading::GetInstance()->ShowProgress("*********************** Chk Auto login !", false, false);
  Form form{{"return_type", "json"}, {"id", s_id}, {"passwd", s_pw}};
  // A refusal the request layer has shown in the message box already; a second box would say it twice.
  const auto answered = [s_id, b_fromAutoLogin, cb_func](bool success, const Json& answer, const std::string&) {
    if (success) WriteLoginInfo(answer, s_id, b_fromAutoLogin);
    cb_func(success, "");
    ProgressLoading::GetInstance()->HideProgress();
  };
  DataModule::GetInstance()->LoadData_new(LOAD_DATA_API::LOGIN, std::move(form),
                                          DataModule::LoadCallback::Unowned(answered), {.showLabel = true});
}

void UISignUpPage::ChkAutoLogin(LoginDone cb_func) {
  const auto token = LoginCacheData::StoredToken();
  if (!IsChkAutoLoginToggle() || !token) return cb_func(false, "");
  ApplyLogin(LoginCacheData::StoredId(), *token, true, cb_func);
}

bool UISignUpPage::IsLogined() { return !DataModule::GetInstance()->_s_sessionID().empty(); }

bool UISignUpPage::IsChkAutoLoginToggle() { return GlobalConfig::GetInstance()->GetAutoLoginOption(); }

const std::string& UISignUpPage::LoginToken() { return Token(); }

// The session stays with the request path. The id is stored as typed: the main login's automatic login sends the same
// key through a form that escapes it, so an escaped one would go escaped twice and be refused.
void UISignUpPage::WriteLoginInfo(const Json& reply, const std::string& s_emailValue, bool b_autoLogin) {
  Token() = reply["data"]["passwd_token"].AsString();
  if (!b_autoLogin) LoginCacheData::WriteLoginId(s_emailValue);
  LoginCacheData::WriteLoginToken(Token());
}

}  // namespace Trovi
