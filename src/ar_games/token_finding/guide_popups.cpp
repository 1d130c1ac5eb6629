#include "ar_games/token_finding/guide_popups.h"

#include "core/popup/ui_popup_manager.h"
#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Trovi {

void UIGuidePopUp::Init() {
  Child<Button>("Start_Btn")->OnClick.Add(this, [this] { OnClickStartBtn(_curGuideType); });
}

void UIGuidePopUp::Show(const UIGuidePopUpParameter& parameter) {
  UIPopupBase::Show();
  _curGuideType = parameter.Type;
  SetUITexts(_curGuideType);
}

void UIGuidePopUp::SetUITexts(GUIDE_TYPE type) {
  const char* title = nullptr;
  switch (type) {
    case GUIDE_TYPE::ARVIEW_TYPE:
      title = ARVIEW_GUIDE_TITLE;
      break;
    case GUIDE_TYPE::FINDING_TOKEN_TYPE:
      title = FINDING_TOKEN_GUIDE_TITLE;
      break;
    case GUIDE_TYPE::BASKETBALL_TYPE:
      title = BASKETBALL_GUIDE_TITLE;
      break;
    case GUIDE_TYPE::NONE:
      break;
  }
  // A value outside the four, cast from a number, has no guide either.
  if (!title) return;
  Child<Text>("Title_Text")->SetPlainText(title);
  for (const char* line : {"Notice_Text", "NoticeSub_Text", "Tip_Text"}) Child<Text>(line)->SetPlainText("");
}

bool UIFindTokenSceneTutorialPopUp::EscapeClose() {
  Log::Debug("Escape Test name = " + Object()->Name());
  return false;
}

void UIFindTokenSceneTutorialPopUp::Finish() { HidePopup<UIFindTokenSceneTutorialPopUp>(); }

}  // namespace Trovi
