/*
 * Opens message popups through the current popup manager, or keeps them until there is one. The
 * notice and question functions build a parameter set and pass it to Open, which queues it in a
 * per-run list when no manager exists. ShowWaitingNotices sends the queued entries through Open
 * again, in the order they came.
 */
#include "core/popup/notices.h"

#include <utility>
#include <vector>

#include "core/popup/ui_notice_popup.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/per_run.h"

namespace Trovi {
namespace {

struct WaitingNotice {
  UINoticePopUp::UINoticePopUpPopUpParam notice;
  bool overlap = false;
};
using WaitingNotices = std::vector<WaitingNotice>;

// A reply that fails while the loading scene stands between two scenes still has its notice shown, by the next scene.
void Open(const UINoticePopUp::UINoticePopUpPopUpParam& notice, bool overlap) {
  const auto manager = UIPopupManager::Instance();
  if (!manager) {
    Log::Debug("The notice waits for a scene that can show it: " + notice.Message);
    PerRun<WaitingNotices>().push_back({notice, overlap});
  } else if (!manager->Show<UINoticePopUp>(notice, overlap)) {
    // A notice that an existing manager fails to open is logged and dropped, not queued.
    Log::Warning("This scene cannot show the notice: " + notice.Message);
  }
}

}  // namespace

void ShowWaitingNotices() {
  // The list is emptied before the loop, so a notice that has to wait again joins a fresh list
  // instead of growing the one being walked.
  for (const auto& [notice, overlap] : std::exchange(PerRun<WaitingNotices>(), {})) Open(notice, overlap);
}

void ShowNotice(std::string message, Action confirmed) {
  Open({.Callbacks = {std::move(confirmed)}, .Message = std::move(message)}, false);
}

void ShowNoticeOnTop(std::string message, Action confirmed) {
  Open({.Callbacks = {std::move(confirmed)}, .Message = std::move(message)}, true);
}

void ShowNoticeAboveVideo(std::string message, Action confirmed) {
  Open({.Callbacks = {std::move(confirmed)},
        .Message = std::move(message),
        .NoticeType = UINoticePopUp::NoticeType::QUARNO},
       false);
}

void AskYesNo(std::string question, Action yes, Action no) {
  // The answers go in by position, yes before no.
  Open({.Type = UINoticePopUp::BUTTON_TYPE::TWO_BUTTON_TYPE,
        .Callbacks = {std::move(yes), std::move(no)},
        .Message = std::move(question)},
       false);
}

void ShowWarning(std::string message) {
  // Without a manager the warning is dropped, not kept for the next scene.
  if (const auto manager = UIPopupManager::Instance()) manager->ShowWarning(std::move(message));
}

void NotBuilt(std::string_view feature) {
  Log::Info("Not built yet: " + std::string(feature));
  ShowNoticeOnTop("아직 준비 중인 기능입니다.");
}

}  // namespace Trovi
