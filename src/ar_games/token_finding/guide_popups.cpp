/*
 * Fills the guide page of an AR game with the texts for its type, and keeps the picture guide of
 * the token scene open on the back key. Show stores the type before it sets the texts, and the
 * start button reads that stored type.
 */
#include "ar_games/token_finding/guide_popups.h"

#include <iterator>

#include "core/popup/ui_popup_manager.h"
#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Trovi {

void UIGuidePopUp::Init() {
  // The handler reads the type at the moment of the click, so this one subscription serves later
  // calls of Show with other types.
  Child<Button>("Start_Btn")->OnClick.Add(this, [this] { OnClickStartBtn(_curGuideType); });
}

void UIGuidePopUp::Show(const UIGuidePopUpParameter& parameter) {
  UIPopupBase::Show();
  _curGuideType = parameter.Type;
  SetUITexts(_curGuideType);
}

void UIGuidePopUp::SetUITexts(GUIDE_TYPE type) {
  struct GuideTexts {
    const char* title;
    const char* notice;
    const char* noticeSub;
    const char* tip;
  };
  // The rows follow the numbers of GUIDE_TYPE: 0 AR view, 1 token finding, 2 basketball. A new
  // type needs its row at the same position.
  static constexpr GuideTexts kGuides[] = {
      {ARVIEW_GUIDE_TITLE, ARVIEW_GUIDE_NOTICE, ARVIEW_GUIDE_NOTICE_SUB, ARVIEW_GUIDE_TIP},
      {FINDING_TOKEN_GUIDE_TITLE, FINDING_TOKEN_GUIDE_NOTICE, FINDING_TOKEN_GUIDE_NOTICE_SUB, FINDING_TOKEN_GUIDE_TIP},
      {BASKETBALL_GUIDE_TITLE, BASKETBALL_GUIDE_NOTICE, BASKETBALL_GUIDE_NOTICE_SUB, BASKETBALL_GUIDE_TIP}};
  // NONE, or a value outside the four cast from a number, has no guide and leaves the template's texts.
  const auto index = static_cast<size_t>(type);
  // NONE is 3, equal to the row count, so it stops here. A negative value becomes a huge size_t
  // and stops here too.
  if (index >= std::size(kGuides)) return;
  const GuideTexts& guide = kGuides[index];
  Child<Text>("Title_Text")->SetPlainText(guide.title);
  Child<Text>("Notice_Text")->SetPlainText(guide.notice);
  Child<Text>("NoticeSub_Text")->SetPlainText(guide.noticeSub);
  Child<Text>("Tip_Text")->SetPlainText(guide.tip);
}

bool UIFindTokenSceneTutorialPopUp::EscapeClose() {
  Log::Debug("Escape Test name = " + Object()->Name());
  return false;
}

void UIFindTokenSceneTutorialPopUp::Finish() { HidePopup<UIFindTokenSceneTutorialPopUp>(); }

}  // namespace Trovi
