#include "core/popup/notices.h"

#include "core/popup/ui_notice_popup.h"
#include "core/popup/ui_popup_manager.h"

namespace Trovi {
namespace {

void Open(const UINoticePopUp::UINoticePopUpPopUpParam& notice, bool overlap) {
  if (!ShowPopup<UINoticePopUp>(notice, overlap)) Log::Warning("This scene cannot show the notice: " + notice.Message);
}

}  // namespace

void ShowNotice(std::string message, Action confirmed) {
  Open({.Callbacks = {std::move(confirmed)}, .Message = std::move(message)}, false);
}

void ShowNoticeOnTop(std::string message, Action confirmed) {
  Open({.Callbacks = {std::move(confirmed)}, .Message = std::move(message)}, true);
}

void AskYesNo(std::string question, Action yes, Action no) {
  Open({.Type = UINoticePopUp::BUTTON_TYPE::TWO_BUTTON_TYPE,
        .Callbacks = {std::move(yes), std::move(no)},
        .Message = std::move(question)},
       false);
}

void ShowWarning(std::string message) {
  if (const auto manager = UIPopupManager::Instance()) manager->ShowWarning(std::move(message));
}

void NotBuilt(std::string_view feature) {
  Log::Info("Not built yet: " + std::string(feature));
  ShowNoticeOnTop("아직 준비 중인 기능입니다.");
}

}  // namespace Trovi
