#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/addresses.h"

namespace platform {

// Opens a web address in the computer's browser, through `openInBrowser` (true when a browser took it). Every
// address goes to the outbox, and a head-up toast shows what was opened, or that nothing here could open it: a
// desktop may have no browser, and has no store app.
std::shared_ptr<AddressOpener> MakeDesktopBrowser(std::function<bool(const std::string&)> openInBrowser);

}  // namespace platform
