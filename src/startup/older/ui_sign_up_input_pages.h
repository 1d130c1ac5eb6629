#pragma once

#include <string>
#include <vector>

#include "engine/base/easing.h"
#include "startup/older/ui_sign_up_input_panels.h"

namespace Trovi {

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
