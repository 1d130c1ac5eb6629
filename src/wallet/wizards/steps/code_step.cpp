#include "wallet/wizards/steps/code_step.h"

#include "core/popup/notices.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"

namespace Trovi {
namespace {

constexpr int kCodeLength = 6;

bool IsWholeNumber(std::string_view text) { return ParseInt<int32_t>(text).has_value(); }

}  // namespace

WalletCodeStep::WalletCodeStep(Ref<WalletWizardPopUp> parent, Ref<SceneObject> panel, std::string_view codeField,
                               std::string_view submitButton, SubmitRule rule)
    : WalletWizardStep(panel), _parent(parent), _rule(rule) {
  _codeInput = Child<InputField>(codeField);
  _codeInput->OnValueChanged.Add(this, &WalletCodeStep::InputChanged);
  Child<Button>(submitButton)->OnClick.Add(this, &WalletCodeStep::SubmitClick);
  if (const Ref<Button> close = _gameObject->Find<Button>(CLOSE_BTN)) {
    close->OnClick.Add(this, &WalletCodeStep::CloseClick);
  }
}

void WalletCodeStep::InputChanged(const std::string& msg) {
  if (msg.empty()) return;  // the last accepted text stays what it was
  if (!IsWholeNumber(msg)) return Restore(NUMBERS_ONLY);
  if (Length(_codeInput->Text()) > kCodeLength) return Restore(SIX_AT_MOST);
  _prevText = msg;
}

void WalletCodeStep::Restore(const char* notice) {
  _codeInput->SetText(_prevText);
  ShowNoticeOnTop(notice);
}

void WalletCodeStep::SubmitClick() {
  const std::string code = _codeInput->Text();
  if (_rule == SubmitRule::WholeNumberThenSix && !IsWholeNumber(code)) return;
  if (Length(code) != kCodeLength) return ShowNoticeOnTop(SIX_NEEDED);
  SendOrder(code);
}

void WalletCodeStep::CloseClick() { _parent->Close(); }

void WalletCodeStep::Clear() {
  _codeInput->SetTextWithoutNotify("");
  _prevText.clear();
}

}  // namespace Trovi
