#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/popup/ui_popup_base.h"

namespace engine {
class InputField;
class ScrollView;
}  // namespace engine

namespace Trovi {

struct StakingDataTable;

namespace staking {

inline constexpr char STAKING_JOIN_STEP[] = "StakingJoinStep_";
inline constexpr char NUMBER_ONLY[] = "숫자만 입력 가능 합니다";
inline constexpr char SIX_DIGITS_AT_MOST[] = "6자리 까지 입력 가능합니다";
inline constexpr char SIX_DIGITS_NEEDED[] = "OTP 코드 6자리를 입력해 주세요";
inline constexpr char PASSWORD_NEEDED[] = "비밀번호를 입력해 주세요";

// The grade that the member's record names; null without a staking, or for a grade the table does not know, where the
// steps show an empty grade: reading the missing row would crash the wizard.
const StakingDataTable* JoinedGrade();

// Brings the scroll view back to its top once this frame is drawn. Its content takes the height of its text by itself,
// so that no step sets the content's size.
void ScrollToTopAfterThisFrame(Component& owner, Ref<ScrollView> scroll);

// One step of a staking wizard: a panel that shows while the step is current. Its "Close_Btn" ends the wizard. The
// joining and the withdrawal wizards are both made of these steps, so that neither keeps its own copy of them.
class StepBase : public Tracked {
 public:
  StepBase(Ref<UIPopupBase> popup, int number);
  virtual ~StepBase() = default;

  virtual void Enter();
  virtual void Exit();
  void CloseClick();

 protected:
  Ref<SceneObject> _parent;
  Ref<UIPopupBase> _popup;
};

// The first step of both wizards: "Yes_Btn" goes on, "No_Btn" closes.
class ConfirmStep : public StepBase {
 public:
  ConfirmStep(Ref<UIPopupBase> popup, int number, Action next);
  void YesClick();
  void NoClick();

 private:
  Action _next;
};

// The terms, the table's text in a scroll view that starts at the top at every entry: "Join_Btn" goes on,
// "Cancle_Btn" closes.
class TermsStep : public StepBase {
 public:
  TermsStep(Ref<UIPopupBase> popup, int number, uint64_t textNo, Action next);
  void Enter() override;
  void JoinClick();
  void CancleClick();

 private:
  Action _next;
};

// The steps of one wizard, one of them shown. They move forward only; every step can close the wizard.
template <size_t N>
class WizardSteps {
 public:
  std::array<std::unique_ptr<StepBase>, N>& Steps() { return _steps; }

  void ChangeStep(size_t step) {
    if (_curStakingStep < N) _steps[_curStakingStep]->Exit();
    _curStakingStep = step;
    _steps[_curStakingStep]->Enter();
  }
  size_t Current() const { return _curStakingStep; }

 private:
  std::array<std::unique_ptr<StepBase>, N> _steps;
  size_t _curStakingStep = N;
};

// The wallet password: an empty one stays on the step, anything else goes into `password`, the wizard's, for the
// server to judge.
class PasswordStep : public StepBase {
 public:
  PasswordStep(Ref<UIPopupBase> popup, int number, std::string& password, Action next);

 private:
  void NextClick();

  Ref<InputField> _field;
  std::string& _password;
  Action _next;
};

// The six digits of the member's authenticator, refused as they are typed when they cannot be a code.
class OtpStep : public StepBase {
 public:
  // The code goes into `otp`, the wizard's, before `send`.
  OtpStep(Ref<UIPopupBase> popup, int number, std::string& otp, Action send);

  void InputOTP(const std::string& value);

 private:
  void NextClick();
  void Refuse(const char* message);

  Ref<InputField> _field;
  std::string _prevOTP;
  std::string& _otp;
  Action _send;
};

// After a good reply: the record's staking fields and the QRB balance, the timer, the open main popup and the
// player's listeners, in that order.
void StakingChanged(const std::string& qrbBalance, bool joined);

}  // namespace staking
}  // namespace Trovi
