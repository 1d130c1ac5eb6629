/*
 * Both public calls go through Open and differ only in button type; message and action are moved
 * along, and the action becomes the popup's single callback, so a two-button question registers
 * nothing for its other button.
 */
#include "video_maker/shell/maker_notice.h"

#include "core/popup/ui_notice_popup.h"
#include "core/popup/ui_popup_manager.h"

namespace Trovi {
namespace {

using BUTTON_TYPE = UINoticePopUp::BUTTON_TYPE;

void Open(BUTTON_TYPE type, std::string message, Action action) {
  ShowPopup<UINoticePopUp>({.Type = type,
                            .Callbacks = {std::move(action)},
                            .Message = std::move(message),
                            .NoticeType = UINoticePopUp::NoticeType::QUARNO});
}

}  // namespace

void ShowMakerNotice(std::string message, Action confirmed) {
  Open(BUTTON_TYPE::ONE_BUTTON_TYPE, std::move(message), std::move(confirmed));
}

void AskMakerYesNo(std::string question, Action yes) {
  Open(BUTTON_TYPE::TWO_BUTTON_TYPE, std::move(question), std::move(yes));
}

}  // namespace Trovi
