#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/events/event_dispatcher.h"
#include "engine/base/easing.h"
#include "engine/base/json.h"
#include "engine/scene/routine.h"

namespace engine {
class Button;
class InputField;
class Text;
class Toggle;
}  // namespace engine

namespace Trovi {

class UISignUpInputPages;

// One page of the video service's sign-up wizard. It slides in and out across the screen's width.
class UISignUpInputBasePanel : public EventDispatcher {
 public:
  static constexpr float f_launchTweenTime = 0.5f;

  virtual void SetInit(Ref<UISignUpInputPages> root);
  virtual void LaunchPanel(bool b_show, bool b_reverse);
  virtual void SetStage();
  // False stops the move; a message, when there is one, says why.
  virtual bool ChkValidInputData(std::string& s_errMsg) = 0;

  const std::string& ChkValidData() const { return s_chkValidData; }
  bool Shown() const { return b_showFlag; }

 protected:
  void Start() override { AddEvent(); }
  virtual void AddEvent();
  virtual void OnCompleteLaunchPanel();

  std::string Typed(std::string_view input) const;

  Ref<UISignUpInputPages> rootPanel;
  std::string s_chkValidData;
  bool b_setInitFlag = false;
  bool b_showFlag = false;
  Vector3 v3_initPos;
};

// Terms: four agreements and an all-agree toggle that follows them.
class UISignUpInput0Page final : public UISignUpInputBasePanel {
 public:
  void SetStage() override;
  bool ChkValidInputData(std::string& s_errMsg) override;

 private:
  void AddEvent() override;
  void AllAgreeChanged(bool on);
  void ReCheckAllAgree();
  void LoadLinks();
  void OpenLink(const char* key) const;
  std::array<Ref<Toggle>, 4> Agreements() const;

  Json openViewPageLinkData;
  bool b_chkToggleAllAgress = false;  // the re-check is suspended or running
  bool b_ignoreToggleEvent = false;   // the re-check is setting the all-agree toggle
};

class UISignUpInput1Page final : public UISignUpInputBasePanel {
 public:
  void SetStage() override;
  bool ChkValidInputData(std::string& s_errMsg) override;
};

class UISignUpInput2Page final : public UISignUpInputBasePanel {
 public:
  void SetStage() override;
  bool ChkValidInputData(std::string& s_errMsg) override;
};

// The phone number, confirmed by a texted code within three minutes.
class UISignUpInput3Page final : public UISignUpInputBasePanel {
 public:
  void SetStage() override;
  bool ChkValidInputData(std::string& s_errMsg) override;
  void LaunchPanel(bool b_show, bool b_reverse) override;

 private:
  void AddEvent() override;
  void SendPhone();
  void CodeSent();
  void Confirm();
  void Confirmed(const std::string& resultText);
  Routine CountDown();
  void StopCountDown();

  bool b_validCellphone = false;
  RoutineHandle _countdown;
};

class UISignUpInput4Page final : public UISignUpInputBasePanel {
 public:
  void SetStage() override;
  bool ChkValidInputData(std::string& s_errMsg) override;
};

class UISignUpInput5Page final : public UISignUpInputBasePanel {
 public:
  void SetStage() override;
  bool ChkValidInputData(std::string& s_errMsg) override;
};

class UISignUpInput6Page final : public UISignUpInputBasePanel {
 public:
  bool ChkValidInputData(std::string&) override { return true; }

 private:
  void AddEvent() override;
};

// The seven pages of the video service's sign-up. The member is registered as soon as the id and password pass;
// from then on the wizard does not go back before the recommender page.
class UISignUpInputPages final : public Component {
 public:
  struct SignupInputData {
    enum class GENDER { MALE, FEMALE };
    std::string s_id;
    std::string s_pw;
    std::string s_nickname;
    GENDER gender = GENDER::FEMALE;
    std::string s_birthday;
    std::string s_phone;
    std::string s_recommender_code;
    bool b_policy_flag = false;
    bool b_marketing_flag = false;
  };
  static constexpr int kPageCount = 7;
  static constexpr int kAccountPage = 4;
  static constexpr char kWarningSound[] = "Sounds/Common/WarningSnd";

  void LaunchPanel(bool b_show);
  void NextPanel(int i_addIndex, bool b_passValidChk);
  // Straight to a page, with no checks: for looking at it.
  void ShowPage(int index);

  SignupInputData& Data() { return signInputData; }
  int PanelIndex() const { return i_inputPanelIndex; }
  Ease LaunchEase() const { return launchPanelTweenType; }
  Ease CloseEase() const { return closePanelTweenType; }

 private:
  void Awake() override;
  void Prepare();
  void ChkDuplication(int i_addIndex);
  void Registration(int i_addIndex);
  void RegisterComplete(int i_addIndex);

  std::vector<Ref<UISignUpInputBasePanel>> a_signUpPages;
  Ease launchPanelTweenType = Ease::OutBack;
  Ease closePanelTweenType = Ease::OutSine;
  SignupInputData signInputData;
  bool b_showFlag = false;
  int i_inputPanelIndex = 0;
  bool _registered = false;
};

}  // namespace Trovi
