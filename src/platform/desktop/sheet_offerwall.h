#pragma once

#include <memory>

#include "platform/offerwall.h"

namespace platform {

// The desktop's offer provider: a sheet of the configuration's offers, and a point balance of each member's own that
// the sheet's offers pay into.
std::shared_ptr<OfferwallService> MakeSheetOfferwall();

}  // namespace platform
