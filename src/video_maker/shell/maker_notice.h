#pragma once

#include <string>

#include "engine/base/callback.h"
#include "platform/prelude.h"

namespace Trovi {

// The maker's notices draw above the maker, whichever popups it was opened over.
void ShowMakerNotice(std::string message, Action confirmed = nullptr);
// The confirm button runs `yes`; the other button and the back key only close.
void AskMakerYesNo(std::string question, Action yes);

}  // namespace Trovi
