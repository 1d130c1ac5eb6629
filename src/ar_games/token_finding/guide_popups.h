#pragma once

#include "core/popup/ui_popup_base.h"
#include "engine/base/per_run.h"
#include "main/older/tutorial/tutorial_popups.h"

namespace Trovi {

// A guide page of an AR game: its title, three lines and a start button, for the AR view, token finding or
// basketball.
class UIGuidePopUp final : public UIPopupBase {
 public:
  enum class GUIDE_TYPE { ARVIEW_TYPE = 0, FINDING_TOKEN_TYPE = 1, BASKETBALL_TYPE = 2, NONE = 3 };

  static constexpr char ARVIEW_GUIDE_TITLE[] = "ARView";
  static constexpr char ARVIEW_GUIDE_NOTICE[] = "";
  static constexpr char ARVIEW_GUIDE_NOTICE_SUB[] = "";
  static constexpr char ARVIEW_GUIDE_TIP[] = "";
  static constexpr char FINDING_TOKEN_GUIDE_TITLE[] = "토큰 찾기";
  static constexpr char FINDING_TOKEN_GUIDE_NOTICE[] = "";
  static constexpr char FINDING_TOKEN_GUIDE_NOTICE_SUB[] = "";
  static constexpr char FINDING_TOKEN_GUIDE_TIP[] = "";
  static constexpr char BASKETBALL_GUIDE_TITLE[] = "농구";
  static constexpr char BASKETBALL_GUIDE_NOTICE[] = "";
  static constexpr char BASKETBALL_GUIDE_NOTICE_SUB[] = "";
  static constexpr char BASKETBALL_GUIDE_TIP[] = "";

  struct UIGuidePopUpParameter : UIPopUpParameterBase {
    GUIDE_TYPE Type = GUIDE_TYPE::NONE;
  };
  static UIGuidePopUpParameter& Param() { return PerRun<UIGuidePopUpParameter>(); }

  void Init() override;
  void Show(const UIGuidePopUpParameter& parameter);
  // A type without a guide leaves the template's texts.
  void SetUITexts(GUIDE_TYPE type);
  // The guide's start does nothing.
  void OnClickStartBtn(GUIDE_TYPE /*type*/) {}

 private:
  GUIDE_TYPE _curGuideType = GUIDE_TYPE::NONE;
};

// The token-finding scene's picture guide. The back key does not close it.
class UIFindTokenSceneTutorialPopUp final : public NumberedPicturesPopUp {
 public:
  static constexpr char KEY[] = "FIND_TOKEN_SCENE_TUTORIAL";
  static constexpr char IMAGE_PATH[] = "UIFindTokenSceneTutorialPopUp/";

  UIFindTokenSceneTutorialPopUp() : NumberedPicturesPopUp(KEY, IMAGE_PATH) {}
  bool EscapeClose() override;

 private:
  void Finish() override;
};

}  // namespace Trovi
