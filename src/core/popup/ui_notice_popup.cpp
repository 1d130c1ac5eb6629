/*
 * Fills a notice from a parameter record and runs the caller's actions as it is answered or
 * closed. Init binds the buttons, Show replaces texts, callbacks and labels at each use, and a
 * button runs its action before it closes the popup through the manager, which calls HIde. The
 * exit button and the back key skip both answers, but the ThenOnClose action still runs.
 */
#include "core/popup/ui_notice_popup.h"

#include <utility>

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Trovi {
namespace {

constexpr int kAboveVideoScreens = 100;
// Within the overlay band.
constexpr int kTutorialOrder = 2;
constexpr int kWarningOrder = 3;

}  // namespace

void UINoticePopUp::Init() {
  _messageText = Child<Text>("Message_Text");
  _yesBtn = Child<Button>("Yes_Btn");
  _noBtn = Child<Button>("No_Btn");
  _yesBtn->OnClick.Add(this, &UINoticePopUp::ClickYesBtn);
  _noBtn->OnClick.Add(this, &UINoticePopUp::ClickNoBtn);
  Child<Button>("Exit_Btn")->OnClick.Add(this, &UINoticePopUp::Close);
}

void UINoticePopUp::Show(const UINoticePopUpPopUpParam& parameter) {
  UIPopupBase::Show();
  ++_timesShown;
  _buttonCallbacks = parameter.Callbacks;
  _yesAutoHide = parameter.YesAutoHide;
  Object()->Set("title", parameter.Title.value_or("알림"));
  _messageText->SetText(parameter.Message);
  SetYesNoText(parameter);
  CheckNoticeType(parameter.NoticeType);
  // Comes last because the parameter may be Param() itself, which this empties.
  Param().InitNotice();
}

void UINoticePopUp::HIde(bool fromEscapeKey) {
  UIPopupBase::HIde(fromEscapeKey);
  Param().InitNotice();
  // Emptied before it runs, so that a reused notice does not repeat it and an action set from
  // inside it is kept.
  Guarded(std::exchange(_thenOnClose, nullptr));
}

void UINoticePopUp::SetYesNoText(const UINoticePopUpPopUpParam& parameter) {
  const bool asks = parameter.Type == BUTTON_TYPE::TWO_BUTTON_TYPE;
  const char* usualYes = asks ? YES : CONFIRM;
  _yesBtn->SetLabel(parameter.YesButtonMsg.empty() ? usualYes : parameter.YesButtonMsg);
  // Set each time, so that a kept notice does not carry an earlier caller's label.
  _noBtn->SetLabel(parameter.NoButtonMsg.empty() ? NO : parameter.NoButtonMsg);
  _noBtn->SetActive(asks);
}

void UINoticePopUp::CheckNoticeType(NoticeType type) {
  if (type == NoticeType::None) return;
  if (type == NoticeType::QUARNO) return SetSortOrder(kAboveVideoScreens);
  DrawAsOverlay();
  SetSortOrder(type == NoticeType::Warning ? kWarningOrder : kTutorialOrder);
}

void UINoticePopUp::ClickYesBtn() {
  Answer(_buttonCallbacks.empty() ? nullptr : _buttonCallbacks.front(), _yesAutoHide);
}

// With a single callback, No just closes the notice; YesAutoHide has no say here.
void UINoticePopUp::ClickNoBtn() { Answer(_buttonCallbacks.size() == 2 ? _buttonCallbacks.back() : nullptr, true); }

// Takes the action by value, since a Show from inside it replaces _buttonCallbacks. If that Show
// raises _timesShown from 1 to 2, the popup stays open.
void UINoticePopUp::Answer(Action action, bool thenClose) {
  const int answered = _timesShown;
  Guarded(action);
  // The action may have put the next notice into this very popup, and that one is still to be read.
  if (thenClose && _timesShown == answered) Close();
}

}  // namespace Trovi
