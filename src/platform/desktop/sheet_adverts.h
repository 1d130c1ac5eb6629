#pragma once

#include <memory>

#include "platform/adverts.h"

namespace platform {

// The desktop's advert network: the configuration's two pictures, as a strip at the foot of the screen and as a sheet
// over it, raising the network's notices: received, loaded, closed or skipped, and failed when a picture cannot be had.
std::shared_ptr<AdvertService> MakeSheetAdverts();

}  // namespace platform
