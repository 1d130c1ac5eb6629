#pragma once

#include <string>

#include "core/events/custom_event.h"
#include "core/events/event_dispatcher.h"
#include "engine/base/json.h"

namespace engine {
class Animator;
class Button;
class InputField;
class Toggle;
}  // namespace engine

namespace Trovi {

class AnimationEventListener;
struct AnimationListenerEvent;
class UIMainTitle;
class UISignUpInputPages;

// Raised by the video-service page once its login button has logged in.
struct LoginEvent : CustomEvent {
  LoginEvent(std::string type, bool autoLogin) : CustomEvent(std::move(type)), b_autoLogin(autoLogin) {}
  bool b_autoLogin = false;
};

// The video-sharing screens' own login page, on their request path. It lives for the run once made. It shares the
// main login's stored id and token: the id is kept as typed, and escaped once, by the form, when it is sent.
class UISignUpPage final : public EventDispatcher {
 public:
  enum class SIGNUP_TYPE { NONE, LOGIN, SIGNUP };
  using LoginDone = Callback<void(bool b_doneLogin, const std::string& s_errMsg)>;

  static constexpr char S_AFTER_LOGIN_EVENT[] = "afterLoginEvent";
  static constexpr char S_AFTER_SIGNUP_EVENT[] = "afterSignUpEvent";
  static constexpr char kObjectName[] = "obj_signUpPage";
  static constexpr char kTemplate[] = "ui/prefab/older/obj_signUpPage";

  static Ref<UISignUpPage> GetInstance();

  void LaunchPanel(SIGNUP_TYPE signUpType);

  // `s_id` and `s_pw` as typed. A failure has been shown in the message box by the time `cb_func` hears of it.
  static void ApplyLogin(const std::string& s_id, const std::string& s_pw, bool b_fromAutoLogin, LoginDone cb_func);
  // With the stored id and token, when auto-login is on; else `cb_func` hears false at once.
  static void ChkAutoLogin(LoginDone cb_func);
  static bool IsLogined();
  static void WriteLoginInfo(const Json& reply, const std::string& s_emailValue, bool b_autoLogin);
  static bool IsChkAutoLoginToggle();
  static const std::string& LoginToken();
  // With the id and password that the sign-up has just registered; the page closes once it has logged in.
  void ApplyAutoLoginAfterSignup();

  SIGNUP_TYPE CurrentSignupType() const { return currentSignupType; }
  Ref<UIMainTitle> Title() const { return uiMainTitle; }

 private:
  void MakeTitle();
  void MakeLoginPanel();
  void MakeSignUpPanel();
  void SlideIn(Ref<SceneObject> panel);
  void SetLoginButtons(bool interactable);
  void ApplyLoginFromBtn();
  void LoginFromBtnDone(bool done, const std::string& error);
  void OnCompleteTitleAnimation();
  void SetTitleState(int state);

  Ref<SceneObject> obj_signUpPanel;
  Ref<SceneObject> obj_loginPanel;
  Ref<UIMainTitle> uiMainTitle;
  Ref<Animator> animator_title;
  Ref<AnimationEventListener> aniListener;
  Ref<UISignUpInputPages> _wizard;
  Ref<InputField> input_loginId;
  Ref<InputField> input_loginPw;
  Ref<Button> btn_login;
  Ref<Button> btn_loginSignup;
  Ref<Toggle> toggle_autoLogin;
  Ref<SceneObject> tran_moveTarget;
  SIGNUP_TYPE currentSignupType = SIGNUP_TYPE::NONE;
};

// The page's animated title. Its animator's "AniState" is 1 while the intro plays; the page sets "State" (0 while a
// panel slides in, 1 once it is in, 2 after an animation event).
class UIMainTitle final : public Component {
 public:
  void LaunchTitle();
  void Reset();

  Ref<AnimationEventListener> aniEventListener;
  Ref<Animator> animator;

 private:
  void Awake() override;
  void Start() override;
  void OnAnimationEvent(const AnimationListenerEvent& event);
};

}  // namespace Trovi
