#pragma once

#include <string>
#include <string_view>

#include "engine/base/callback.h"
#include "platform/prelude.h"

// The everyday ways to tell or ask the player something. For a title or other labels, show UINoticePopUp itself:
//
//   ShowPopup<UINoticePopUp>({.Message = "삭제했습니다.", .Title = "쿠폰"});
namespace Trovi {

// A message with one button. It takes the place of a notice that is open.
void ShowNotice(std::string message, Action confirmed = nullptr);
// The same, above any notice that is open.
void ShowNoticeOnTop(std::string message, Action confirmed = nullptr);
// The same as ShowNotice, drawn above the video screens as their own notices are.
void ShowNoticeAboveVideo(std::string message, Action confirmed = nullptr);
// The back key and the close button answer neither yes nor no.
void AskYesNo(std::string question, Action yes, Action no = nullptr);
// A line above everything that goes away by itself.
void ShowWarning(std::string message);

// Shows the notices raised while no scene could show them. A scene's popup manager calls it as the scene starts.
void ShowWaitingNotices();

// Stands where a door leads to a feature that does not exist yet.
void NotBuilt(std::string_view feature);

}  // namespace Trovi
