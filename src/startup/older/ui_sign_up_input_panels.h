#pragma once

#include <array>
#include <string>

#include "core/events/event_dispatcher.h"
#include "engine/base/json.h"
#include "engine/scene/routine.h"

namespace engine {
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

}  // namespace Trovi
